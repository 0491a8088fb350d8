#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardTemplates.h"
#include "board/RollingSnowball.h"
#include "board/SwimmingFish.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "screens/PoolManager.h"
#include "support/BoardTestBench.h"

using namespace zarnikel::testing;

namespace {

constexpr float FRAME = 1.0f / 60;

// The tool objects as the board takes them from the pool, before their first frame.
struct Effects {
    engine::Scene scene;
    PoolManager& pool = scene.createObject("PoolManager").addComponent<PoolManager>();
    BoardPictures pictures = namedPictures();

    SwimmingFish& fish() {
        return *scene.instantiate(BoardTemplates::swimmingFish(pictures)).getComponent<SwimmingFish>();
    }
    RollingSnowball& snowball() {
        RollingSnowball& ball = *scene.instantiate(BoardTemplates::rollingSnowball(pictures)).getComponent<RollingSnowball>();
        ball.isRotating = true;  // rolling, as the tool routine starts it
        return ball;
    }
};

}  // namespace

// A fish faces its target; one swimming left is turned over on x so that it
// never swims upside down.
TEST(SwimmingFishMoves, FacesItsTargetAndIsMirroredToTheLeft) {
    struct Case {
        engine::Vec3 target;
        float x;
        float z;
    };
    for (const Case& c : {Case{{1, 1, 0}, 0, 45}, Case{{-1, 0.5f, 0}, -180, 153.435f}, Case{{-1, -1, 0}, -180, -135},
                          Case{{0, 2, 0}, 0, 90}}) {
        Effects effects;
        SwimmingFish& fish = effects.fish();
        fish.transform().setPosition({0, 0, 0});
        fish.TargetPosition = c.target;
        effects.scene.step(FRAME);  // its first frame: start, then the turn toward the target
        const engine::Vec3 angles = fish.transform().localEulerAngles;
        EXPECT_FLOAT_EQ(angles.x, c.x) << c.target.x << ", " << c.target.y;
        EXPECT_NEAR(angles.z, c.z, 0.01f) << c.target.x << ", " << c.target.y;
        EXPECT_FALSE(fish.isRotating);
        EXPECT_EQ(fish.gameObject().getComponent<engine::Image>()->sprite, fish.swimmingSprite);
        EXPECT_NEAR(fish.transform().position().length(), SwimmingFish::SWIM_SPEED * FRAME, 1e-5f);
    }
}

// A target closer than one frame's step is reached exactly, with no overshoot;
// a farther one is approached by the step alone.
TEST(MagicToolMoves, ATargetWithinOneStepIsReachedExactly) {
    struct Case {
        const char* tool;
        float distance;
        float expected;  // the distance covered in one frame
    };
    const float roll = RollingSnowball::ROLL_SPEED * FRAME;
    const float settle = SwimmingFish::SETTLE_SPEED * FRAME;
    for (const Case& c : {Case{"snowball", roll * 0.5f, roll * 0.5f}, Case{"snowball", 1, roll},
                          Case{"fish", settle * 0.5f, settle * 0.5f}, Case{"fish", 0.048f, settle}}) {
        Effects effects;
        const engine::Vec3 start{0.3f, -0.2f, 0};
        const engine::Vec3 target = start + engine::Vec3{c.distance * 0.6f, c.distance * 0.8f, 0};
        engine::Transform& moved =
            std::string(c.tool) == "fish" ? effects.fish().transform() : effects.snowball().transform();
        moved.setPosition(start);
        if (SwimmingFish* fish = moved.gameObject().getComponent<SwimmingFish>()) fish->TargetPosition = target;
        if (RollingSnowball* ball = moved.gameObject().getComponent<RollingSnowball>()) ball->TargetPosition = target;

        effects.scene.step(FRAME);
        EXPECT_NEAR((moved.position() - start).length(), c.expected, 1e-6f) << c.tool << " " << c.distance;
        if (c.expected == c.distance) {
            EXPECT_EQ(moved.position(), target) << c.tool << " " << c.distance;
        }
    }
}
