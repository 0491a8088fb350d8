#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

// What a suspended routine waits for. The scheduler checks it each frame.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double untilTime = 0;          // Seconds: resume once the clock reaches it
    std::uint64_t afterFrame = 0;  // every wait resumes no earlier than the next frame, except EndOfFrame
    std::function<bool()> condition;
    bool fresh = true;  // set by the awaiter; the scheduler then fixes the times
};

// A routine is a coroutine started on a component: waits read as waits.
//
//   Routine Pool::waitAndDespawn(Ref<GameObject> object, float delay) {
//       co_await waitSeconds(delay);
//       despawn(object.get());
//   }
//
// A routine may co_await another routine; the inner one runs first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it inside the caller.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() & { return Awaiter{handle_}; }
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    Handle handle_;
};

// Awaitable waits. Each sets the innermost routine's wait and suspends it.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(double seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter until(std::function<bool()> condition);

// Innermost running frame of a routine and its scheduler bookkeeping.
struct RoutineEntry {
    Routine root;
    Routine::Handle current;
    RoutineWait wait;
    bool stopped = false;
    bool running = false;
};

template <class P>
std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& parentPromise = parent.promise();
    child.promise().continuation = parent;
    child.promise().entry = parentPromise.entry;
    if (parentPromise.entry) parentPromise.entry->current = child;
    return child;
}

inline void Routine::Awaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

}  // namespace engine
