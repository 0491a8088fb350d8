/*
 * Checks the content that ships with the game, and the reader that loads it, against the rules the
 * rest of the game depends on. Most tests share a fixture that loads the repository's assets
 * through the content manager and then walk its databases, catalogue, seasons and chests. Tests
 * that need settings or a profile put the settings into the recorded context first and build the
 * profile after them. The last tests leave the shipped files aside and feed the reader broken text
 * or an empty folder, to see that it gives a reason and usable empty databases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <array>
#include <cmath>
#include <cstdio>

#include "board/CluePlate.h"
#include "data/BuiltInContent.h"
#include "data/ContentManager.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "madness/NonogramSolver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

using C = Constants_quilmar;

namespace {

// The game's content manager over the repository's assets.
struct ShippedContent : testing::Test {
    // Members are destroyed in reverse order, so the context declared first outlives the scene and
    // the content manager in it.
    RecordingDataContext recorded;
    engine::Scene scene;
    // The capture is in place before the constructor body loads the assets, so loading errors can
    // be counted afterwards.
    engine::LogCapture log;
    ContentManager* content = nullptr;

    ShippedContent() { content = &scene.createObject("content").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR); }

    // The pointers are borrowed from the content manager and are valid as long as it is. The
    // weekly database ships without paintings, so loops over its levels simply do nothing.
    std::vector<PaintingsSO*> databases() const {
        return {content->defaultBasicPaintingSO.get(), content->defaultYearsPaintingSO.get(),
                content->defaultFrescoPaintingSO.get(), content->defaultBrimselPaintingSO.get(),
                content->defaultStoryPaintingSO.get()};
    }
    bool hasText(const std::string& key) const { return content->defaultTextDataSO->find(key) != nullptr; }
};

}  // namespace

TEST_F(ShippedContent, EveryBuiltInLevelHasExactlyOneSolution) {
    // The count keeps the test from passing on empty databases, where the loops would check
    // nothing.
    int levels = 0;
    for (PaintingsSO* database : databases())
        for (const PaintingStructClass& painting : database->listOfPainting)
            for (const LevelStructClass& level : painting.levelsStruct) {
                SCOPED_TRACE(testing::Message() << C::toString(database->paintingGroup) << " painting " << painting.id
                                                << " level " << level.id);
                // The solver gets the palette size as the number of colours. A result of 0 would
                // be a level nobody can finish, and 2 or more would leave the player guessing.
                EXPECT_EQ(NonogramSolver::countLevelSolutions(level.slots, level.numberOfColumns,
                                                              static_cast<int>(level.colors.size())),
                          1);
                ++levels;
            }
    // At least 54 levels have to have been solved.
    EXPECT_GE(levels, 20 + 18 + 10 + 6);
}

namespace {

// CIE76: the distance of two sRGB colours in CIE L*a*b* (D65 white).
double deltaE76(engine::Color first, engine::Color second) {
    auto lab = [](engine::Color c) {
        // Undoes the sRGB transfer curve, because the matrix below is only valid for linear light.
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
        // Dividing x and z by the white point makes white come out as about 1, 1, 1, so that greys
        // get a and b near 0.
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        // The straight line near zero replaces the cube root where it is too steep. Black gives 16
        // / 116, which makes its lightness exactly 0.
        auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto a = lab(first), b = lab(second);
    // The plain Euclidean distance over lightness and the two colour axes.
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The text only serves failure messages. The buffer fits a hash sign, six digits and the
// terminator, which holds for channels from 0 to 1.
std::string hex(engine::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// Two palette colours a player can tell apart, and each one's clue digits
// readable on the clue plate.
void expectDistinct(const std::vector<engine::Color>& palette) {
    // One threshold serves both checks. Colours closer than this count as the same to a player.
    constexpr double JUST_TELLABLE = 10;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_GE(deltaE76(palette[i], CLUE_PLATE), JUST_TELLABLE) << hex(palette[i]) << " on the plate";
        // Starting at i + 1 compares each pair once and no colour with itself: four colours make
        // six pairs.
        for (std::size_t j = i + 1; j < palette.size(); ++j)
            EXPECT_GE(deltaE76(palette[i], palette[j]), JUST_TELLABLE) << hex(palette[i]) << " and " << hex(palette[j]);
    }
}

}  // namespace

// Checks the measure itself, since the palette tests mean nothing if it is off: the two ends of
// the grey scale, a pair that has to fall under the threshold, and a strongly coloured pair.
TEST(PaletteDistance, TheMeasureTellsNearWhitesFromDistinctColours) {
    EXPECT_NEAR(deltaE76({1, 1, 1}, {0, 0, 0}), 100, 0.01);
    // The channels differ by only 7, 4 and 1 steps of 255, so expectDistinct would reject these
    // two in one palette.
    EXPECT_LT(deltaE76({0xF6 / 255.f, 0xFA / 255.f, 0xFD / 255.f}, {0xFD / 255.f, 0xFE / 255.f, 0xFE / 255.f}), 10);
    EXPECT_NEAR(deltaE76({1, 0, 0}, {0, 0, 1}), 176.3, 0.5);
}

TEST_F(ShippedContent, EveryPaletteHoldsColoursAPlayerCanTellApart) {
    for (PaintingsSO* database : databases())
        for (const PaintingStructClass& painting : database->listOfPainting)
            for (const LevelStructClass& level : painting.levelsStruct) {
                SCOPED_TRACE(testing::Message() << C::toString(database->paintingGroup) << " painting " << painting.id
                                                << " level " << level.id);
                expectDistinct(level.colors);
            }
    // An empty season list would let the loop below pass without checking anything.
    ASSERT_FALSE(content->seasonSO.listOfSeasons.empty());
    for (const auto& season : content->seasonSO.listOfSeasons) {
        SCOPED_TRACE(SeasonsSO::toString(season.season));
        // Levels coloured from a season draw on these colours, so they are held to the same
        // distance as a fixed palette.
        expectDistinct(season.randomColors);
    }
}

TEST_F(ShippedContent, ThePaintingDatabasesHaveTheirShapes) {
    // The fixture has already loaded the assets, so any file that was refused shows up here.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // Each pair is lines first, then columns: {10, 5} is ten lines of five cells.
    const std::set<std::pair<int, int>> sizes = {{5, 5}, {10, 5}, {10, 10}, {15, 10}};
    for (PaintingsSO* database : databases()) {
        SCOPED_TRACE(C::toString(database->paintingGroup));
        EXPECT_GT(database->numberOfPaintingPerGallery, 0);
        for (std::size_t p = 0; p < database->listOfPainting.size(); ++p) {
            const PaintingStructClass& painting = database->listOfPainting[p];
            // Ids run from 1 without gaps and in list order, so the painting with a given id sits
            // at index id - 1.
            EXPECT_EQ(painting.id, static_cast<int>(p) + 1);
            for (const LevelStructClass& level : painting.levelsStruct) {
                // Slots are one flat list, so the lines follow from the width: 50 slots in 5
                // columns are 10 lines.
                const int lines = static_cast<int>(level.slots.size()) / level.numberOfColumns;
                EXPECT_TRUE(sizes.contains({lines, level.numberOfColumns})) << lines << "x" << level.numberOfColumns;
                EXPECT_GE(level.colors.size(), 2u);
                EXPECT_LE(level.colors.size(), 4u);
            }
        }
    }
    const PaintingsSO& basic = *content->defaultBasicPaintingSO;
    EXPECT_EQ(basic.paintingGroup, C::BASIC_PAINTING);
    ASSERT_GE(basic.GetNumberOfPainting(), basic.numberOfPaintingPerGallery) << "at least one whole gallery";
    for (const PaintingStructClass& painting : basic.listOfPainting) {
        // This has to be fatal, because the next line reads the first level.
        ASSERT_EQ(painting.levelsStruct.size(), 1u);
        EXPECT_EQ(painting.levelsStruct[0].id, painting.id) << "a basic level has the id of its painting";
    }
    for (const PaintingStructClass& painting : content->defaultYearsPaintingSO->listOfPainting) {
        EXPECT_EQ(painting.levelsStruct.size(), 9u);
        EXPECT_EQ(painting.numberOfColumn, 3);
        // Level ids run on across the paintings, nine to each: painting 3 starts at 9 * 2 + 1 =
        // 19.
        EXPECT_EQ(painting.levelsStruct.front().id, 9 * (painting.id - 1) + 1);
    }
    for (const PaintingStructClass& painting : content->defaultFrescoPaintingSO->listOfPainting) {
        EXPECT_LE(painting.levelsStruct.size(), 40u);
        EXPECT_EQ(painting.numberOfColumn, 10);
        // Each fresco reserves 40 ids even when it has fewer levels, so painting 2 starts at 41
        // whatever the length of painting 1.
        EXPECT_EQ(painting.levelsStruct.front().id, 40 * (painting.id - 1) + 1);
    }
    EXPECT_EQ(content->defaultBrimselPaintingSO->GetNumberOfPainting(), 0) << "the weekly painting is downloaded";
    EXPECT_GT(content->defaultStoryPaintingSO->GetNumberOfPainting(), 0);
}

// Builds the keys from the content itself wherever they depend on it, so a new painting, item,
// season or chest without its text fails here. All keys are gathered first and looked up in one
// loop.
TEST_F(ShippedContent, EveryTextKeyTheGameUsesIsInAllSixLanguages) {
    std::vector<std::string> keys = {"tuto_old_player_1", "tuto_old_player_2", "first_new_level", "new_level",
                                     "gallery_finished", "difficulty_finished", "fresco_finished", "year_finished",
                                     "brimsel_over", "day_label", "hour_label", "minute_label", "second_label",
                                     "synchro_ok", "error_connection", "error_connection_brimsel"};
    for (int step = 1; step <= 7; ++step) keys.push_back("tuto" + std::to_string(step));
    for (int id = 1; id <= C::ACHIEVEMENTS_NUMBER; ++id) {
        keys.push_back("Achievements_title_" + std::to_string(id));
        keys.push_back("Achievements_description_" + std::to_string(id));
    }
    // Basic titles count from 0, so painting 1 reads the key ending in _0. The year, fresco and
    // story titles below count from 1.
    for (const PaintingStructClass& painting : content->defaultBasicPaintingSO->listOfPainting)
        keys.push_back(content->defaultBasicPaintingSO->textKey + "_" + std::to_string(painting.id - 1));
    for (int n = 1; n <= content->defaultYearsPaintingSO->GetNumberOfPainting(); ++n)
        keys.push_back("years_painting_title_1_" + std::to_string(n));
    for (int id = 1; id <= content->defaultFrescoPaintingSO->GetNumberOfPainting(); ++id)
        keys.push_back("fresco_title_" + std::to_string(id));
    for (int id = 1; id <= content->defaultStoryPaintingSO->GetNumberOfPainting(); ++id)
        keys.push_back("story_title_" + std::to_string(id));
    // Difficulties are counted from 0 in the loop but from 1 in the keys, so a database with three
    // of them needs _1, _2 and _3.
    for (PaintingsSO* database : databases())
        for (int difficulty = 0; difficulty < database->numberOfDifficulties; ++difficulty)
            keys.push_back(database->groupDifficultyTextKey + "_" + std::to_string(difficulty + 1));
    keys.push_back(content->defaultYearsPaintingSO->galleryTextKey + "_1");
    const CustomisationSO& catalogue = content->customisationSO;
    // The parameter is generic because the catalogue's lists hold different item types. All they
    // need here is a name, which doubles as the text key.
    auto names = [&keys](const auto& list) {
        for (const auto& item : list) keys.push_back(item.name);
    };
    names(catalogue.listOfCats), names(catalogue.listOfHats), names(catalogue.listOfCollars);
    names(catalogue.listOfAnimations), names(catalogue.listOfCoins), names(catalogue.listOfMagicBrushes);
    names(catalogue.listOfFood), names(catalogue.listOfThemes), names(catalogue.listOfBoxes);
    names(catalogue.listOfGlasses), names(catalogue.listOfTickets);
    for (const auto& season : content->seasonSO.listOfSeasons) keys.push_back("season_" + std::string(SeasonsSO::toString(season.season)));
    for (const auto& chest : content->chestSO.listOfChests) keys.push_back(chest.name);

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const LanguageStructClass* row = content->defaultTextDataSO->find(key);
        // A missing row ends the test at once, since the languages are read through this pointer.
        // The trace above names the key.
        ASSERT_NE(row, nullptr);
        // Walking the addresses of the six fields puts every language under the same check.
        for (const std::string* text : {&row->Fr, &row->En, &row->Sp, &row->Ge, &row->Du, &row->No})
            EXPECT_FALSE(text->empty());
    }
    // Story texts are checked row by row and not by key, so each row in the story database has to
    // be complete.
    for (const LanguageStructClass& row : content->defaultStoryTextDataSO->listOfLanguageStruct)
        EXPECT_FALSE(row.Fr.empty() || row.En.empty() || row.Sp.empty() || row.Ge.empty() || row.Du.empty() ||
                     row.No.empty())
            << row.Name;
    // The lookup goes through the language manager, and only the French text is checked for the
    // placeholder.
    EXPECT_NE(LanguageManager::lookUp(content->defaultTextDataSO.get(), LanguageManager::FR, "new_level").find('@'),
              std::string::npos)
        << "the level number goes where the @ is";
}

TEST_F(ShippedContent, TheCatalogueThemesSeasonsAndChestsHoldTogether) {
    const CustomisationSO& catalogue = content->customisationSO;
    // The looks a profile starts with and the first version's save maps to.
    EXPECT_NE(catalogue.getItem(C::Cats, "zarnikel_classic")->name, "");
    // Each look has to exist under its kind with this exact id and count as owned. The name is
    // compared as well, so a different item returned in its place would not pass.
    for (auto [kind, name, id] : {std::tuple{C::Cats, "zarnikel_classic", 1}, std::tuple{C::Hats, "painter_classic", 1},
                                  std::tuple{C::Collars, "collar_black", 1}, std::tuple{C::Boxes, "paper_craft", 0},
                                  std::tuple{C::Themes, "default", 0}, std::tuple{C::Glasses, "empty", 0}}) {
        SCOPED_TRACE(name);
        const auto* item = catalogue.getItem(kind, name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, name);
        EXPECT_EQ(item->id, id);
        EXPECT_EQ(item->rarity, C::OWNED);
    }
    // Without a kind the lookup goes by name alone, and the type of the found item tells which
    // list it came from.
    ASSERT_NE(catalogue.getItem("dunce_cap"), nullptr);
    EXPECT_EQ(catalogue.getItem("dunce_cap")->type, C::Hats);
    EXPECT_EQ(catalogue.getItem("coins_small"), nullptr) << "coins are not looked up by name";
    EXPECT_FALSE(catalogue.listOfTickets.empty());
    // Food ids have to stay below the number of food slots in a profile.
    for (const auto& food : catalogue.listOfFood) EXPECT_LT(food.id, PlayerInfo::FOOD_SLOTS);

    // Comparing the names catches an answer that is some other theme. With the equal sizes below,
    // the theme list holds no theme that the catalogue does not offer.
    for (const auto& theme : catalogue.listOfThemes) EXPECT_EQ(content->themesSO.getThemeStruct(theme.name).name, theme.name);
    EXPECT_EQ(content->themesSO.listOfThemes.size(), catalogue.listOfThemes.size());

    ASSERT_EQ(content->constantsDataSO.achievementRewards.size(), static_cast<std::size_t>(C::ACHIEVEMENTS_NUMBER));
    for (const auto& reward : content->constantsDataSO.achievementRewards) {
        SCOPED_TRACE(reward.rewardName);
        EXPECT_GE(reward.threshHoldValue, 1);
        // A reward may come without a named item, and then there is nothing to look up in the
        // catalogue.
        if (reward.rewardName.empty()) continue;
        // The lookup is limited to the reward's own kind, so a hat's name given under cats would
        // be reported.
        const auto* item = catalogue.getItem(reward.rewardType, reward.rewardName);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, reward.rewardName) << "of the reward's kind";
    }
    EXPECT_GT(content->constantsDataSO.xpLevel1, 0);
    EXPECT_FALSE(content->constantsDataSO.xpBasicLevels.empty());

    EXPECT_EQ(content->seasonSO.listOfSeasons.size(), 4u);
    EXPECT_EQ(content->seasonSO.geSeasonStruct("Pirate")->bonusName, SeasonsSO::fish);
    // An unknown season name yields the beta season and not null.
    EXPECT_EQ(content->seasonSO.geSeasonStruct("nothing")->season, SeasonsSO::beta);
    for (const auto& season : content->seasonSO.listOfSeasons) EXPECT_GE(season.randomColors.size(), 2u);
    ASSERT_GE(content->chestSO.listOfChests.size(), 3u) << "chest types 0, 1 and 2 are given by the game";
    for (const auto& drop : content->chestSO.listOfDrops) {
        int total = 0;
        // The shares of a drop are percentages of one draw, so they have to add up to exactly 100.
        for (const auto& share : drop.rarityPercent) total += share.percent;
        EXPECT_EQ(total, 100) << drop.name;
    }
}

// A new player offline: the basic gallery, then the fresco it opens, every
// level won slowly (one star), each win paid as the level's victory pays it.
// That is enough for level 5, which opens the years and weekly galleries.
TEST_F(ShippedContent, TheOfflineGalleriesTakeANewPlayerToTheLevelThatOpensTheOthers) {
    // The settings are put into the context before the profile is built, because the profile takes
    // no arguments and its level records have to match the settings' databases.
    LocalInfo settings;
    recorded.context.localInfo = &settings;
    // Text lookups answer with the key itself, so no language has to be loaded for the run.
    recorded.context.events.getString = [](const std::string& key) { return key; };
    recorded.context.events.getStringWithParameter = [](const std::string& key, const std::string&) { return key; };
    PlayerInfo profile;
    recorded.context.profile = &profile;
    constexpr int kSlow = 3600;
    std::int64_t experience = 0;
    // The order follows the player: the whole basic gallery is finished before the fresco begins.
    for (PaintingsSO* database : {settings.basicPaintingSo.get(), settings.frescoPaintingSo.get()}) {
        ASSERT_TRUE(database);
        for (const PaintingStructClass& painting : database->listOfPainting)
            for (const LevelStructClass& level : painting.levelsStruct) {
                database->SetLevelFinished(level.id, kSlow);
                experience += database->getXp(painting, false);
            }
        // Every level has to be counted as done even at one star, because slow wins must not hold
        // up the next gallery.
        EXPECT_EQ(database->GetNumberOfLevelDone(), database->GetNumberOfLevel()) << "the next gallery opens";
    }
    // The experience of all wins is handed over in a single call, so addSardines has to carry the
    // level up as far as the sum reaches.
    profile.addSardines(static_cast<int>(experience));
    EXPECT_GE(profile.level, 5) << experience << " experience";
}

TEST_F(ShippedContent, TheSettingsAndTheProfileStartFromTheBuiltInContent) {
    LocalInfo settings;
    recorded.context.localInfo = &settings;
    // The pointers are compared, not the contents: fresh settings share the manager's databases
    // instead of holding copies.
    EXPECT_EQ(settings.basicPaintingSo, content->defaultBasicPaintingSO);
    EXPECT_EQ(settings.textDataBaseSO, content->defaultTextDataSO);
    PlayerInfo profile;
    recorded.context.profile = &profile;
    // There is one record for each painting group. The code below uses index 0 for the basic group
    // and 3 for the weekly one.
    ASSERT_EQ(profile.paintingsData.size(), 5u);
    EXPECT_EQ(profile.paintingsData[0].timePerLevel.size(), static_cast<std::size_t>(content->defaultBasicPaintingSO->GetNumberOfLevel()));
    EXPECT_EQ(ContentManager::instance, content);
    EXPECT_EQ(recorded.context.constants, &content->constantsDataSO);

    struct Case {
        C::PAINTING_GROUP group;
        PaintingsSO* database;
    };
    // The last case casts 9, which none of the groups before it uses, to the enum and expects the
    // years database as the fallback.
    for (Case c : {Case{C::BASIC_PAINTING, settings.basicPaintingSo.get()}, Case{C::YEARS_PAINTING, settings.yearsPaintingSo.get()},
                   Case{C::FRESCO_PAINTING, settings.frescoPaintingSo.get()}, Case{C::BRIMSEL_PAINTING, settings.brimselPaintingSo.get()},
                   Case{C::STORY_PAINTING, settings.storyPaintingSo.get()}, Case{static_cast<C::PAINTING_GROUP>(9), settings.yearsPaintingSo.get()}})
        EXPECT_EQ(content->getPaintingSO(c.group), c.database) << c.group;

    // Deleting the save clears the times and keeps the done flags: galleries stay open, stars drop.
    recorded.context.events.getString = [](const std::string& key) { return key; };
    // Level indexes start at 0 here, so this is level 1 with a time of 30, good for three stars.
    profile.paintingsData[0].SetLevelTime(0, 30);
    profile.paintingsData[0].SetDonePainting(0, true, true);
    // The shipped weekly database is empty, so its record is given its size before a time can be
    // set in it.
    profile.paintingsData[3].Init(9, 1);
    profile.paintingsData[3].SetLevelTime(0, 30);
    // The star count is brought up to date from the profile's times here, before it is read.
    settings.basicPaintingSo->UpdatePaintingDoneAndStarsNumber();
    EXPECT_EQ(settings.basicPaintingSo->NumberOfStars(), 3);
    const int saves = recorded.saves;
    content->resetAllLevels();
    // A time of -1 stands for a level with no time, while 0 would be a time.
    EXPECT_EQ(profile.paintingsData[0].GetLevelTime(0), -1);
    EXPECT_TRUE(profile.paintingsData[0].HasDonePaintingOnce(0));
    // No update is called between the reset and this check, so the reset has to refresh the star
    // count itself.
    EXPECT_EQ(settings.basicPaintingSo->NumberOfStars(), 0);
    EXPECT_EQ(profile.paintingsData[3].GetLevelTime(0), 30) << "the weekly group is not reset";
    // The whole reset is saved once, not once for each group.
    EXPECT_EQ(recorded.saves, saves + 1);
}

// The helper lambdas build a small valid database, and each case spoils one thing in it. The
// reader has to return nothing and name that thing in the error text.
TEST(BuiltInAssets, BrokenFilesAreRefusedWithTheReason) {
    // The three marked places are filled in by the painting lambda below.
    const std::string level = R"({"id": %ID%, "background": "#FFFFFF", "palette": %PALETTE%, "rows": %ROWS%})";
    auto database = [&](std::string paintings, std::string group = "BASIC_PAINTING") {
        return R"({"paintingGroup": ")" + group + R"(", "numberOfPaintingPerGallery": 2, "paintings": [)" + paintings + "]}";
    };
    // The defaults make a valid level of two rows, two columns and two colours, so a case passes
    // only the part it wants to break.
    auto painting = [&](int id, int levelId, std::string palette = R"(["#FFFFFF", "#000000"])",
                        std::string rows = R"(["01", "10"])") {
        std::string text = level;
        // The counts 4, 9 and 6 are the lengths of the placeholders and have to change along with
        // them, or parts of a placeholder would stay in the JSON.
        text.replace(text.find("%ID%"), 4, std::to_string(levelId));
        text.replace(text.find("%PALETTE%"), 9, palette);
        text.replace(text.find("%ROWS%"), 6, rows);
        return R"({"id": )" + std::to_string(id) + R"(, "levels": [)" + text + "]}";
    };
    std::string error;
    // The intact form has to be accepted first, or the refusals below would prove nothing. The
    // paintings are given as 2, 1, so their order in the file is free as long as the ids have no
    // gap.
    ASSERT_TRUE(BuiltInContent::readPaintings(database(painting(2, 2) + "," + painting(1, 1)), error)) << error;

    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The reasons are fragments of the messages. In the palette case the digit 2 is refused
    // because two colours allow only 0 and 1, and in the ragged case the rows are two cells and
    // one cell long.
    const Case cases[] = {
        {"not JSON", "{\"paintings\": [", "not JSON"},
        {"unknown group", database(painting(1, 1), "WALL_PAINTING"), "names no painting group"},
        {"a gap in the ids", database(painting(1, 1) + "," + painting(3, 3)), "without gaps"},
        {"a level id twice", database(painting(1, 1) + "," + painting(2, 1)), "used twice"},
        {"five colours", database(painting(1, 1, R"(["#FFFFFF","#000000","#111111","#222222","#333333"])")), "1 to 4"},
        {"a digit past the palette", database(painting(1, 1, R"(["#FFFFFF", "#000000"])", R"(["02", "10"])")), "not a palette index"},
        {"ragged rows", database(painting(1, 1, R"(["#FFFFFF", "#000000"])", R"(["01", "1"])")), "different lengths"},
        {"a bad colour", database(painting(1, 1, R"(["white", "#000000"])")), "not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the text keeps the reason of the previous case from satisfying the search
        // below.
        error.clear();
        EXPECT_FALSE(BuiltInContent::readPaintings(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    error.clear();
    // Names are unique across the whole catalogue: a hat and a cat may not share one, even with
    // different ids.
    EXPECT_FALSE(BuiltInContent::readCatalogue(R"({"hats": [{"name": "a", "id": 1}], "cats": [{"name": "a", "id": 2}]})", error));
    EXPECT_NE(error.find("used twice"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(BuiltInContent::readCatalogue(R"({"food": [{"name": "fish", "id": 9}]})", error));
    error.clear();
    // A chest may only name drop elements that exist, and this file defines none.
    EXPECT_FALSE(BuiltInContent::readChests(R"({"chests": [{"name": "c", "dropElement": ["nothing"]}]})", error));
    // With eight digits the alpha comes last: FF is red, 80 green, 00 blue, and the final 80 gives
    // an alpha of 128 / 255.
    EXPECT_EQ(BuiltInContent::parseColor("#FF800080"), engine::Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_FALSE(BuiltInContent::parseColor("#GG0000"));
}

// Loading from an empty folder is reported in the log and does not stop the manager from being
// created, so the game has objects to work with in place of null pointers.
TEST(BuiltInAssets, AMissingFolderStillGivesEmptyDatabasesOfTheirGroups) {
    TempFolder folder;
    RecordingDataContext recorded;
    // The capture has to exist before the manager is created, because the missing files are logged
    // while it loads.
    engine::LogCapture log;
    engine::Scene scene;
    auto& content = scene.createObject("content").addComponent<ContentManager>(folder.path());
    EXPECT_TRUE(log.contains("paintings/basic.json"));
    // The group is set although no file named it, so even an empty database can be told from the
    // others.
    EXPECT_EQ(content.defaultStoryPaintingSO->paintingGroup, C::STORY_PAINTING);
    EXPECT_EQ(content.defaultStoryPaintingSO->GetNumberOfPainting(), 0);
    // The text database exists but has no rows, and it has to be checked for null before its list
    // is read.
    ASSERT_NE(content.defaultTextDataSO, nullptr);
    EXPECT_TRUE(content.defaultTextDataSO->listOfLanguageStruct.empty());
}
