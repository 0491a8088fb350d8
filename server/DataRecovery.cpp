/*
 * Finds a player's account by e-mail address for support staff and returns the game and user nodes
 * stored for it. answer() goes through the staff check, the rate limit, the body and the lookup in
 * that order, and a failed step ends it with its own status: 403, 429, 400 or 404. The staff role
 * sits in a database table, while the recent calls are kept in memory, so a restart forgets them.
 */
#include "DataRecovery.h"

#include <algorithm>

#include "platform/cloud/CloudTree.h"
#include "platform/core/Log.h"

namespace zarnikel::server {

using engine::Json;
using engine::Log;

namespace {

std::string lowerCase(std::string text) {
    // Changes A to Z only, whatever the locale, and leaves other bytes alone; the result is
    // compared with the stored email_key.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c); });
    return text;
}

std::optional<std::string> uidOf(engine::SqlConnection& db, const std::string& email) {
    const auto rows = db.query("SELECT uid FROM cloud_account WHERE email_key = ?", {lowerCase(email)});
    if (rows.empty()) return std::nullopt;
    return std::get<std::string>(rows.front().front());
}

DataRecovery::Answer refusal(int status, const std::string& error) {
    Json body = Json::object();
    body.set("error", error);
    return {status, body};
}

}  // namespace

void DataRecovery::createSchema(engine::SqlConnection& db) {
    db.exec("CREATE TABLE IF NOT EXISTS staff_role (uid TEXT PRIMARY KEY)");
}

bool DataRecovery::grantStaff(engine::SqlConnection& db, const std::string& email) {
    const auto uid = uidOf(db, email);
    if (!uid) return false;
    // Asked first because uid is the primary key: a second grant to the same account would
    // otherwise fail on the insert.
    if (!isStaff(db, *uid)) db.exec("INSERT INTO staff_role (uid) VALUES (?)", {*uid});
    return true;
}

bool DataRecovery::isStaff(engine::SqlConnection& db, const std::string& uid) {
    return !db.query("SELECT uid FROM staff_role WHERE uid = ?", {uid}).empty();
}

bool DataRecovery::withinLimit(const std::string& uid) {
    std::lock_guard guard(lock_);
    const Clock::time_point now = Clock::now();
    // A sliding minute per account. With a limit of 10, an eleventh call within the minute is
    // refused, and it is not added to the list, so refused calls do not lengthen the wait.
    auto& times = recent_[uid];
    while (!times.empty() && now - times.front() >= std::chrono::minutes(1)) times.pop_front();
    if (static_cast<int>(times.size()) >= perMinute_) return false;
    times.push_back(now);
    return true;
}

DataRecovery::Answer DataRecovery::answer(engine::SqlConnection& db, const std::string& uid, const std::string& body) {
    // Comes before the rate limit, so accounts without the role get no entry in recent_.
    if (!isStaff(db, uid)) {
        Log::warning("data recovery refused: account " + uid + " is not staff");
        return refusal(403, "PermissionDenied: staff only");
    }
    if (!withinLimit(uid)) {
        Log::warning("data recovery refused: staff account " + uid + " is over its rate limit");
        return refusal(429, "TooManyRequests: at most " + std::to_string(perMinute_) + " a minute");
    }
    const auto parsed = Json::parse(body);
    const std::string mail = parsed.ok() ? parsed.value.getString("mail") : std::string();
    if (mail.empty()) return refusal(400, "BadRequest: the body is {\"mail\": address}");

    const auto player = uidOf(db, mail);
    if (!player) {
        Log::info("data recovery by staff account " + uid + ": no account has the address asked");
        return refusal(404, "UserNotFound: no account has this address");
    }
    Log::info("data recovery by staff account " + uid + " of player " + *player);
    engine::CloudTree tree(db);
    Json answer = Json::object();
    answer.set("uid", *player);
    answer.set("game", tree.get(*engine::CloudPath::parse("games/Zarnikel/" + *player)));
    answer.set("user", tree.get(*engine::CloudPath::parse("users/" + *player)));
    return {200, answer};
}

}  // namespace zarnikel::server
