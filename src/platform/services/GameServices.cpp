/*
 * Holds a player name, achievement percentages and leaderboard scores in memory and mirrors each
 * in a text file of its own. Construction loads the three files; queries are then answered from
 * memory, and a change rewrites the whole file concerned before it counts as done. One
 * non-recursive mutex covers both the memory and the file writes. load and the public methods take
 * it themselves, while store and the text builders rely on their caller holding it.
 */
#include "platform/services/GameServices.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

const char* const PLAYER_FILE = "player.txt";
const char* const ACHIEVEMENTS_FILE = "achievements.txt";
const char* const SCORES_FILE = "leaderboards.txt";

// A missing file gives nullopt without a log entry, as on a first start; a file that exists but
// cannot be opened is logged. An existing empty file gives an empty string, not nullopt.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("game services: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    // The whole text must be the number: "12" is accepted, while "12x", an empty text and a value
    // out of range for the type are refused.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string formatPercent(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 62.5 becomes "62.5" and no value drifts over restarts.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Each line is "<name>\t<value>"; lines that do not read are reported and skipped.
template <class Number>
void readTable(const std::filesystem::path& path, std::map<std::string, Number>& table) {
    std::optional<std::string> text = readFile(path);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        // The first tab splits the line: in "first\t50" it stands at 5, giving the name "first"
        // and the number text "50". A tab at 0 would mean an empty name, and a second tab would
        // end up in the number and make it unreadable.
        const std::size_t tab = line.find('\t');
        Number value{};
        if (tab == std::string::npos || tab == 0 || !parseNumber(line.substr(tab + 1), value)) {
            Log::warning("game services: skipped unreadable line " + std::to_string(lineNumber) + " of " +
                         path.string());
            continue;
        }
        // When a name occurs on several lines, the last one wins.
        table[line.substr(0, tab)] = value;
    }
}

}  // namespace

GameServices::GameServices(std::filesystem::path folder) : folder_(std::move(folder)) { load(); }

// Control characters are refused because names share a line with the format's own tab and newline,
// so a name holding either would break the table. The loop takes bytes as unsigned so that UTF-8
// bytes from 0x80 up do not turn negative and fall below 0x20.
bool GameServices::usableName(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

void GameServices::load() {
    std::lock_guard lock(mutex_);
    if (std::optional<std::string> player = readFile(folder_ / PLAYER_FILE)) {
        // Only the first line counts; without a newline, find gives npos and substr takes the
        // whole file. An empty name is the state signOut leaves, so it raises no warning.
        std::string name = player->substr(0, player->find('\n'));
        if (usableName(name))
            player_ = name;
        else if (!name.empty())
            Log::warning("game services: unreadable signed-in player; signed out");
    }
    readTable(folder_ / ACHIEVEMENTS_FILE, progress_);
    readTable(folder_ / SCORES_FILE, scores_);
}

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the previous contents in place.
bool GameServices::store(const std::string& fileName, const std::string& contents) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path target = folder_ / fileName;
    const std::filesystem::path temp = folder_ / (fileName + ".tmp");
    {
        // The inner block closes the stream before the rename, since Windows may refuse to rename
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << contents;
        // Flushing first brings buffered write errors into the stream state, so the check below
        // covers opening, writing and flushing together.
        out.flush();
        if (!out) {
            Log::error("game services: cannot write " + temp.string());
            std::filesystem::remove(temp, error);
            return false;
        }
    }
    std::filesystem::rename(temp, target, error);
    if (error) {
        Log::error("game services: cannot replace " + target.string() + ": " + error.message());
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

std::string GameServices::achievementsText() const {
    std::string text;
    for (const auto& [id, percent] : progress_) text += id + "\t" + formatPercent(percent) + "\n";
    return text;
}

std::string GameServices::scoresText() const {
    std::string text;
    for (const auto& [id, score] : scores_) text += id + "\t" + std::to_string(score) + "\n";
    return text;
}

bool GameServices::isSignedIn() const {
    std::lock_guard lock(mutex_);
    return !player_.empty();
}

std::string GameServices::playerName() const {
    std::lock_guard lock(mutex_);
    return player_;
}

bool GameServices::signIn(const std::string& playerName) {
    if (!usableName(playerName)) {
        Log::error("game services: refused sign-in with an empty or unprintable player name");
        return false;
    }
    std::lock_guard lock(mutex_);
    // The file goes first: if it cannot be written, the player in memory stays as before.
    if (!store(PLAYER_FILE, playerName + "\n")) return false;
    player_ = playerName;
    return true;
}

bool GameServices::signOut() {
    std::lock_guard lock(mutex_);
    // The empty file is what load reads as nobody signed in.
    if (!store(PLAYER_FILE, "")) return false;
    player_.clear();
    return true;
}

bool GameServices::reportProgress(const std::string& achievementId, double percent) {
    // NaN has to be stopped here, because every comparison with it is false and the highest-value
    // test below would let it replace real progress.
    if (!usableName(achievementId) || !std::isfinite(percent)) {
        Log::error("game services: refused achievement report for '" + achievementId + "'");
        return false;
    }
    std::lock_guard lock(mutex_);
    if (player_.empty()) return false;
    auto it = progress_.find(achievementId);
    // A report that is not higher counts as success without touching the disk: with 80 stored, a
    // report of 50 returns true and 80 stays.
    if (it != progress_.end() && it->second >= percent) return true;
    const bool had = it != progress_.end();
    const double before = had ? it->second : 0;
    // The map changes before the file because achievementsText builds the file from it. If storing
    // fails, the old value is put back, or a new entry is erased so that the achievement reads as
    // unreported and not as 0.
    progress_[achievementId] = percent;
    if (store(ACHIEVEMENTS_FILE, achievementsText())) return true;
    if (had)
        progress_[achievementId] = before;
    else
        progress_.erase(achievementId);
    return false;
}

bool GameServices::reportScore(const std::string& leaderboardId, std::int64_t score) {
    if (!usableName(leaderboardId)) {
        Log::error("game services: refused score for leaderboard '" + leaderboardId + "'");
        return false;
    }
    std::lock_guard lock(mutex_);
    if (player_.empty()) return false;
    auto it = scores_.find(leaderboardId);
    // Follows the same rule as achievements. The first score is stored whatever its sign, because
    // only an existing entry is compared.
    if (it != scores_.end() && it->second >= score) return true;
    const bool had = it != scores_.end();
    const std::int64_t before = had ? it->second : 0;
    scores_[leaderboardId] = score;
    if (store(SCORES_FILE, scoresText())) return true;
    if (had)
        scores_[leaderboardId] = before;
    else
        scores_.erase(leaderboardId);
    return false;
}

// An achievement with no report gives nullopt, which keeps it apart from one reported at 0. No
// signed-in player is needed to read.
std::optional<double> GameServices::achievementProgress(const std::string& achievementId) const {
    std::lock_guard lock(mutex_);
    auto it = progress_.find(achievementId);
    return it == progress_.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<std::int64_t> GameServices::leaderboardScore(const std::string& leaderboardId) const {
    std::lock_guard lock(mutex_);
    auto it = scores_.find(leaderboardId);
    return it == scores_.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

}  // namespace engine
