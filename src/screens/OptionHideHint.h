#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

class Board;

// The coin-hint switch: stored in the settings (saved with the next save)
// and applied to the board at once.
class OptionHideHint : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    Board* board = nullptr;

    void Toggle(bool pValue);

protected:
    void onEnable() override;
};
