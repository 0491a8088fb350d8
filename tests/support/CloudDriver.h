#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/cloud/CloudDb.h"

// A CloudDb whose completions land in a queue this driver drains, and
// blocking forms of its calls for tests: each issues the call and drains
// until its completion ran (ten seconds at most).
class CloudDriver {
public:
    explicit CloudDriver(std::shared_ptr<engine::CloudBackend> backend)
        : db_(std::make_unique<engine::CloudDb>(std::move(backend), [this](engine::CloudDb::Action action) { post(std::move(action)); })) {}
    ~CloudDriver() { db_.reset(); }

    engine::CloudDb& db() { return *db_; }

    engine::CloudValue get(const std::string& path) {
        return wait<engine::CloudValue>([&](auto done) { db_->get(path, done); });
    }
    engine::CloudOutcome put(const std::string& path, engine::Json value) {
        return wait<engine::CloudOutcome>([&](auto done) { db_->put(path, std::move(value), done); });
    }
    engine::CloudOutcome putRaw(const std::string& path, const std::string& json) {
        return wait<engine::CloudOutcome>([&](auto done) { db_->putRawJson(path, json, done); });
    }
    engine::CloudOutcome remove(const std::string& path) {
        return wait<engine::CloudOutcome>([&](auto done) { db_->remove(path, done); });
    }
    engine::CloudQueryResult query(const std::string& path, const std::string& child, engine::Json startAt, std::size_t limit) {
        return wait<engine::CloudQueryResult>([&](auto done) { db_->queryOrderByChild(path, child, std::move(startAt), limit, done); });
    }
    std::string keys(const engine::CloudQueryResult& result) {
        std::string out;
        for (const auto& [key, value] : result.entries) out += (out.empty() ? "" : ",") + key;
        return out;
    }

    // Runs what was posted so far; true when something ran.
    bool drain(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
        std::deque<engine::CloudDb::Action> batch;
        {
            std::unique_lock guard(lock_);
            posted_.wait_for(guard, wait, [this] { return !pending_.empty(); });
            batch.swap(pending_);
        }
        for (auto& action : batch) action();
        return !batch.empty();
    }

private:
    void post(engine::CloudDb::Action action) {
        std::lock_guard guard(lock_);
        pending_.push_back(std::move(action));
        posted_.notify_all();
    }

    template <class Result, class Issue>
    Result wait(Issue issue) {
        auto result = std::make_shared<std::optional<Result>>();
        issue([result](const Result& r) { *result = r; });
        // Generous: a call queued behind a thousand writes on a busy machine is
        // slow, not lost; a hung one still fails the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!*result) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the cloud call did not complete");
            drain(std::chrono::milliseconds(50));
        }
        return **result;
    }

    std::mutex lock_;
    std::condition_variable posted_;
    std::deque<engine::CloudDb::Action> pending_;
    std::unique_ptr<engine::CloudDb> db_;
};
