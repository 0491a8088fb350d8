#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/CloudBackend.h"
#include "platform/cloud/CloudResult.h"
#include "platform/cloud/SerialWorker.h"

namespace engine {

// The client of the JSON-tree database. Calls reach the back end one after
// the other in the order they were made (one worker per client), and each
// completion is handed to the poster given at construction, which runs it on
// the main thread (the game's dispatcher, or a MainThreadQueue sender).
// A path that is refused, a value too large or too deep, a bad query: the
// call fails with a named error and nothing is sent. When the client shuts
// down, calls not yet done end Cancelled.
class CloudDb {
public:
    using Action = std::function<void()>;
    using Poster = std::function<void(Action)>;

    CloudDb(std::shared_ptr<CloudBackend> backend, Poster poster);
    ~CloudDb();
    CloudDb(const CloudDb&) = delete;
    CloudDb& operator=(const CloudDb&) = delete;

    void get(const std::string& path, std::function<void(const CloudValue&)> done);
    // Replaces the node; null or {} deletes it.
    void put(const std::string& path, Json value, std::function<void(const CloudOutcome&)> done = {});
    void putRawJson(const std::string& path, const std::string& json, std::function<void(const CloudOutcome&)> done = {});
    void remove(const std::string& path, std::function<void(const CloudOutcome&)> done = {});
    void queryOrderByChild(const std::string& path, const std::string& child, Json startAt, std::size_t limitToFirst,
                           std::function<void(const CloudQueryResult&)> done);

    // Cancels what is pending, waits for the call in flight; later calls end Cancelled.
    void shutdown();

private:
    template <class Result>
    void enqueue(std::function<Result(CloudBackend&)> work, std::function<void(const Result&)> done);

    std::shared_ptr<CloudBackend> backend_;
    Poster poster_;
    SerialWorker worker_;  // last: it stops before the rest goes
};

}  // namespace engine
