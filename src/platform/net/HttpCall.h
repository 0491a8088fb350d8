#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/WebResult.h"

namespace engine {

// One blocking HTTP call with a method and a body, on the calling thread (a
// worker): the calls of the cloud back end. Http(s) only; no redirect is
// followed, so a body and its bearer token go nowhere but to the address given.
struct HttpCallOrder {
    std::string method = "GET";  // GET, PUT, POST, DELETE
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds timeout{15000};
    std::size_t maxReplyBytes = 8 << 20;
    std::function<bool()> shouldAbort;  // polled while the call runs
};

struct HttpCallReply {
    WebResult result = WebResult::ConnectionError;
    long status = 0;
    std::string body;  // also for an error status: the server's explanation
    std::string error;
};

HttpCallReply performHttpCall(const HttpCallOrder& order);

}  // namespace engine
