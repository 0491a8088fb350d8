#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Board;
namespace engine {
class Image;
}

// The falling star of the fallingstar season: falls down the painted column
// at 5 world units a second, spinning, and goes back to the pool after
// lines / 5 seconds.
class FallingStar : public engine::Component {
public:
    engine::Vec3 initialPos{};
    engine::Vec3 endPos{};
    float journeyLength = 0;
    float startTime = 0;
    // The board whose column it falls down (its line count sets its life).
    engine::Ref<Board> board;

    void Init(engine::Vec3 start, engine::Vec3 end);
    engine::Routine DieafterSeconds(float seconds);

protected:
    void update() override;

private:
    engine::Image* image() const;
};
