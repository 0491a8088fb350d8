#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

// Draws a toggle as two pictures, one for on and one for off, never both.
class ToggleSwap : public engine::Component {
public:
    engine::Ref<engine::GameObject> checkBoxOffImage;
    engine::Ref<engine::GameObject> checkBoxOnImage;
    engine::Ref<engine::Toggle> targetToggle;

    void UpdateToggle(bool value);

protected:
    void awake() override;
    void onEnable() override;

private:
    void follow();
    bool following_ = false;
};
