#pragma once

#include "board/TimedMagicBonus.h"

// Extra time of a madness turn: its ticks are also the seconds and points it is worth.
class MagicTimer : public TimedMagicBonus {
public:
    engine::Tween transformTween;  // the object's punch

    void TerminateBonustimer() { terminate(); }

protected:
    void onEnable() override { resetScales(); }
    void onDisable() override;
    int initialTime(Slot& cell) override;
    void clearOwnerFlag(Slot& owner) override;
    void killTweens(bool completeLabel) override;
    void punchTick() override;

private:
    void resetScales();
};
