#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "screens/SpawnableBehaviour.h"

// A screen transition of theme-coloured spots that pop in one after another
// and shrink away; the spots after the first come from the pool.
class TransitionScreen : public SpawnableBehaviour {
public:
    static constexpr int SPOTS = 200;
    static constexpr float COVERED_AFTER = 0.3f;
    static constexpr float SPOT_STEP = 0.0015f;

    engine::Ref<engine::Image> firstSpot;
    engine::Prefab spotPrefab;  // a copy of firstSpot
    engine::Tween tmpSpotTween, tmpSpotTransformTween;

    // Returns the time until the screen is covered.
    float Display();
    void Hide() {}

protected:
    void onDisable() override;
};
