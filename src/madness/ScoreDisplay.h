#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// A number on a madness screen, refreshed each time it shows: the season
// score, or the player's best madness points (never below the season score).
class ScoreDisplay : public engine::Component {
public:
    bool IsSeason = true;
    engine::Ref<engine::Label> text;  // none: the label on the same object

protected:
    void onEnable() override;
};
