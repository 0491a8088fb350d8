#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Component.h"

// The main-thread queue: worker threads post what must touch the game (the
// profile, the saves, the screens), and the main thread runs it once per
// frame, in posting order. The game's one lock guards the list; it is held
// for an append or a hand-over of the whole list, never while an action runs,
// so an action may post again and a poster never waits for one.
class dispatcher : public engine::Component {
public:
    using Action = std::function<void()>;

    // Any thread. Never runs the action itself, on the main thread neither:
    // it runs at the next drain.
    void Invoke(Action action);
    // The drain, once a frame while the component is active: runs what was
    // pending when it began; what is posted meanwhile waits for the next frame.
    // A failing action is logged and the rest of the batch still runs.
    void InvokePending();

protected:
    void update() override { InvokePending(); }

private:
    std::mutex pendingLock;
    std::vector<Action> pending;
};
