#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/ThreadPool.h"

namespace engine {

// The pool would not take the work (it is shutting down or gone).
struct TaskRejected : std::runtime_error {
    TaskRejected() : std::runtime_error("thread pool is shut down") {}
};

template <class T>
class Task;

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    ThreadPool::Handle pool;
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    bool done = false;
    std::optional<TaskValue<T>> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> whenDone;

    void complete(std::optional<TaskValue<T>> v, std::exception_ptr e) {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(mutex);
            if (done) return;
            value = std::move(v);
            error = std::move(e);
            done = true;
            callbacks.swap(whenDone);
        }
        finished.notify_all();
        for (auto& callback : callbacks) callback();
    }
    void fail(std::exception_ptr e) { complete(std::nullopt, std::move(e)); }

    // Runs `body` and stores what it returns or throws.
    template <class Body>
    void runInto(Body&& body) {
        try {
            if constexpr (std::is_void_v<T>) {
                body();
                complete(std::monostate{}, nullptr);
            } else {
                complete(body(), nullptr);
            }
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // Calls `callback` once the task is done: at once when it already is.
    void onDone(std::function<void()> callback) {
        {
            std::lock_guard lock(mutex);
            if (!done) {
                whenDone.push_back(std::move(callback));
                return;
            }
        }
        callback();
    }
};

template <class F, class T>
constexpr bool takesTask = std::is_invocable_v<F&, Task<T>>;

template <class F, class T>
struct ValueContinuationResult {
    using type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct ValueContinuationResult<F, void> {
    using type = std::invoke_result_t<F&>;
};

template <class F, class T>
using ContinuationResult =
    typename std::conditional_t<takesTask<F, T>, std::invoke_result<F&, Task<T>>, ValueContinuationResult<F, T>>::type;

}  // namespace detail

// Work on a thread pool with a result that arrives later.
//
//   auto task = Task<std::string>::run(pool, [token] { return generate(token); }, token);
//   auto next = task.then([](const std::string& level) { return level.size(); });
//
// A continuation runs on a worker of the same pool once its task is done. It
// takes either the value (it is then skipped when the task failed, and the
// failure becomes the continuation's own result) or the finished Task itself
// (it always runs and reads the outcome with get(), which rethrows).
//
// A routine waits without blocking: `co_await task.whenDone();` then reads
// `task.get()` on the main thread. get() and wait() block the calling thread:
// never call them on the main thread before the task is done, nor on a worker
// for a task queued behind it on a full pool.
//
// A cancellation token given at start is checked before the work begins (the
// task then ends with OperationCancelled without running); the running work
// checks the same token itself at points of its choosing.
template <class T>
class Task {
public:
    using ValueType = T;

    Task() = default;

    template <class F>
    static Task run(ThreadPool& pool, F work, CancellationToken token = {}) {
        static_assert(std::is_same_v<std::invoke_result_t<F&>, T>, "the work must return the task's type");
        auto state = std::make_shared<detail::TaskState<T>>();
        state->pool = pool.handle();
        startOn(state, [state, work = std::move(work), token]() mutable {
            if (token.isCancellationRequested()) {
                state->fail(std::make_exception_ptr(OperationCancelled()));
                return;
            }
            state->runInto(work);
        });
        return Task(state);
    }
    template <class F>
    static Task run(F work, CancellationToken token = {}) {
        return run(ThreadPool::shared(), std::move(work), std::move(token));
    }

    template <class F>
    auto then(F continuation, CancellationToken token = {}) const -> Task<detail::ContinuationResult<F, T>> {
        using R = detail::ContinuationResult<F, T>;
        auto next = std::make_shared<detail::TaskState<R>>();
        next->pool = state_->pool;
        Task self = *this;
        state_->onDone([self, next, continuation = std::move(continuation), token]() mutable {
            Task<R>::startOn(next, [self, next, continuation = std::move(continuation), token]() mutable {
                if (token.isCancellationRequested()) {
                    next->fail(std::make_exception_ptr(OperationCancelled()));
                    return;
                }
                if constexpr (detail::takesTask<F, T>) {
                    next->runInto([&] { return continuation(self); });
                } else {
                    if (std::exception_ptr error = self.error()) {
                        next->fail(error);
                        return;
                    }
                    if constexpr (std::is_void_v<T>)
                        next->runInto([&] { return continuation(); });
                    else
                        next->runInto([&] { return continuation(*self.state_->value); });
                }
            });
        });
        return Task<R>(next);
    }

    bool valid() const { return state_ != nullptr; }
    bool isDone() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    // Done with an error, cancellation included.
    bool isFaulted() const { return error() != nullptr; }
    bool isCancelled() const {
        auto e = error();
        if (!e) return false;
        try {
            std::rethrow_exception(e);
        } catch (const OperationCancelled&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    std::exception_ptr error() const {
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }
    // The failure's message, empty while running or after success.
    std::string errorMessage() const {
        auto e = error();
        if (!e) return {};
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            return ex.what();
        } catch (...) {
            return "unknown error";
        }
    }

    void wait() const {
        std::unique_lock lock(state_->mutex);
        state_->finished.wait(lock, [&] { return state_->done; });
    }
    bool waitFor(std::chrono::milliseconds limit) const {
        std::unique_lock lock(state_->mutex);
        return state_->finished.wait_for(lock, limit, [&] { return state_->done; });
    }

    // Waits, then returns the value or rethrows the failure.
    decltype(auto) get() const {
        wait();
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (std::is_void_v<T>)
            return;
        else
            return static_cast<const T&>(*state_->value);
    }

    // For a routine: `co_await task.whenDone();`
    WaitAwaiter whenDone() const {
        return until([state = state_] {
            std::lock_guard lock(state->mutex);
            return state->done;
        });
    }

private:
    template <class U>
    friend class Task;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    template <class Job>
    static void startOn(const std::shared_ptr<detail::TaskState<T>>& state, Job job) {
        if (!state->pool.post(std::move(job))) state->fail(std::make_exception_ptr(TaskRejected()));
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
