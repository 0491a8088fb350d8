// The chest table: the weighted draw, the look-ups by name and by record,
// the drop-rate text, and what the table's loading refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cat/InfoButton.h"
#include "data/BuiltInContent.h"
#include "data/ChestSO.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "support/ScriptedRandom.h"

using Constants_quilmar::COINS;
using Constants_quilmar::COMMON;
using Constants_quilmar::EPIC;
using Constants_quilmar::RARE;
using zarnikel::testing::ScriptedRandom;

namespace {

ChestSO::dropClass drop(const std::string& name, std::vector<ChestSO::RarityPercent> weights) {
    return {name, std::move(weights)};
}

std::string chestsJson(const std::string& drops, const std::string& chests) {
    return R"({"drops": [)" + drops + R"(], "chests": [)" + chests + "]}";
}

}  // namespace

TEST(ChestTable, TheDrawTakesTheFirstWeightWhoseRunningTotalReachesR) {
    struct Case {
        std::vector<ChestSO::RarityPercent> weights;
        std::uint32_t offset;  // r = 1 + offset
        Constants_quilmar::RARITY expected;
    };
    // With 70 and 30, r = 70 still reaches the first total, while 71 needs the second total of
    // 100. Because r starts at 1, leading zero weights are passed over: their total stays 0, and r
    // = 1 goes on to EPIC. An r of 0 would stop at them.
    const Case cases[] = {
        {{{COMMON, 70}, {RARE, 30}}, 69, COMMON},
        {{{COMMON, 70}, {RARE, 30}}, 70, RARE},
        {{{COMMON, 70}, {RARE, 30}}, 99, RARE},
        {{{COMMON, 0}, {RARE, 0}, {EPIC, 5}}, 0, EPIC},
        {{{COMMON, 5}}, 4, COMMON},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.offset(c.offset);
        EXPECT_EQ(ChestSO::getRarity(drop("d", c.weights), random), c.expected) << "r = " << c.offset + 1;
        // A draw must use up exactly the scripted number, so later draws from the same source do
        // not shift.
        EXPECT_TRUE(random.scriptUsedUp());
    }
}

TEST(ChestTable, AZeroWeightIsNeverDrawnAndEqualWeightsComeOutAlike) {
    // A fixed seed repeats the same draws in each run, so the counts below cannot fail by chance.
    engine::SeededRandom random(5);
    std::map<Constants_quilmar::RARITY, int> drawn;
    const auto record = drop("d", {{COMMON, 1}, {RARE, 0}, {EPIC, 1}});
    for (int i = 0; i < 10000; ++i) ++drawn[*ChestSO::getRarity(record, random)];
    EXPECT_EQ(drawn[RARE], 0);
    // For 10000 draws at one half the standard deviation is 50, so 300 leaves six of them.
    EXPECT_NEAR(drawn[COMMON], 5000, 300);
    EXPECT_NEAR(drawn[EPIC], 5000, 300);
}

TEST(ChestTable, ARecordWithoutWeightsDrawsNothingAndTheChestKeepsItsOtherDraws) {
    ChestSO table;
    table.listOfDrops = {drop("good", {{COINS, 1}}), drop("empty", {}), drop("zero", {{COMMON, 0}})};
    // The good record stands between the two that draw nothing, so the test covers a failed draw
    // both before and after it.
    table.listOfChests = {{"c", {"empty", "good", "zero"}, "", ""}};
    engine::SeededRandom random(1);
    engine::LogCapture log;
    EXPECT_EQ(ChestSO::getRarity(table.listOfDrops[1], random), std::nullopt);
    // A failed draw leaves no gap: three drop elements give a list of one, so its positions no
    // longer match those of the elements.
    EXPECT_EQ(table.getRarities(table.listOfChests[0], random), std::vector<Constants_quilmar::RARITY>{COINS});
    EXPECT_TRUE(log.contains("empty"));
    EXPECT_TRUE(log.contains("zero"));
}

TEST(ChestTable, NamesMatchExactlyOrFallBackToTheFirstRecordAndARecordIsFoundByIdentity) {
    ChestSO table;
    table.listOfDrops = {drop("first", {{COMMON, 1}}), drop("drop_a", {{RARE, 1}})};
    table.listOfChests = {{"a", {"drop_a"}, "", ""}, {"b", {"Drop_A"}, "", ""}};
    EXPECT_EQ(table.getDropClass("drop_a"), &table.listOfDrops[1]);
    EXPECT_EQ(table.getDropClass("Drop_A"), &table.listOfDrops[0]) << "case counts";
    EXPECT_EQ(table.getDropClass("nothing"), &table.listOfDrops[0]);
    // The second chest's name differs in case, so it falls back to the first record and draws
    // COMMON; an exact match would have given RARE.
    EXPECT_EQ(table.getRarities(table.listOfChests[1]), std::vector<Constants_quilmar::RARITY>{COMMON});
    EXPECT_EQ(table.getChestId(table.listOfChests[1]), 1);
    // Equal in content but at another address, so the table does not know it. Code that needs a
    // chest's type must hold a reference into the list.
    const ChestSO::ChestClass copy = table.listOfChests[0];
    EXPECT_EQ(table.getChestId(copy), -1);
    // Type 2 is one past the end of two chests; it gives null, as a negative type does.
    EXPECT_EQ(table.chestOfType(2), nullptr);
    EXPECT_EQ(table.chestOfType(-1), nullptr);
}

TEST(ChestTable, TheDropRateTextListsEachRecordsWeightsAndStopsAtAnUnknownName) {
    ChestSO table;
    table.listOfDrops = {drop("a", {{COMMON, 70}, {RARE, 30}}), drop("b", {{COINS, 100}})};
    EXPECT_EQ(InfoButton::dropRateText(table, {"c", {"a", "b"}, "", ""}),
              "70% of COMMON\n30% of RARE\nand \n100% of COINS\n");
    engine::LogCapture log;
    // Unlike getDropClass, the text does not fall back to the first record. One unknown name gives
    // no text at all, even though the lines for "a" could be written.
    EXPECT_EQ(InfoButton::dropRateText(table, {"c", {"a", "missing"}, "", ""}), std::nullopt);
    EXPECT_TRUE(log.contains("missing"));
}

TEST(ChestTable, LoadingLeavesOutRecordsThatCannotBeDrawnFromAndKeepsTheRest) {
    const std::string good = R"({"name": "good", "rarityPercent": [{"rarity": "COMMON", "percent": 3}]})";
    const std::string empty = R"({"name": "empty", "rarityPercent": []})";
    const std::string zero = R"({"name": "zero", "rarityPercent": [{"rarity": "RARE", "percent": 0}]})";
    // The weights add up to 3, so a check on the sum alone would accept this record; it has to be
    // refused for the -2 itself.
    const std::string negative =
        R"({"name": "negative", "rarityPercent": [{"rarity": "RARE", "percent": 5}, {"rarity": "EPIC", "percent": -2}]})";
    const std::string chest = R"({"name": "wood", "dropElement": ["empty", "good", "zero"], "openSprite": "o", "closeSprite": "c"})";
    engine::LogCapture log;
    std::string error;
    const auto table = BuiltInContent::readChests(chestsJson(good + "," + empty + "," + zero + "," + negative, chest), error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->listOfDrops.size(), 1u);
    EXPECT_EQ(table->listOfDrops[0].name, "good");
    ASSERT_EQ(table->listOfChests.size(), 1u);
    // The names of refused records are taken out of the chest as well. If they stayed, the
    // fallback by name would draw from the first record in their place.
    EXPECT_EQ(table->listOfChests[0].dropElement, std::vector<std::string>{"good"});
    // The table holds a single chest, type 0, so the log is also expected to mention type 1.
    for (const char* refused : {"'empty'", "'zero'", "'negative'", "type 1"}) EXPECT_TRUE(log.contains(refused)) << refused;

    // With no usable record left the whole load fails and the reason goes into error, instead of
    // returning a table whose chests draw nothing.
    EXPECT_FALSE(BuiltInContent::readChests(chestsJson(empty, chest), error)) << "nothing left to draw from";
    EXPECT_NE(error.find("no drop record"), std::string::npos) << error;
}

TEST(ChestTable, TheBuiltInTableHasEveryChestTheGameHandsOutWithItsPictures) {
    const std::filesystem::path assets = ZARNIKEL_ASSETS_DIR;
    const std::optional<std::string> text = BuiltInContent::readFile(assets / BuiltInContent::CHESTS);
    ASSERT_TRUE(text);
    engine::LogCapture log;
    std::string error;
    const auto table = BuiltInContent::readChests(*text, error);
    ASSERT_TRUE(table) << error;
    // Only messages at error level count here; a lesser one would not fail the test.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    for (int type : ChestSO::GIVEN_TYPES) {
        const ChestSO::ChestClass* chest = table->chestOfType(type);
        ASSERT_NE(chest, nullptr) << type;
        EXPECT_FALSE(chest->dropElement.empty()) << chest->name;
        for (const std::string& picture : {chest->openSprite, chest->closeSprite})
            EXPECT_TRUE(std::filesystem::exists(assets / "sprites" / (picture + ".png"))) << picture;
    }
    // A chest's type is its index in this list, so the list may not be longer than the number of
    // types.
    EXPECT_LE(table->listOfChests.size(), static_cast<std::size_t>(ChestSO::CHEST_TYPES));
}
