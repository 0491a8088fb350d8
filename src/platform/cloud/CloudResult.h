#pragma once

#include <cstdint>
#include <string>

#include "platform/cloud/CloudOrder.h"
#include "platform/formats/Json.h"

namespace engine {

enum class CloudStatus { Ok, Failed, Cancelled };

// How a database call ended. A failure's text starts with the error's name
// ("PermissionDenied: ...", "InvalidPath: ...").
struct CloudOutcome {
    CloudStatus status = CloudStatus::Ok;
    std::string error;

    bool ok() const { return status == CloudStatus::Ok; }
    static CloudOutcome failed(std::string text) { return {CloudStatus::Failed, std::move(text)}; }
    static CloudOutcome cancelled() { return {CloudStatus::Cancelled, "Cancelled"}; }
};

// A read: null when the node is absent.
struct CloudValue : CloudOutcome {
    Json value;

    bool absent() const { return value.isNull(); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return value.isNumber() ? value.asInt64(fallback) : fallback; }
    std::string asText() const { return value.isString() ? value.asString() : std::string(); }
    std::string rawJson() const { return value.dump(); }
};

struct CloudQueryResult : CloudOutcome {
    CloudEntries entries;  // (key, value) in the query's order
};

}  // namespace engine
