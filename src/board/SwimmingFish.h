#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/SpawnableBehaviour.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The fish of the fish season: swims to each cell the tool paints, facing
// it, then waits there curled up and spinning.
class SwimmingFish : public SpawnableBehaviour {
public:
    static constexpr float SWIM_SPEED = 0.9f;   // world units per second
    static constexpr float SETTLE_SPEED = 2.8f;  // the last bit, while spinning
    static constexpr float ARRIVED = 0.05f;

    int tic = 5;
    int rotationController = 0;
    bool isRotating = false;  // waiting at its target, spinning
    engine::Prefab waterSplashTemplate;
    engine::Ref<engine::GameObject> watersplosion;
    engine::Vec3 TargetPosition{};
    std::shared_ptr<engine::Sprite> circleSprite;
    std::shared_ptr<engine::Sprite> swimmingSprite;

    void DoGoAway();

protected:
    void start() override;
    void update() override;

private:
    engine::Image* image() const;
    engine::Routine splashThenGo();
};
