#pragma once

#include "board/TimedMagicBonus.h"

// A fish for the season's stock of a madness turn; its dial turns the other way.
class MagicFish : public TimedMagicBonus {
public:
    void TerminateBonusFish() { terminate(); }

protected:
    bool clockwise() const override { return false; }
    void clearOwnerFlag(Slot& owner) override;
};
