#pragma once

#include "board/TimedMagicBonus.h"

// A magic pencil for the season's stock of a madness turn.
class MagicPencil : public TimedMagicBonus {
public:
    void TerminateBonusPencil() { terminate(); }

protected:
    bool clockwise() const override { return true; }
    void clearOwnerFlag(Slot& owner) override;
};
