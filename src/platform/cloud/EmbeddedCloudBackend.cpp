/*
 * Adapts the cloud tree kept in an SQLite connection to the outcome-based backend interface. A
 * data call first gives the periodic ranking a chance to run, then does its tree work inside a
 * wrapper that turns exceptions into failed outcomes. The ranking and the tree share one
 * connection, so a read sees the ranks just written. A failed ranking is logged and the call that
 * set it off still goes ahead.
 */
#include "platform/cloud/EmbeddedCloudBackend.h"

#include <exception>

#include "platform/cloud/CloudRanking.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// Result must be default-constructible and be CloudOutcome or derive from it. A thrown "disk full"
// comes back as the failure "StoreError: disk full".
template <class Result, class Work>
Result guarded(Work&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        Result failure;
        // Assigns the outcome part alone, so a value or entry list in the result keeps its
        // default.
        static_cast<CloudOutcome&>(failure) = CloudOutcome::failed(std::string("StoreError: ") + e.what());
        return failure;
    }
}

}  // namespace

std::shared_ptr<SqliteConnection> EmbeddedCloudBackend::openFile(const std::filesystem::path& file,
                                                                 SqliteConnection::Creation creation) {
    return std::make_shared<SqliteConnection>(file, creation);
}

// db_ is declared before tree_ and so is initialised first, which the dereference for tree_ relies
// on.
EmbeddedCloudBackend::EmbeddedCloudBackend(std::shared_ptr<SqliteConnection> db) : db_(std::move(db)), tree_(*db_) {
    CloudTree::createSchema(*db_);
}

void EmbeddedCloudBackend::rankWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    // A default time point means no ranking was tried yet. With calls at minutes 0, 3 and 6,
    // ranking runs at 0 and 6, and is next due at 11.
    if (lastRanking_ != std::chrono::steady_clock::time_point{} && now - lastRanking_ < rankingInterval) return;
    // Set before the attempt, so a failing ranking also waits out the interval instead of being
    // retried at the next call.
    lastRanking_ = now;
    try {
        CloudRanking::rankAll(*db_);
    } catch (const std::exception& e) {
        Log::error(std::string("ranking the local boards failed: ") + e.what());
    }
}

CloudValue EmbeddedCloudBackend::get(const CloudPath& path) {
    rankWhenDue();
    return guarded<CloudValue>([&] {
        CloudValue result;
        result.value = tree_.get(path);
        return result;
    });
}

CloudOutcome EmbeddedCloudBackend::put(const CloudPath& path, const Json& value) {
    rankWhenDue();
    return guarded<CloudOutcome>([&] {
        tree_.put(path, value);
        return CloudOutcome{};
    });
}

CloudOutcome EmbeddedCloudBackend::remove(const CloudPath& path) {
    rankWhenDue();
    return guarded<CloudOutcome>([&] {
        tree_.remove(path);
        return CloudOutcome{};
    });
}

CloudQueryResult EmbeddedCloudBackend::query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                                             std::size_t limitToFirst) {
    rankWhenDue();
    return guarded<CloudQueryResult>([&] {
        CloudQueryResult result;
        result.entries = tree_.query(path, child, startAt, limitToFirst);
        return result;
    });
}

}  // namespace engine
