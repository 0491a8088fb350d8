/*
 * Turns calls on the tree database into jobs for one worker and hands their results to the poster.
 * Values are checked on the calling thread, paths and query terms inside the job just before the
 * back end is called. A refusal takes the same queue as a real request, so completions are posted
 * in the order of the calls while the client runs. Every job goes through enqueue, which also
 * supplies the Cancelled result used at shutdown.
 */
#include "platform/cloud/CloudDb.h"

#include "platform/cloud/CloudLimits.h"
#include "platform/core/Log.h"

namespace engine {

CloudDb::CloudDb(std::shared_ptr<CloudBackend> backend, Poster poster) : backend_(std::move(backend)), poster_(std::move(poster)) {}

// Jobs use backend_ and poster_ through this, so the worker is stopped before the members are
// destroyed.
CloudDb::~CloudDb() { shutdown(); }

// Result must be CloudOutcome or derive from it, because the status and error are read and set
// through that base. Callers name it explicitly, as it cannot be deduced from a lambda.
template <class Result>
void CloudDb::enqueue(std::function<Result(CloudBackend&)> work, std::function<void(const Result&)> done) {
    // Only Failed is logged; a cancelled call is passed on silently. The posted action owns copies
    // of done and the result and does not refer to the client.
    auto deliver = [this, done](Result result) {
        if (result.status == CloudStatus::Failed) Log::warning("cloud database: " + result.error);
        if (done && poster_) poster_([done, result = std::move(result)] { done(result); });
    };
    worker_.post({[this, work, deliver] { deliver(work(*backend_)); },
                  [deliver] {
                      Result cancelled;
                      // Assigns just the status part; whatever else Result carries keeps its
                      // default value.
                      static_cast<CloudOutcome&>(cancelled) = CloudOutcome::cancelled();
                      deliver(std::move(cancelled));
                  }});
}

void CloudDb::shutdown() {
    // Lets the worker cut short the call in flight. A back end that does not override abort runs
    // that call to its end.
    worker_.shutdown([this] { backend_->abort(); });
}

namespace {

// Returns the parsed path, or nothing after writing the reason into the outcome part of failure,
// which the caller then returns as its result.
template <class Result>
std::optional<CloudPath> checkedPath(const std::string& text, Result& failure) {
    std::string error;
    auto path = CloudPath::parse(text, &error);
    if (!path) static_cast<CloudOutcome&>(failure) = CloudOutcome::failed(error);
    return path;
}

}  // namespace

void CloudDb::get(const std::string& path, std::function<void(const CloudValue&)> done) {
    enqueue<CloudValue>(
        [path](CloudBackend& backend) {
            CloudValue failure;
            auto checked = checkedPath(path, failure);
            return checked ? backend.get(*checked) : failure;
        },
        std::move(done));
}

void CloudDb::put(const std::string& path, Json value, std::function<void(const CloudOutcome&)> done) {
    std::string error;
    if (!checkCloudValue(value, error)) {
        // Queued and not completed on the spot, so the caller never sees done run inside put and
        // earlier calls finish first.
        enqueue<CloudOutcome>([error](CloudBackend&) { return CloudOutcome::failed(error); }, std::move(done));
        return;
    }
    // Shared so that copying the std::function does not copy the whole JSON tree.
    auto shared = std::make_shared<Json>(std::move(value));
    enqueue<CloudOutcome>(
        [path, shared](CloudBackend& backend) {
            CloudOutcome failure;
            auto checked = checkedPath(path, failure);
            return checked ? backend.put(*checked, *shared) : failure;
        },
        std::move(done));
}

void CloudDb::putRawJson(const std::string& path, const std::string& json, std::function<void(const CloudOutcome&)> done) {
    std::string error;
    // Applies the limits that need the text, size and bracket depth, before a tree exists. put
    // then repeats the tree check, which a value from here has already passed.
    auto value = parseCloudValue(json, error);
    if (!value) {
        enqueue<CloudOutcome>([error](CloudBackend&) { return CloudOutcome::failed(error); }, std::move(done));
        return;
    }
    put(path, std::move(*value), std::move(done));
}

void CloudDb::remove(const std::string& path, std::function<void(const CloudOutcome&)> done) {
    enqueue<CloudOutcome>(
        [path](CloudBackend& backend) {
            CloudOutcome failure;
            auto checked = checkedPath(path, failure);
            return checked ? backend.remove(*checked) : failure;
        },
        std::move(done));
}

void CloudDb::queryOrderByChild(const std::string& path, const std::string& child, Json startAt, std::size_t limitToFirst,
                                std::function<void(const CloudQueryResult&)> done) {
    auto start = std::make_shared<Json>(std::move(startAt));
    enqueue<CloudQueryResult>(
        [path, child, start, limitToFirst](CloudBackend& backend) {
            CloudQueryResult failure;
            auto checked = checkedPath(path, failure);
            if (!checked) return failure;
            // Both ends of the limit are inclusive, so 0 is refused and maxLimitToFirst itself is
            // accepted.
            if (!CloudPath::isValidSegment(child) || limitToFirst == 0 || limitToFirst > CloudLimits::maxLimitToFirst) {
                static_cast<CloudOutcome&>(failure) =
                    CloudOutcome::failed(std::string(kBadQueryError) + ": order by a key, limit 1 to " + std::to_string(CloudLimits::maxLimitToFirst));
                return failure;
            }
            // A null startAt means no lower bound and reaches the back end as an absent value.
            return backend.query(*checked, child, start->isNull() ? std::nullopt : std::optional(*start), limitToFirst);
        },
        std::move(done));
}

}  // namespace engine
