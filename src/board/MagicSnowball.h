#pragma once

#include "board/TimedMagicBonus.h"

// Two snowballs for the season's stock of a madness turn.
class MagicSnowball : public TimedMagicBonus {
public:
    void TerminateBonusSnowball() { terminate(); }

protected:
    bool clockwise() const override { return true; }
    void clearOwnerFlag(Slot& owner) override;
    // A tick completes the running label punch instead of stopping it where it is.
    void killTweens(bool completeLabel) override { timerTween.kill(completeLabel); }
};
