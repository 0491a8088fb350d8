#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudResult.h"

namespace engine {

// Where a CloudDb's calls go: the embedded SQLite file or the game server.
// Calls block on the caller's thread (the CloudDb's worker), one at a time;
// paths and values have been checked already.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;
    virtual CloudValue get(const CloudPath& path) = 0;
    virtual CloudOutcome put(const CloudPath& path, const Json& value) = 0;
    virtual CloudOutcome remove(const CloudPath& path) = 0;
    virtual CloudQueryResult query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                                   std::size_t limitToFirst) = 0;
    // Any thread: ends the call in flight soon (as Cancelled) and every later one at once.
    virtual void abort() {}
};

}  // namespace engine
