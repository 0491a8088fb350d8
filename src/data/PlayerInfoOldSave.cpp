// The import of the first version's save from the key-value store.
#include "data/ConstantsDataSO.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingDatabaseView.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// Rebuilds the profile from the entries of an older save in a key-value store. InitOldSave first
// refills paintingsData with fresh records, then writes old results into them, then sets counters,
// achievements, statistics and the default look. The level steps reach their record through
// progressOf and skip the work when it is null, so the refill has to come first. Old stars and
// done flags are turned into level times, the form in which the records take a result.
constexpr int WEEKLY_LEVELS = 9;

// The pointer leads into the vector and is lost when the vector grows, so records must not be
// added while it is in use. A negative group becomes a huge number in the cast and gives null as
// well.
PaintingSaveData* progressOf(std::vector<PaintingSaveData>& records, Constants_quilmar::PAINTING_GROUP group) {
    if (static_cast<std::size_t>(group) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(group)];
}

// The first version had one level per basic painting: its stars become the
// level's time, just inside the star limit they stand for.
void importBasicGallery(const engine::KeyValueStore& oldSave, const PaintingsSO* basic, PaintingSaveData* progress) {
    if (!basic || !progress) {
        engine::Log::error("first-version import: no basic gallery to import the old levels into");
        return;
    }
    for (int i = 0; i < Constants_quilmar::NUMBER_OF_LEVELS_FOR_SAVE; ++i) {
        // A missing entry reads as 0 and counts as never played.
        const int stars = oldSave.getInt("scoreLevels_" + std::to_string(i), 0);
        if (stars <= 0) continue;
        if (static_cast<std::size_t>(i) >= basic->listOfPainting.size()) continue;
        const PaintingStructClass& painting = basic->listOfPainting[static_cast<std::size_t>(i)];
        // The column test also protects the division that gives the number of lines.
        if (painting.levelsStruct.empty() || painting.levelsStruct.front().numberOfColumns <= 0) {
            engine::Log::error("first-version import: basic painting " + std::to_string(i + 1) +
                               " has no usable level; its old stars are skipped");
            continue;
        }
        const LevelStructClass& level = painting.levelsStruct.front();
        const int columns = level.numberOfColumns;
        // The line count is not read from the level but worked out: 150 slots in 10 columns make
        // 15 lines.
        const int lines = static_cast<int>(level.slots.size()) / columns;

        // The index i serves as both painting and level number, which holds only while each basic
        // painting has one level.
        progress->SetDonePainting(i, true, true);
        switch (stars) {
            case 3: progress->SetLevelTime(i, Constants_quilmar::getTimeForStar3(lines, columns) - 1); break;
            case 2: progress->SetLevelTime(i, Constants_quilmar::getTimeForStar2(lines, columns) - 1); break;
            // One star has no limit of its own here, so its time lies just past the two-star
            // limit: if that limit were 200, two stars would give 199 and one star 201.
            case 1: progress->SetLevelTime(i, Constants_quilmar::getTimeForStar2(lines, columns) + 1); break;
            default: break;  // the painting stays done, its level not
        }
    }
}

}  // namespace

void PlayerInfo::InitOldSave(const engine::KeyValueStore& oldSave, LocalInfo& settings) {
    DataContext& context = DataContext::current();
    // One below the three-star limit of a grid of 15 lines and 10 columns. The old weekly entries
    // tell only whether a level was done, so each done level gets this same time.
    const int weeklyTime = Constants_quilmar::getTimeForStar3(15, 10) - 1;

    // 1. Painting progress restarts from the built-in databases.
    paintingsData.clear();
    if (const auto& builtIn = context.builtInPaintingDatabase) {
        // Records are found by group number, so this order must match the numbering of the groups.
        // A group without a database still gets an empty record to hold its place; leaving it out
        // would shift the later groups. With no provider set, the vector stays empty and the level
        // steps find no record.
        for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                           Constants_quilmar::FRESCO_PAINTING, Constants_quilmar::BRIMSEL_PAINTING,
                           Constants_quilmar::STORY_PAINTING}) {
            if (PaintingDatabaseView* database = builtIn(group))
                paintingsData.push_back(generatePaintingSaveData(*database));
            else
                paintingsData.emplace_back();
        }
    }

    // 2. Basic gallery.
    const PaintingsSO* basic =
        context.contentDefaults ? context.contentDefaults->defaultBasicPaintingSO.get() : nullptr;
    importBasicGallery(oldSave, basic, progressOf(paintingsData, Constants_quilmar::BASIC_PAINTING));

    // 3. The weekly painting of that time.
    if (PaintingSaveData* weekly = progressOf(paintingsData, Constants_quilmar::BRIMSEL_PAINTING)) {
        int done = 0;
        for (int m = 0; m < WEEKLY_LEVELS; ++m) {
            if (oldSave.getInt("brimselLevelFinished_" + std::to_string(m), 0) != 1) continue;
            weekly->SetLevelTime(m, weeklyTime);
            ++done;
        }
        // The painting is done only when all nine levels are; with eight, their times are kept but
        // the painting stays open.
        if (done == WEEKLY_LEVELS) weekly->SetDonePainting(0, true, true);
    }

    // 4. The week; its painting is downloaded again.
    settings.currentBrimselWeek = oldSave.getInt("currentBrimselWeek", 0);
    // With 0 here, a later setCurrentWeek for a non-zero week finds no match and asks for the
    // import.
    settings.currentBrimselWeekDownloaded = 0;

    // 5. The weekly levels of the three first years, painting after painting.
    std::vector<std::string> seasons;
    // A season without an entry still takes its place in the list, so position j keeps meaning
    // season j + 1.
    for (int j = 0; j < Constants_quilmar::NUMBER_OF_BRIMSEL_SEASONS; ++j)
        seasons.push_back(oldSave.getString("brimselSeasonLevels_" + std::to_string(j), ""));
    if (PaintingSaveData* years = progressOf(paintingsData, Constants_quilmar::YEARS_PAINTING)) {
        // A year takes 52 * 9 = 468 level places. Level 3 of week 2 in the second season lands at
        // 468 + 9 + 2 = 479.
        constexpr int perYear = WEEKS_PER_SEASON * LEVELS_PER_WEEK;
        for (int j = 0; j < Constants_quilmar::NUMBER_OF_BRIMSEL_SEASONS; ++j) {
            // Seasons are counted from 1 in this call, hence j + 1.
            const auto flags = getSeasonLevelsForYear(static_cast<short>(j + 1), seasons);
            for (int k = 0; k < perYear; ++k)
                if (flags[static_cast<std::size_t>(k)]) years->SetLevelTime(perYear * j + k, weeklyTime);
            for (int week = 0; week < WEEKS_PER_SEASON; ++week) {
                bool all = true;
                for (int l = 0; l < LEVELS_PER_WEEK && all; ++l)
                    all = flags[static_cast<std::size_t>(week * LEVELS_PER_WEEK + l)];
                // Paintings are numbered by week across the seasons: the third week of the second
                // season is 52 + 2 = 54.
                if (all) years->SetDonePainting(WEEKS_PER_SEASON * j + week, true, true);
            }
        }
    }

    // 6. Counters.
    numberOfBrimselLevelCompleted = oldSave.getInt("numberOfBrimselLevelCompleted", 0);
    sardines = oldSave.getInt("sardines", 0);
    // A save without this entry starts with 3 brushes, whereas the other plain counters start at
    // 0.
    magicPaintBrushNumber = oldSave.getInt("magicPaintBrushNumber", 3);
    tutoState = static_cast<std::int16_t>(oldSave.getInt("tutoState", Constants_quilmar::COLOR_SLOT));
    lastAdTimer = static_cast<std::int16_t>(oldSave.getInt("lastAdTimer", 0));
    playTime = oldSave.getInt("playTime", 0);
    hasShownTutoHelp = oldSave.getInt("hasShownTutoHelp", 0) == 1;
    hasShownTutoMagic = oldSave.getInt("hasShownTutoMagic", 0) == 1;

    // 7. Achievements: the first version knew the first ten.
    achievementsArray.clear();
    // Records are appended in id order to an emptied vector, which keeps the position equal to the
    // id, as achievementsArray requires.
    for (int id = 0; id < Constants_quilmar::ACHIEVEMENTS_NUMBER; ++id) {
        // Without the constants table, each threshold falls back to 1.
        const int threshold = context.constants ? context.constants->getThreshHoldValue(id) : 1;
        const int value = id < 10 ? oldSave.getInt("achievementsValue_" + std::to_string(id), 0) : 0;
        achievementsArray.emplace_back(id, threshold, value, false);
    }

    // 8. Statistics of this version.
    eatenFish = 0;
    coinsCollected = 0;
    coinsEarnedSinceBegining = 0;
    goldenTilesHit = 0;
    previousWeek = 0;
    currentfaction = 0;
    currentFactionScore = 0;
    versionNumber = context.appVersion;

    // 9. The default look.
    InitOldCatavar();
}

void PlayerInfo::InitOldCatavar() {
    const CustomisationSO* catalogue = DataContext::current().catalogue;
    if (!catalogue) {
        engine::Log::error("no catalogue: the default look cannot be put on");
        return;
    }
    // Writes through the reference only when the item exists, so one missing name does not stop
    // the other parts from being set.
    auto idOf = [&](Constants_quilmar::ITEM_TYPE kind, const char* name, std::int32_t& index) {
        if (const CustomisationSO::CommonItemClass* item = catalogue->getItem(kind, name))
            index = item->id;
        else
            engine::Log::error("the catalogue has no " + std::string(Constants_quilmar::toString(kind)) +
                               ": the default look keeps its present one (" + name + ")");
    };
    // The lookup is by kind and name together, and what is stored is the item's catalogue id, the
    // value IsTheItemSelected compares. The animation index is not part of this look and keeps its
    // value.
    idOf(Constants_quilmar::Cats, "zarnikel_classic", catCustoIndex);
    idOf(Constants_quilmar::Hats, "painter_classic", hatCustoIndex);
    idOf(Constants_quilmar::Collars, "collar_black", collarCustoIndex);
    idOf(Constants_quilmar::Boxes, "paper_craft", boxCustoIndex);
    idOf(Constants_quilmar::Themes, "default", themeIndex);
    idOf(Constants_quilmar::Glasses, "empty", glassesCustoIndex);
}
