#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace engine {

// Actions posted from any thread, run on the main thread at the start of the
// next frame, in posting order (`scene.system<MainThreadQueue>()`).
//
// The lock is held only to append one action or to take the whole batch,
// never while an action runs: an action may post again, and what it posts
// runs at the next frame. A failing action is logged and the batch goes on.
// When the scene ends, actions still pending are dropped unrun.
//
// A worker thread must not look the queue up in the scene (that is main-thread
// state): take a Sender on the main thread and hand it to the work.
class MainThreadQueue : public FrameSystem {
public:
    using Action = std::function<void()>;

    class Sender {
    public:
        Sender() = default;
        // False when the queue is gone; the action is dropped unrun.
        bool post(Action action) const;
        // False once the scene that drained the queue has ended.
        bool open() const;

    private:
        friend class MainThreadQueue;
        struct Inbox;
        explicit Sender(std::shared_ptr<Inbox> inbox) : inbox_(std::move(inbox)) {}
        std::shared_ptr<Inbox> inbox_;
    };

    MainThreadQueue();
    ~MainThreadQueue() override;

    void post(Action action);
    Sender sender() const { return Sender(inbox_); }

    // Runs the batch pending now; returns how many actions ran.
    std::size_t drain();
    std::size_t pendingCount() const;

    void earlyUpdate(Scene&) override { drain(); }

private:
    std::shared_ptr<Sender::Inbox> inbox_;
};

}  // namespace engine
