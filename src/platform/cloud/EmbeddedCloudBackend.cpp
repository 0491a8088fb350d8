#include "platform/cloud/EmbeddedCloudBackend.h"

#include <exception>

namespace engine {

namespace {

template <class Result, class Work>
Result guarded(Work&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        Result failure;
        static_cast<CloudOutcome&>(failure) = CloudOutcome::failed(std::string("StoreError: ") + e.what());
        return failure;
    }
}

}  // namespace

EmbeddedCloudBackend::EmbeddedCloudBackend(const std::filesystem::path& file)
    : db_(std::make_unique<SqliteConnection>(file)), tree_(*db_) {}

CloudValue EmbeddedCloudBackend::get(const CloudPath& path) {
    return guarded<CloudValue>([&] {
        CloudValue result;
        result.value = tree_.get(path);
        return result;
    });
}

CloudOutcome EmbeddedCloudBackend::put(const CloudPath& path, const Json& value) {
    return guarded<CloudOutcome>([&] {
        tree_.put(path, value);
        return CloudOutcome{};
    });
}

CloudOutcome EmbeddedCloudBackend::remove(const CloudPath& path) {
    return guarded<CloudOutcome>([&] {
        tree_.remove(path);
        return CloudOutcome{};
    });
}

CloudQueryResult EmbeddedCloudBackend::query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                                             std::size_t limitToFirst) {
    return guarded<CloudQueryResult>([&] {
        CloudQueryResult result;
        result.entries = tree_.query(path, child, startAt, limitToFirst);
        return result;
    });
}

}  // namespace engine
