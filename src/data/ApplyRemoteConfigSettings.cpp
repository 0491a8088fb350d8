/*
 * Takes the remote configuration's values into fields and passes them on to the content manager
 * and the subsystem hooks. Starting the component runs one fetch as a routine; its answer goes to
 * RemoteConfigLoaded, which reads the values and ends in reportChange. The content counts get
 * stricter treatment than the rest: they are range-checked by checkCounts, and those the answer
 * lacks are not pushed.
 */
#include "data/ApplyRemoteConfigSettings.h"

#include "data/ContentManager.h"
#include "platform/core/Log.h"

namespace {

// The five counts; an answer that lacks one leaves the content as it is.
// Each starts downloads up to it, so a count past what the server could
// plausibly hold (a century of years, thousands of paintings) refuses the
// whole answer rather than asking for millions of galleries.
struct Count {
    const char* key;
    // A pointer to the settings field, which lets one loop over the table fill all the counts.
    std::int32_t ApplyRemoteConfigSettings::*field;
    std::int32_t least;
    std::int32_t most;
};
constexpr Count COUNTS[] = {
    {"basic_number_of_galleries", &ApplyRemoteConfigSettings::basic_number_of_galleries, 0, 500},
    {"year_number_of_difficulties", &ApplyRemoteConfigSettings::year_number_of_difficulties, 1, 20},
    {"year_number_of_galleries", &ApplyRemoteConfigSettings::year_number_of_galleries, 0, 100},
    {"fresco_number_of_paintings", &ApplyRemoteConfigSettings::fresco_number_of_paintings, 0, 1000},
    {"story_number_of_paintings", &ApplyRemoteConfigSettings::story_number_of_paintings, 0, 5000},
};

// Anything but a text or a number, including a missing value, gives an empty version.
std::string versionText(const engine::Json& value) {
    if (value.isString()) return value.asString();
    // A number loses trailing zeros ("1.10" reads 1.1): the document should give a text.
    if (value.isNumber()) return value.dump();
    return {};
}

}  // namespace

ApplyRemoteConfigSettings::ApplyRemoteConfigSettings(engine::Storage& storage, const std::string& serverHost)
    : config_(storage, CACHE_FILE, serverHost.empty() ? std::string() : serverHost + CONFIG_PATH,
              std::chrono::seconds(30), &ApplyRemoteConfigSettings::checkCounts) {}

// Stops at the first bad count and returns its reason. A missing count passes, since
// RemoteConfigLoaded deals with gaps. With the fresco limit at 1000, 1000 passes and 1001 refuses
// the answer.
std::string ApplyRemoteConfigSettings::checkCounts(const engine::Json& values) {
    for (const Count& count : COUNTS) {
        if (!values.contains(count.key)) continue;
        const engine::Json value = values.get(count.key);
        // Doubles as the fallback for asInt64 and the mark for a non-number, so one comparison
        // catches both; it lies far outside the ranges in the table, so no acceptable count is
        // lost.
        constexpr std::int64_t NOT_WHOLE = INT64_MIN;
        const std::int64_t number = value.isNumber() ? value.asInt64(NOT_WHOLE) : NOT_WHOLE;
        // The offending value is cut to 40 characters to keep a large one from flooding the log.
        if (number == NOT_WHOLE)
            return std::string(count.key) + " is not a whole number: " + value.dump().substr(0, 40);
        if (number < count.least || number > count.most)
            return std::string(count.key) + " = " + std::to_string(number) + " is outside " +
                   std::to_string(count.least) + " to " + std::to_string(count.most);
    }
    return {};
}

void ApplyRemoteConfigSettings::start() {
    engine::Log::info("remote awake");
    startRoutine(fetchOnce());
}

engine::Routine ApplyRemoteConfigSettings::fetchOnce() {
    // The routine suspends here until the fetch ends. The answer is a member, so it lives as long
    // as the component rather than in a local scope.
    co_await config_.fetch(scene(), answer_);
    RemoteConfigLoaded(answer_);
}

void ApplyRemoteConfigSettings::RemoteConfigLoaded(const engine::RemoteConfig::Answer& answer) {
    answered_ = true;
    origin_ = answer.origin;
    if (!answer.error.empty())
        engine::Log::warning("remote configuration from the " + std::string(engine::RemoteConfig::toString(answer.origin)) +
                             ": " + answer.error);
    // Nothing was fetched or cached, so the fields keep their present values. The hooks still
    // receive them, but the content manager is not told any counts.
    if (answer.origin == engine::RemoteConfig::Origin::Default) {
        reportChange(false);
        return;
    }
    const engine::Json& values = answer.values;
    bool allCounts = true;
    for (const Count& count : COUNTS) {
        if (values.contains(count.key))
            this->*count.field = values.getInt(count.key, 0);
        else
            allCounts = false;
    }
    // Unlike the counts, a value missing here overwrites its field with the fallback given, so
    // nothing from an earlier answer remains.
    Dezova_number = values.getInt("Dezova_number", DEFAULT_DEZOVA_NUMBER);
    Dezova_number_2 = values.getInt("Dezova_number_2", DEFAULT_DEZOVA_NUMBER_2);
    Remote_ID_Event = values.getInt("Remote_ID_Event", 0);
    season_name = values.getString("season_name", "");
    game_version = versionText(values.get("game_version"));
    textNewsID = values.getInt("TextNews", 0);
    if (!allCounts) engine::Log::warning("remote configuration lacks content counts; those counts stay as they are");

    ContentManager* content = ContentManager::instance;
    // A complete answer goes out in one call. Otherwise the counts present are pushed one by one
    // below, and the final reportChange(false) serves the hooks without sending the fields that
    // were not in the answer.
    if (content && allCounts) {
        reportChange(true);
        return;
    }
    if (content) {
        // Only the counts the answer holds.
        if (values.contains("basic_number_of_galleries")) content->NumberOfBasicGalleriesRemote(basic_number_of_galleries);
        if (values.contains("year_number_of_difficulties"))
            content->NumberOfYearsDifficultiesRemote(year_number_of_difficulties);
        if (values.contains("year_number_of_galleries")) content->NumberOfYearsGalleriesRemote(year_number_of_galleries);
        if (values.contains("fresco_number_of_paintings")) content->NumberOfFrescoRemote(fresco_number_of_paintings);
        if (values.contains("story_number_of_paintings")) content->NumberOfStoriesRemote(story_number_of_paintings);
    }
    reportChange(false);
}

// Counts go to the content manager before the hooks run, and the random season is initiated last,
// after the season name has been handed over. The hooks are called on every path of
// RemoteConfigLoaded, even when no answer was found.
void ApplyRemoteConfigSettings::reportChange(bool withCounts) {
    if (withCounts) {
        if (ContentManager* content = ContentManager::instance) {
            content->NumberOfBasicGalleriesRemote(basic_number_of_galleries);
            content->NumberOfYearsDifficultiesRemote(year_number_of_difficulties);
            content->NumberOfYearsGalleriesRemote(year_number_of_galleries);
            content->NumberOfFrescoRemote(fresco_number_of_paintings);
            content->NumberOfStoriesRemote(story_number_of_paintings);
        }
    }
    if (targets.itemManager) targets.itemManager(Dezova_number, Dezova_number_2, Remote_ID_Event);
    if (targets.remoteMadnessSeason) targets.remoteMadnessSeason(season_name);
    if (targets.remoteVersion) targets.remoteVersion(game_version);
    if (targets.secondaryNews) targets.secondaryNews(textNewsID);
    if (targets.initiateRandomSeason) targets.initiateRandomSeason();
}
