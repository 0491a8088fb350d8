// Painting progress, the weekly week switch and the story of the week.
#include <charconv>

#include "DeveloperSwitches.h"
#include "data/Achievements.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingDatabaseView.h"
#include "data/PlayerInfo.h"
#include "data/StoryMode.h"
#include "platform/core/Log.h"

namespace {

// Keeps painting progress, switches the weekly painting and chooses where the week's story is
// loaded from. setCurrentWeek leads the switch: it requests the levels or checks the story, then
// updates the week and clears old weekly progress, and saves last. The story check loads from file
// or hands over to getStoryFromWeb; both ask whether a story was already fetched and set that mark
// before loading. Databases and events come from DataContext and may be unset, so each use tests
// for that. The text helpers serve getSeasonLevelsForYear, which decodes the seasons of the old
// save.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty parts are kept: "1_2-" gives "1_2" and an empty part, so callers must cope with
        // those.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The whole text has to be a number that fits an int: "12a", an empty text and an oversized number
// all fail. After "12a" the value already holds 12, so it may be used only when the result is
// true.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Null covers both an unset provider and a group without a database.
PaintingDatabaseView* databaseInUse(Constants_quilmar::PAINTING_GROUP group) {
    const auto& inUse = DataContext::current().paintingDatabaseInUse;
    return inUse ? inUse(group) : nullptr;
}

// A question nobody has set counts as answered with no.
bool ask(const std::function<bool()>& question) { return question && question(); }

}  // namespace

PaintingSaveData PlayerInfo::generatePaintingSaveData(const PaintingDatabaseView& database) {
    PaintingSaveData record;
    record.Init(database.GetNumberOfLevel(), database.GetNumberOfPainting());
    return record;
}

void PlayerInfo::UpdatePaintingDataIfStoryIsMissing() {
    const auto& builtIn = DataContext::current().builtInPaintingDatabase;
    // The story record must land at index 4, so it is added only when exactly the four earlier
    // groups are there. Afterwards the size is 5 and another call does nothing.
    if (!builtIn || paintingsData.size() != 4) return;
    if (PaintingDatabaseView* story = builtIn(Constants_quilmar::STORY_PAINTING))
        paintingsData.push_back(generatePaintingSaveData(*story));
    else
        engine::Log::error("no built-in story database: the story progress record is not added");
}

// The switch affects only this answer; no progress is written.
bool PlayerInfo::isPaintingFinished(const PaintingDatabaseView& database, int paintingIndex) const {
    return developer_switches::DEBUG_ALL_LEVELS_VISIBLE || database.IsPaintingFinished(paintingIndex);
}

void PlayerInfo::RestartPainting(const PaintingDatabaseView& database, int paintingIndex) {
    const int group = database.getPaintingGroup();
    if (group < 0 || static_cast<std::size_t>(group) >= paintingsData.size()) {
        engine::Log::error("painting not restarted: the profile has no progress for painting group " +
                           std::to_string(group));
        return;
    }
    PaintingSaveData& record = paintingsData[static_cast<std::size_t>(group)];
    // Level ids start at 1 and record positions at 0: level id 5 resets position 4. The value -1
    // replaces the stored time.
    for (int levelId : database.getLevelIdsOfPainting(paintingIndex)) record.SetLevelTime(levelId - 1, -1);
}

void PlayerInfo::UpdateScoreAndStars() {
    for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                       Constants_quilmar::FRESCO_PAINTING})
        if (PaintingDatabaseView* database = databaseInUse(group)) database->UpdatePaintingDoneAndStarsNumber();
}

// Adds up the same three groups that UpdateScoreAndStars refreshes, but does not refresh them
// itself. Weekly and story paintings are left out, and a missing database adds nothing.
int PlayerInfo::getStars() const {
    int stars = 0;
    for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                       Constants_quilmar::FRESCO_PAINTING})
        if (PaintingDatabaseView* database = databaseInUse(group)) stars += database->NumberOfStars();
    return stars;
}

// Without settings the answer is 0, the same as a stored week 0.
int PlayerInfo::getCurrentWeek() const {
    const LocalInfo* settings = DataContext::current().localInfo;
    return settings ? settings->currentBrimselWeek : 0;
}

// Replaces the counter with the ADDICTED record's value instead of adding to it, so repeated calls
// give the same result.
void PlayerInfo::updateNumberOfBrimselLevelCompleted() {
    numberOfBrimselLevelCompleted = achievementValue(Achievements::ADDICTED);
}

void PlayerInfo::setCurrentWeek(int week) {
    DataContext& context = DataContext::current();
    LocalInfo* settings = context.localInfo;
    if (!settings) {
        engine::Log::error("week " + std::to_string(week) + " not set: no device settings loaded");
        return;
    }
    ProfileEvents& events = context.events;
    // Asked once, before the import and before the mark is cleared below, so both decisions in
    // this method rest on the same answer.
    const bool deprecated = ask(events.brimselLevelIsDeprecated);

    const PaintingDatabaseView* weekly = databaseInUse(Constants_quilmar::BRIMSEL_PAINTING);
    // Week 0 needs no download. Any other week counts as present only if it is the one downloaded,
    // its database holds a painting and the levels are not deprecated.
    const bool present = week == 0 || (week == settings->currentBrimselWeekDownloaded && weekly &&
                                       weekly->GetNumberOfPainting() >= 1 && !deprecated);
    if (present) {
        checkStoryUpdateStatus();
    } else {
        // These callbacks run before the week number changes, so they still see the old week in
        // the settings.
        if (events.analyticsTotalGoldOwned) events.analyticsTotalGoldOwned(coins);
        if (events.analyticsTotalPencilOwned) events.analyticsTotalPencilOwned(magicPaintBrushNumber);
        if (events.analyseGoldEarnedSinceBegining) events.analyseGoldEarnedSinceBegining(coinsEarnedSinceBegining);
        if (events.importBrimselLevels) events.importBrimselLevels(week);
        if (events.renewHeatMapFolder) events.renewHeatMapFolder();
    }

    // Deprecated levels force the reset even when the week number is the same, since the stored
    // times belong to the levels being replaced.
    if (week != settings->currentBrimselWeek || deprecated) {
        // Going from week 12 to 13 stores 12 here. When the levels are deprecated, previousWeek
        // keeps its older value.
        if (!deprecated) previousWeek = settings->currentBrimselWeek;
        settings->currentBrimselWeek = week;
        if (paintingsData.size() > Constants_quilmar::BRIMSEL_PAINTING)
            paintingsData[Constants_quilmar::BRIMSEL_PAINTING].Clear();
        else
            engine::Log::error("the profile has no weekly progress record to clear");
        // A level in progress from the weekly painting goes with it; one from another group is
        // kept.
        if (continueLevelSaveData.continueLevelPaintingGroup == Constants_quilmar::BRIMSEL_PAINTING)
            resetContinueLevel();
    }

    // The mark is cleared only after both decisions have used it, and the save comes last so that
    // it covers the new week and the cleared progress.
    if (events.clearBrimselLevelDeprecated) events.clearBrimselLevelDeprecated();
    context.save();
}

void PlayerInfo::checkStoryUpdateStatus() {
    if (StoryMode::hidden()) return;
    DataContext& context = DataContext::current();
    const LocalInfo* settings = context.localInfo;
    if (!settings) {
        engine::Log::error("story not checked: no device settings loaded");
        return;
    }
    ProfileEvents& events = context.events;
    // The file is used only if it exists, belongs to the downloaded week and no story was fetched
    // yet. In all other cases getStoryFromWeb decides, and it may still find that nothing has to
    // be loaded.
    if (ask(events.doesStoryPathExist) && settings->simpleStoryNumber == settings->currentBrimselWeekDownloaded &&
        !ask(events.storyAlreadyFetched)) {
        if (events.markStoryFetched) events.markStoryFetched();
        if (events.loadStoryFromFile) events.loadStoryFromFile();
    } else {
        getStoryFromWeb(settings->currentBrimselWeekDownloaded);
    }
}

void PlayerInfo::getStoryFromWeb(int week) {
    DataContext& context = DataContext::current();
    const LocalInfo* settings = context.localInfo;
    if (!settings) {
        engine::Log::error("story not fetched: no device settings loaded");
        return;
    }
    ProfileEvents& events = context.events;
    // A stored story of the right week still counts as another story when its file is gone, so it
    // is requested again.
    const bool otherStory = week != settings->simpleStoryNumber || !ask(events.doesStoryPathExist);
    if (otherStory && !ask(events.storyAlreadyFetched) && !StoryMode::hidden()) {
        // The stored story's progress and reward flag go only once the new
        // story is in (the download's own step): a failed or refused download
        // keeps the story the player has.
        if (events.markStoryFetched) events.markStoryFetched();
        if (events.loadStoryFromWeb) events.loadStoryFromWeb(week);
    } else if (events.checkStoryExclamationMark) {
        // Reached when the wanted story is already here, when one was already fetched or when the
        // story mode is hidden; nothing is requested then.
        events.checkStoryExclamationMark();
    }
}

// Reads one season's text, where '-' separates entries and each entry is week_level, both counted
// from 1. "3_2" sets (3 - 1) * 9 + (2 - 1) = 19. Entries that cannot be read are skipped one by
// one, so a damaged one does not cost the rest of the season.
std::array<bool, PlayerInfo::WEEKS_PER_SEASON * PlayerInfo::LEVELS_PER_WEEK> PlayerInfo::getSeasonLevelsForYear(
    short year, const std::vector<std::string>& seasons) {
    std::array<bool, WEEKS_PER_SEASON * LEVELS_PER_WEEK> done{};
    if (year < 1 || static_cast<std::size_t>(year) > seasons.size()) {
        engine::Log::error("no weekly levels imported for season " + std::to_string(year) + ": the old save holds " +
                           std::to_string(seasons.size()) + " seasons");
        return done;
    }
    for (const std::string& token : split(seasons[static_cast<std::size_t>(year - 1)], '-')) {
        const std::vector<std::string> parts = split(token, '_');
        // Parts after the second are ignored.
        if (parts.size() < 2) continue;
        int week = 0, levelOfWeek = 0;
        if (!parseInt(parts[0], week) || !parseInt(parts[1], levelOfWeek)) continue;
        // These limits keep the index between 0 and 467, inside the array.
        if (week < 1 || week > WEEKS_PER_SEASON || levelOfWeek < 1 || levelOfWeek > LEVELS_PER_WEEK) continue;
        done[static_cast<std::size_t>((week - 1) * LEVELS_PER_WEEK + (levelOfWeek - 1))] = true;
    }
    return done;
}
