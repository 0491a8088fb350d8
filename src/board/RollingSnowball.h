#pragma once

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/SpawnableBehaviour.h"

// The snowball of the snowballs season: rolls to each cell the tool paints
// and bursts at the end of its trail.
class RollingSnowball : public SpawnableBehaviour {
public:
    static constexpr float ROLL_SPEED = 2.8f;  // world units per second

    int tic = 5;  // degrees per frame
    int rotationController = 0;
    bool isRotating = false;
    engine::Prefab snowBurstTemplate;
    engine::Ref<engine::GameObject> snowsplosion;
    engine::Vec3 TargetPosition{};  // world point, set by the tool

    void DoExplode();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine burstThenGo();
};
