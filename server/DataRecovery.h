#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/cloud/SqlConnection.h"
#include "platform/formats/Json.h"

namespace zarnikel::server {

// The support staff's recovery of a player's cloud data by e-mail address.
// Only a signed-in account holding the staff role may ask; the role lives on
// the server, each staff account has a rate limit, and every request is
// logged (by account ids, not by address).
class DataRecovery {
public:
    using Clock = std::chrono::steady_clock;

    explicit DataRecovery(int perMinute = 10) : perMinute_(perMinute) {}

    static void createSchema(engine::SqlConnection& db);
    // The operator's grant; false when no account has that address.
    static bool grantStaff(engine::SqlConnection& db, const std::string& email);
    static bool isStaff(engine::SqlConnection& db, const std::string& uid);

    struct Answer {
        int status;
        engine::Json body;
    };
    // For the signed-in `uid`; `body` is {"mail": address}.
    Answer answer(engine::SqlConnection& db, const std::string& uid, const std::string& body);

private:
    bool withinLimit(const std::string& uid);

    int perMinute_;
    std::mutex lock_;
    std::map<std::string, std::deque<Clock::time_point>> recent_;
};

}  // namespace zarnikel::server
