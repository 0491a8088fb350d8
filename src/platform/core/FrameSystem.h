#pragma once

namespace engine {

class GameObject;
class Scene;

// A scene-wide service that runs at fixed points of every frame (the UI event
// pass, the tweens). Systems are made on first use and run in that order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After input is fed, before any component update.
    virtual void earlyUpdate(Scene&) {}
    // After updates, routines and delayed calls, before end-of-frame routines.
    virtual void lateUpdate(Scene&) {}
    // The frame's last step: after end-of-frame routines and the removal of
    // destroyed objects, so nothing else runs before the frame is shown.
    virtual void endOfFrame(Scene&) {}
    // An object is being destroyed: drop what refers to it.
    virtual void objectDestroyed(GameObject&) {}
};

}  // namespace engine
