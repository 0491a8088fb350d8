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

// Sets up the transfer library for the process. Its set-up is not thread-safe
// and brings up OpenSSL, so the game calls this on the main thread at start,
// before any worker can begin a transfer (and long before exit tears OpenSSL
// down). Calling it again does nothing; a transfer without it does it itself.
void initialiseHttp();

}  // namespace engine
