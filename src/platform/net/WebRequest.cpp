/*
 * Lets main-thread code start a transfer on a worker and wait for its outcome without sharing
 * mutable results between threads. All handle copies point to one State, which get or download
 * creates and the setters adjust until send. send copies the settings into a TransferOrder and
 * posts it to the pool; the worker runs performTransfer, then posts the outcome back to the main
 * thread, where finish stores it and sets done. The wait that send returns watches done, and the
 * accessors read the same State.
 */
#include "platform/net/WebRequest.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpTransfer.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"

namespace engine {

struct WebRequest::State {
    std::string url;
    std::filesystem::path destination;
    TransferLimits limits;
    CancellationSource abort;

    // Main thread only.
    bool sent = false;
    bool done = false;
    TransferOutcome outcome;

    // A finished request must not look unfinished, so an InProgress outcome is stored as a
    // ConnectionError.
    void finish(TransferOutcome result) {
        outcome = std::move(result);
        if (outcome.result == WebResult::InProgress) outcome.result = WebResult::ConnectionError;
        done = true;
    }
};

WebRequest WebRequest::get(std::string url) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    // A fresh TransferOutcome says ConnectionError, which would be wrong for a request not yet
    // sent.
    state->outcome.result = WebResult::InProgress;
    return WebRequest(std::move(state));
}

WebRequest WebRequest::download(std::string url, std::filesystem::path destination) {
    WebRequest request = get(std::move(url));
    request.state_->destination = std::move(destination);
    request.state_->limits.maxBytes = TransferLimits::DOWNLOAD_BYTES;
    return request;
}

std::string WebRequest::fileUrl(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned: a negative char would break both isalnum and the index into hex.
    for (unsigned char c : absolute.generic_string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// The worker uses its own copy of the limits, so a change after sending could not reach the
// transfer; it is logged and refused instead.
bool WebRequest::changeable(const char* what) const {
    if (!state_->sent) return true;
    Log::warning(std::string("web request ") + what + " set after sending, ignored: " + state_->url);
    return false;
}

void WebRequest::setTimeout(std::chrono::milliseconds timeout) {
    if (timeout <= std::chrono::milliseconds::zero()) {
        Log::warning("web request time-out must be positive; the default stays: " + state_->url);
        return;
    }
    if (changeable("time-out")) state_->limits.timeout = timeout;
}

void WebRequest::setMaxBytes(std::uint64_t maxBytes) {
    if (maxBytes == 0) {
        Log::warning("web request size limit must be positive; the default stays: " + state_->url);
        return;
    }
    if (changeable("size limit")) state_->limits.maxBytes = maxBytes;
}

void WebRequest::setLimits(const TransferLimits& limits) {
    // The set is taken whole or not at all: one value that is not positive leaves all current
    // limits as they were.
    if (limits.maxBytes == 0 || limits.timeout <= std::chrono::milliseconds::zero() ||
        limits.connectTimeout <= std::chrono::milliseconds::zero() || limits.lowSpeedBytesPerSecond <= 0 ||
        limits.lowSpeedTime <= std::chrono::seconds::zero()) {
        Log::warning("web request limits must all be positive; the defaults stay: " + state_->url);
        return;
    }
    if (changeable("limits")) state_->limits = limits;
}

const TransferLimits& WebRequest::limits() const { return state_->limits; }

WaitAwaiter WebRequest::send(Scene& scene) { return send(scene, ThreadPool::shared()); }

WaitAwaiter WebRequest::send(Scene& scene, ThreadPool& pool) {
    auto state = state_;
    // The condition holds its own share of the State, so the wait stays valid even when every
    // handle is dropped.
    auto finished = until([state] { return state->done; });
    if (state->sent) {
        Log::warning("web request sent twice, waiting for the first: " + state->url);
        return finished;
    }
    state->sent = true;

    MainThreadQueue::Sender toMain = scene.system<MainThreadQueue>().sender();
    TransferOrder order;
    order.url = state->url;
    order.destination = state->destination;
    order.limits = state->limits;
    // This runs on the worker, so it captures a token and the queue's sender rather than the scene
    // or the State. A closed sender means nobody can receive the outcome, which ends the transfer
    // too.
    order.shouldAbort = [abort = state->abort.token(), toMain] {
        return abort.isCancellationRequested() || !toMain.open();
    };

    const bool started = pool.post([state, toMain, order = std::move(order)] {
        TransferOutcome outcome = performTransfer(order);
        // The worker only passes the State pointer along; its fields are written on the main
        // thread. The lambda is mutable so that the outcome, body included, can be moved rather
        // than copied.
        toMain.post([state, outcome = std::move(outcome)]() mutable { state->finish(std::move(outcome)); });
    });
    // No worker will ever report back in this case, so the request is finished here; otherwise the
    // wait would not end.
    if (!started) state->finish({WebResult::ConnectionError, 0, "thread pool is shut down", {}});
    return finished;
}

// Only asks for the stop: the request becomes done later, when the worker's outcome arrives.
void WebRequest::abort() { state_->abort.cancel(); }

const std::string& WebRequest::url() const { return state_->url; }
bool WebRequest::isSent() const { return state_->sent; }
bool WebRequest::isDone() const { return state_->done; }
WebResult WebRequest::result() const { return state_->done ? state_->outcome.result : WebResult::InProgress; }
long WebRequest::responseCode() const { return state_->outcome.responseCode; }
const std::string& WebRequest::error() const { return state_->outcome.error; }
const std::string& WebRequest::text() const { return state_->outcome.body; }
// The span views the body held by the State, so it must not outlive the last share of it.
std::span<const std::uint8_t> WebRequest::data() const {
    const std::string& body = state_->outcome.body;
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}
const std::filesystem::path& WebRequest::destination() const { return state_->destination; }

}  // namespace engine
