#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/TransferLimits.h"
#include "platform/net/WebResult.h"

namespace engine {

// One blocking GET on the calling thread (a worker). Http(s) and file
// addresses; redirects are followed to http(s) only, and never from https to
// http. Certificates are validated as the system does. A body past
// limits.maxBytes fails as a DataProcessingError; the time limits fail as a
// ConnectionError.
struct TransferOrder {
    std::string url;
    std::filesystem::path destination;  // empty: keep the body in memory
    TransferLimits limits;
    std::function<bool()> shouldAbort;  // polled while the transfer runs
};

struct TransferOutcome {
    WebResult result = WebResult::ConnectionError;
    long responseCode = 0;
    std::string error;
    std::string body;  // empty for a download to a file
};

TransferOutcome performTransfer(const TransferOrder& order);

// The protocols a redirect of `url` may lead to.
const char* redirectProtocolsFor(const std::string& url);

}  // namespace engine
