#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

// The notch switch: a phone with a notch gets a taller experience bar in
// the header, so the bar clears the cut-out.
class PhoneShapeButton : public engine::Component {
public:
    static constexpr float NOTCH_HEIGHT = 115;
    static constexpr float PLAIN_HEIGHT = 70;

    engine::Ref<engine::Toggle> notchToggle;
    engine::Ref<engine::GameObject> sliderxp;  // the header's experience bar

    // Stored without saving: the quick options save when they close.
    void TogglePhoneShape(bool notchmode);
    // Only the bar's height (the shop's header).
    void toggleNotchForShop(bool notchmode);

protected:
    void onEnable() override;
};
