#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// The one-shot listener on 127.0.0.1 (a free port) where the browser brings
// the provider's answer to a sign-in: "GET /callback?code=...&state=...".
// Only the answer with the attempt's state is taken; any other request gets
// a short refusal page and the wait goes on.
class LoopbackRedirect {
public:
    LoopbackRedirect();  // throws std::runtime_error when it cannot listen
    ~LoopbackRedirect();
    LoopbackRedirect(const LoopbackRedirect&) = delete;
    LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

    int port() const { return port_; }
    std::string redirectUri() const;

    struct Answer {
        enum class Kind { Code, Error, TimedOut, Aborted } kind = Kind::TimedOut;
        std::string code;   // Kind::Code
        std::string error;  // Kind::Error: the provider's error, e.g. "access_denied"
    };
    Answer await(const std::string& state, std::chrono::steady_clock::time_point deadline, const std::function<bool()>& aborted);

    // "a=1&b=%20" -> its decoded value of `name`, or empty.
    static std::string queryValue(const std::string& query, const std::string& name);

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace engine
