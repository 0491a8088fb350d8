#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/WebResult.h"

namespace engine {

// One blocking GET on the calling thread (a worker). Http(s) and file
// addresses; redirects are followed to http(s) only. Certificates are
// validated as the system does.
struct TransferOrder {
    std::string url;
    std::filesystem::path destination;  // empty: keep the body in memory
    std::chrono::milliseconds timeout{0};  // whole transfer; zero: none
    std::function<bool()> shouldAbort;  // polled while the transfer runs
};

struct TransferOutcome {
    WebResult result = WebResult::ConnectionError;
    long responseCode = 0;
    std::string error;
    std::string body;  // empty for a download to a file
};

TransferOutcome performTransfer(const TransferOrder& order);

}  // namespace engine
