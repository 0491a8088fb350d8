#pragma once

#include "board/TimedMagicBonus.h"

// A falling star for the season's stock of a madness turn; its dial turns the other way.
class MagicStar : public TimedMagicBonus {
public:
    void TerminateBonusStar() { terminate(); }

protected:
    bool clockwise() const override { return false; }
    void clearOwnerFlag(Slot& owner) override;
};
