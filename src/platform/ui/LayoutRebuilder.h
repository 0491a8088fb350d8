#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class LayoutController;

// The layout pass, run once as the last step of every frame (so whatever the
// frame changed, tweens and end-of-frame work included, is laid out before the
// frame is shown): every enabled layout group and content-size fitter is
// applied, parents first.
class LayoutRebuilder : public FrameSystem {
public:
    void endOfFrame(Scene& scene) override;

    void rebuildAll();
    // For drawing: canvases placed on the screen and the pass, unless it
    // already ran at the end of the scene's latest frame on a screen of this
    // size (nothing runs between a frame's end and its drawing).
    void layOutForDrawing(Scene& scene);
    // The layouts at and below `root`, at once (a popup rebuilt before it is measured).
    static void forceRebuildLayoutImmediate(GameObject& root);

    void registerLayout(LayoutController& controller);
    void unregisterLayout(LayoutController& controller);

private:
    std::vector<Ref<LayoutController>> controllers_;
    void noteLaidOut(Scene& scene);

    std::uint64_t laidOutFrame_ = 0;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;  // of the screen; 0 before the first pass
};

}  // namespace engine
