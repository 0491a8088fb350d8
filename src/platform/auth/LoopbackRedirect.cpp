/*
 * Runs a tiny HTTP server on the loopback address that waits for one browser redirect and hands
 * its code or error to the caller. The constructor binds and listens, so redirectUri() has a real
 * port before await() is called. await() accepts one connection at a time, takes the request
 * target from readTarget(), checks path and state through queryValue() and replies with
 * answerPage(). An accepted connection is closed before the loop goes on or returns, while the
 * listening socket stays open until the destructor.
 */
#include "platform/auth/LoopbackRedirect.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

namespace {

// Limits what one connection can make readTarget() collect: 16 << 10 is 16384 bytes. The size is
// tested before each read, so the last read can pass the limit by less than one buffer.
constexpr std::size_t MAX_REQUEST = 16 << 10;

// -1 marks a character that is no hex digit; percentDecode() tests for it before it calculates
// with the value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes form-style text: '+' is a space and "%2F" becomes 2 * 16 + 15 = 47, a slash. A '%'
// without two hex digits after it is kept, so "5%" stays "5%".
std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text goes into the HTML as it is, so callers pass fixed wording and nothing taken from the
// request.
void answerPage(int client, int status, const std::string& text) {
    const std::string body = "<!doctype html><meta charset=utf-8><title>Zarnikel</title><p>" + text + "</p>";
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Bad Request") +
                              "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
    std::size_t sent = 0;
    while (sent < reply.size()) {
        // send() may take just a part of the reply, hence the loop. MSG_NOSIGNAL turns a
        // connection the browser has closed into an error return, where a SIGPIPE could end the
        // process.
        const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
}

// The request's target ("/callback?..."), or empty when it does not come within a second.
std::string readTarget(int client) {
    std::string request;
    char buffer[2048];
    // One deadline covers the whole request, so a client that sends a byte now and then cannot
    // stretch the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MAX_REQUEST) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        pollfd p{client, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return {};
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    if (request.rfind("GET ", 0) != 0) return {};
    // "GET /callback?x=1 HTTP/1.1" gives "/callback?x=1": the target starts at index 4 and ends
    // before the next space.
    const auto end = request.find(' ', 4);
    return end == std::string::npos ? std::string() : request.substr(4, end - 4);
}

}  // namespace

LoopbackRedirect::LoopbackRedirect() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() below writes the chosen one back into
    // the address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run for a constructor that throws, so the socket is closed here.
        if (socket_ >= 0) ::close(socket_);
        throw std::runtime_error("cannot listen on the loopback address for the sign-in answer");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackRedirect::~LoopbackRedirect() {
    if (socket_ >= 0) ::close(socket_);
}

std::string LoopbackRedirect::redirectUri() const { return "http://127.0.0.1:" + std::to_string(port_) + "/callback"; }

// The first pair with the name wins. A name without '=' gives an empty string, just like a missing
// name, so callers cannot tell the two apart.
std::string LoopbackRedirect::queryValue(const std::string& query, const std::string& name) {
    std::size_t from = 0;
    while (from <= query.size()) {
        std::size_t end = query.find('&', from);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(from, end - from);
        const auto equals = pair.find('=');
        if (percentDecode(pair.substr(0, equals)) == name) return equals == std::string::npos ? std::string() : percentDecode(pair.substr(equals + 1));
        from = end + 1;
    }
    return {};
}

LoopbackRedirect::Answer LoopbackRedirect::await(const std::string& state, std::chrono::steady_clock::time_point deadline,
                                                 const std::function<bool()>& aborted) {
    for (;;) {
        if (aborted && aborted()) return {Answer::Kind::Aborted, {}, {}};
        if (std::chrono::steady_clock::now() >= deadline) return {Answer::Kind::TimedOut, {}, {}};
        pollfd p{socket_, POLLIN, 0};
        // Waiting in slices of 100 ms lets the loop look at aborted() and the deadline again even
        // when nobody connects.
        if (::poll(&p, 1, 100) <= 0) continue;
        const int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::string target = readTarget(client);
        const auto question = target.find('?');
        const std::string path = target.substr(0, question);
        // A missing state comes back from queryValue() as an empty string, so an empty expected
        // state is refused below; otherwise a request without one would match it.
        const std::string query = question == std::string::npos ? std::string() : target.substr(question + 1);
        // Anything but the attempt's own answer (a stale tab, a forged link) is turned away.
        if (path != "/callback" || state.empty() || queryValue(query, "state") != state) {
            answerPage(client, 400, "This is not the answer to Zarnikel's current sign-in.");
            ::close(client);
            continue;
        }
        Answer answer;
        answer.code = queryValue(query, "code");
        answer.error = queryValue(query, "error");
        // A code decides the kind, even when an error came along with it. With neither, the error
        // becomes "no code", so Kind::Error has a reason to show.
        answer.kind = answer.code.empty() ? Answer::Kind::Error : Answer::Kind::Code;
        if (answer.kind == Answer::Kind::Error && answer.error.empty()) answer.error = "no code";
        answerPage(client, 200, answer.kind == Answer::Kind::Code ? "You are signed in. You can close this page and return to Zarnikel."
                                                                  : "The sign-in did not happen. You can close this page and return to Zarnikel.");
        ::close(client);
        return answer;
    }
}

}  // namespace engine
