/*
 * Moves a star along a straight path that Init records and update follows, while a timed routine
 * hides it and returns it to the pool.
 */
#include "board/FallingStar.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

engine::Image* FallingStar::image() const { return gameObject().getComponent<engine::Image>(); }

void FallingStar::Init(engine::Vec3 start, engine::Vec3 end) {
    if (engine::Image* picture = image()) picture->setEnabled(true);
    startTime = static_cast<float>(scene().time().time);
    initialPos = start;
    // It falls on past the bottom of the board.
    endPos = end - engine::Vec3{0, static_cast<float>(scene().screen().height / 4), 0};
    journeyLength = (endPos - initialPos).length();
    // board must be set before Init: without one the life is 0 seconds. Ten lines give 2 seconds.
    const int lines = board ? board->numberOfLines : 0;
    startRoutine(DieafterSeconds(static_cast<float>(lines) / 5.0f));
}

engine::Routine FallingStar::DieafterSeconds(float seconds) {
    co_await engine::waitSeconds(seconds);
    if (engine::Image* picture = image()) picture->setEnabled(false);
    BoardPool::give(&gameObject());
}

void FallingStar::update() {
    transform().localEulerAngles.z += 3;
    const float elapsed = static_cast<float>(scene().time().time) - startTime;
    // The share of the path covered: over 20 units, 2 seconds give 2 * 5 / 20 = 0.5. A path of no
    // length counts as finished, which avoids dividing by zero.
    const float f = journeyLength > 0 ? std::clamp(elapsed * 5 / journeyLength, 0.0f, 1.0f) : 1.0f;
    transform().setPosition(initialPos + (endPos - initialPos) * f);
}
