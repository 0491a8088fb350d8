#pragma once

#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class LayoutController;

// The layout pass, run at the end of every frame (before the frame is shown):
// every enabled layout group and content-size fitter is applied, parents first.
class LayoutRebuilder : public FrameSystem {
public:
    void lateUpdate(Scene& scene) override;

    void rebuildAll();
    // The layouts at and below `root`, at once (a popup rebuilt before it is measured).
    static void forceRebuildLayoutImmediate(GameObject& root);

    void registerLayout(LayoutController& controller);
    void unregisterLayout(LayoutController& controller);

private:
    std::vector<Ref<LayoutController>> controllers_;
};

}  // namespace engine
