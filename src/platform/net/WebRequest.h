#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Routine.h"
#include "platform/net/TransferLimits.h"
#include "platform/net/WebResult.h"

namespace engine {

class Scene;
class ThreadPool;

// One GET of an http(s) or file address. The transfer runs on a worker
// thread; its outcome is handed over on the main thread (through the scene's
// MainThreadQueue), so every accessor below is read on the main thread and
// changes only between frames. Certificates are validated as the system does.
//
// In a routine, send() is the wait:
//
//   auto request = WebRequest::get(url);
//   co_await request.send(scene());
//   if (request.result() != WebResult::Success) { Log::warning(request.error()); co_return; }
//   use(request.text());
//
// The request is a handle: copies share one transfer. Dropping every handle
// does not stop a transfer; abort() does, and so does the end of the scene.
class WebRequest {
public:
    // The reply's body is kept in memory: text() or data() (a picture's bytes).
    static WebRequest get(std::string url);
    // The reply's body goes to `destination` (its folders are made). The file
    // is replaced only when the whole body arrived: a failed download leaves
    // what was there.
    static WebRequest download(std::string url, std::filesystem::path destination);

    // The file address of a local file ("file:///..."), its path made
    // absolute and escaped where an address needs it.
    static std::string fileUrl(const std::filesystem::path& file);

    // Every request has limits (TransferLimits: a time limit, a connect
    // time-out, a low-speed limit and a size limit of the decoded body, larger
    // for a download to a file). Set before send(); a value that is not
    // positive is logged and the default stays.
    void setTimeout(std::chrono::milliseconds timeout);
    void setMaxBytes(std::uint64_t maxBytes);
    void setLimits(const TransferLimits& limits);
    const TransferLimits& limits() const;

    // Starts the transfer on the shared pool (or `pool`); the returned wait
    // resumes a routine once the request is done. A second send() only waits.
    WaitAwaiter send(Scene& scene);
    WaitAwaiter send(Scene& scene, ThreadPool& pool);
    // Stops the transfer; it ends as a ConnectionError "request aborted".
    void abort();

    const std::string& url() const;
    bool isSent() const;
    bool isDone() const;
    WebResult result() const;
    long responseCode() const;  // 0 for file addresses and when no reply came
    const std::string& error() const;  // empty on success
    const std::string& text() const;
    std::span<const std::uint8_t> data() const;
    const std::filesystem::path& destination() const;

private:
    struct State;
    explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool changeable(const char* what) const;
    std::shared_ptr<State> state_;
};

}  // namespace engine
