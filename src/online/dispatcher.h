#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/tasks/MainThreadQueue.h"

// The main-thread queue of the online services: worker threads post what must
// touch the game (the profile, the saves, the screens), and the main thread runs
// it once per frame while this component is active, in posting order. It is the
// platform's queue, drained here instead of at the frame's start so that a
// disabled queue holds its actions.
class dispatcher : public engine::Component {
public:
    using Action = engine::MainThreadQueue::Action;

    // Any thread. Never runs the action itself, on the main thread neither:
    // it runs at the next drain.
    void Invoke(Action action);
    // The drain, once a frame while the component is active: runs what was
    // pending when it began; what is posted meanwhile waits for the next frame.
    // A failing action is logged and the rest of the batch still runs.
    void InvokePending() { queue_.drain(); }

    // For work that may outlive the scene: posts through it are dropped once the
    // component is gone, instead of reaching a destroyed queue.
    engine::MainThreadQueue::Sender sender() const { return queue_.sender(); }

protected:
    void update() override { InvokePending(); }

private:
    engine::MainThreadQueue queue_;
};
