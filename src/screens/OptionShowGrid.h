#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

class BoardUI;

// The painting-grid switch: stored in the settings (saved with the next
// save) and applied to the board's picture at once.
class OptionShowGrid : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    BoardUI* boardUI = nullptr;

    void Toggle(bool pValue);

protected:
    void onEnable() override;
};
