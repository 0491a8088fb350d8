#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "platform/cloud/CloudBackend.h"

namespace engine {

// The database on the game server: GET, PUT and DELETE of
// <base>/<path>.json, queries as ?orderBy="<child>"&startAt=<JSON>&limitToFirst=<n>.
// The player's ID token goes in an "Authorization: Bearer" header, never in
// the address; an expired one is refreshed once and the call made again.
// A query's reply (a JSON object) is put in order again here.
class RestCloudBackend : public CloudBackend {
public:
    // The ID token for a call (refreshed first when `forceRefresh`), or none when nobody is signed in.
    using TokenSource = std::function<std::optional<std::string>(bool forceRefresh)>;

    RestCloudBackend(std::string baseUrl, TokenSource tokens);

    CloudValue get(const CloudPath& path) override;
    CloudOutcome put(const CloudPath& path, const Json& value) override;
    CloudOutcome remove(const CloudPath& path) override;
    CloudQueryResult query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                           std::size_t limitToFirst) override;
    void abort() override { aborted_ = true; }

private:
    struct Reply {
        CloudOutcome outcome;
        Json body;
    };
    Reply call(const std::string& method, const std::string& address, const std::string& body);

    std::string baseUrl_;
    TokenSource tokens_;
    std::atomic<bool> aborted_{false};
};

}  // namespace engine
