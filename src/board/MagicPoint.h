#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Slot;
namespace engine {
class Image;
class Label;
}  // namespace engine

// A points token of a madness turn: no timer; shows its value once caught.
class MagicPoint : public engine::Component {
public:
    int PointValue = 0;  // 100, 200, 500 or 1000
    engine::Ref<engine::Label> PointText;
    engine::Ref<engine::Image> PointGrade;
    engine::Ref<engine::Image> circle;
    engine::Ref<Slot> ownerSlot;

    // Caught: its value shows for 0.6 s before it goes; lost: it goes at the
    // next frame. The cell is free of it at once, so it is never paid twice.
    void TerminateBonusPoint(bool caught);

private:
    engine::Routine endAfter(float delay);
};
