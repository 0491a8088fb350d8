/*
 * Drives a SaveManager on a test storage and checks the files it keeps beside the main save: level
 * codes, cat looks, the madness run, story progress and the heat map folder. The fixture starts
 * one manager, records what its hooks are told and reads the files back as raw text, so a call can
 * be judged both by its result and by what reached the disk. Entries come in through the manager's
 * own calls, or are planted directly when a damaged file is wanted. The tests cover matching of
 * whole names, refusal of separator characters, broken input and a write that dies half-way.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"
#include "platform/storage/ByteCodec.h"
#include "platform/storage/Crc32.h"
#include "support/SaveManagerHarness.h"

namespace {

using engine::BinaryFile;
using engine::LogCapture;
using Look = std::optional<std::vector<std::int32_t>>;

// The three vectors collect the hook calls in the order they came. They grow for the whole test,
// so a test that wants to judge one step alone clears them first.
struct SideFiles : testing::Test, SaveManagerHarness {
    SaveManager* saves = nullptr;
    std::vector<std::vector<std::string>> memoriesShown;
    std::vector<std::pair<Constants_quilmar::ITEM_TYPE, int>> dressed;
    std::vector<int> themes;

    // The hooks are set on the manager started here. A theme change that comes from a look must
    // ask to be saved, which is why the flag is checked inside the hook and only the id is
    // recorded.
    SideFiles() {
        saves = &start();
        saves->hooks.memoriesChanged = [this](const std::vector<std::string>& entries) { memoriesShown.push_back(entries); };
        saves->hooks.dressCat = [this](Constants_quilmar::ITEM_TYPE kind, int id) { dressed.emplace_back(kind, id); };
        saves->hooks.changeTheme = [this](int id, bool mustSave) {
            EXPECT_TRUE(mustSave);
            themes.push_back(id);
        };
    }

    // Reads the stored text itself and not the manager's tables, so comparisons also cover the
    // separators and the order of the entries.
    std::string levelCodes() const { return BinaryFile::readText(storage, SaveManager::LEVEL_CODES_FILE); }
    std::string catLooks() const { return BinaryFile::readText(storage, SaveManager::CAT_LOOKS_FILE); }
    void plantText(const char* file, const std::string& text) { BinaryFile::writeText(storage, file, text); }

    static CustomisationSO::CommonItemClass item(const std::string& name, int id, Constants_quilmar::RARITY rarity) {
        CustomisationSO::CommonItemClass entry;
        entry.name = name;
        entry.id = id;
        entry.rarity = rarity;
        return entry;
    }
};

}  // namespace

// --- Level codes.

TEST_F(SideFiles, LevelCodesAreKeptInOrderAndShownOnTheMadnessScreen) {
    EXPECT_EQ(saves->loadMemory(), std::vector<std::string>{""});  // no file: one empty entry
    EXPECT_TRUE(saves->saveMemory("A1B2", "first"));
    EXPECT_TRUE(saves->saveMemory("C3D4", "second"));
    EXPECT_EQ(levelCodes(), "A1B2:first;C3D4:second");
    // Two saves gave exactly two calls, so the loadMemory at the top did not report to the screen.
    ASSERT_EQ(memoriesShown.size(), 2u);
    EXPECT_EQ(memoriesShown.back(), (std::vector<std::string>{"A1B2:first", "C3D4:second"}));
    EXPECT_EQ(saves->loadMemory(), memoriesShown.back());

    // The alias plays no part in the check: a known code with a new alias is still refused, and
    // the stored alias stays.
    EXPECT_FALSE(saves->saveMemory("A1B2", "again"));  // the code is already kept
    EXPECT_EQ(levelCodes(), "A1B2:first;C3D4:second");
}

TEST_F(SideFiles, ACodeIsComparedWholeNotAsAPartOfAnotherEntry) {
    ASSERT_TRUE(saves->saveMemory("XYZ", "Bobby"));
    // A plain text search would find Bo inside XYZ:Bobby and XY inside XYZ and refuse both. The
    // part before the colon is compared as a whole, so both count as new.
    EXPECT_TRUE(saves->saveMemory("Bo", "short"));   // a part of a stored alias
    EXPECT_TRUE(saves->saveMemory("XY", "prefix"));  // a part of a stored code
    EXPECT_EQ(levelCodes(), "XYZ:Bobby;Bo:short;XY:prefix");

    // X starts both XYZ and XY but equals neither, so nothing may be removed.
    EXPECT_FALSE(saves->removeFromMemory("X"));
    EXPECT_TRUE(saves->removeFromMemory("XY"));
    EXPECT_EQ(levelCodes(), "XYZ:Bobby;Bo:short");
    // An entry can be removed by its code alone or, as here, by the full code:alias text that
    // loadMemory returns.
    EXPECT_TRUE(saves->removeFromMemory("Bo:short"));
    EXPECT_EQ(levelCodes(), "XYZ:Bobby");
}

TEST_F(SideFiles, RemovingTheOnlyLevelCodeLeavesAnEmptyFile) {
    ASSERT_TRUE(saves->saveMemory("A1", "one"));
    EXPECT_TRUE(saves->removeFromMemory("A1"));
    EXPECT_EQ(levelCodes(), "");
    // An emptied file loads like an absent one: as a list with one empty string, not as an empty
    // list. Code that walks the list must expect that entry.
    EXPECT_EQ(saves->loadMemory(), std::vector<std::string>{""});
    EXPECT_EQ(memoriesShown.back(), std::vector<std::string>{""});
    EXPECT_FALSE(saves->removeFromMemory("A1"));
}

TEST_F(SideFiles, CodesAndAliasesWithTheFileSeparatorsAreRefused) {
    ASSERT_TRUE(saves->saveMemory("A1", "kept"));
    LogCapture log;
    // The colon splits code from alias and the semicolon splits entries, so either one inside a
    // value would make the file read back differently. An empty code is refused as well. The first
    // element names the pair type for the braced ones after it.
    for (auto [code, alias] : {std::pair{"A:2", "x"}, {"A;2", "x"}, {"B3", "my;alias"}, {"B3", "a:b"}, {"", "x"}})
        EXPECT_FALSE(saves->saveMemory(code, alias)) << code << " " << alias;
    EXPECT_EQ(levelCodes(), "A1:kept");
    EXPECT_TRUE(log.contains("level code not saved"));
}

// --- Cat looks.

TEST_F(SideFiles, ALookSavedUnderAStoredAliasReplacesItAndGoesLast) {
    // An entry is six numbers joined by semicolons, a colon and the alias; underscores separate
    // entries. Saving Sunday again drops its old entry and appends the new one, so Party moves to
    // the front.
    ASSERT_TRUE(saves->saveCatMemory("0;1;1;1;0;0", "Sunday"));
    ASSERT_TRUE(saves->saveCatMemory("2;2;2;2;2;2", "Party"));
    ASSERT_TRUE(saves->saveCatMemory("3;3;3;3;3;3", "Sunday"));
    EXPECT_EQ(catLooks(), "2;2;2;2;2;2:Party_3;3;3;3;3;3:Sunday");
    EXPECT_EQ(saves->personnalCats.at("Sunday"), (Look{{3, 3, 3, 3, 3, 3}}));

    // The string lists box, collar, cat, hat, glasses and theme in that order. Only the first,
    // fifth and sixth are changed here; the 1s between them are what the fresh profile wears.
    saves->playerInfo.boxCustoIndex = 4;
    saves->playerInfo.glassesCustoIndex = 8;
    saves->playerInfo.themeIndex = 2;
    EXPECT_EQ(saves->changeCatIntoString(), "4;1;1;1;8;2");
    ASSERT_TRUE(saves->saveActualCat("Now"));
    EXPECT_EQ(saves->getCatNameFromCatString("4;1;1;1;8;2"), "Now");
    // The lookup needs the whole string: without the last number the same look has no name, and
    // the answer is an empty string.
    EXPECT_EQ(saves->getCatNameFromCatString("4;1;1;1;8"), "");
}

TEST_F(SideFiles, RemovingALookMatchesTheWholeAlias) {
    ASSERT_TRUE(saves->saveCatMemory("1;1;1;1;1;1", "Bobby"));
    ASSERT_TRUE(saves->saveCatMemory("2;2;2;2;2;2", "Bo"));
    ASSERT_TRUE(saves->saveCatMemory("3;3;3;3;3;3", "Bo2"));
    // Bo is also the start of Bobby and Bo2, and both must outlive its removal, in the file and in
    // the table.
    EXPECT_TRUE(saves->removeCatFromMemory("Bo"));
    EXPECT_EQ(catLooks(), "1;1;1;1;1;1:Bobby_3;3;3;3;3;3:Bo2");
    EXPECT_EQ(saves->personnalCats.count("Bo"), 0u);
    EXPECT_EQ(saves->personnalCats.count("Bobby"), 1u);
    EXPECT_FALSE(saves->removeCatFromMemory("Bob"));

    LogCapture log;
    // Underscore and colon are the separators of this file, so an alias holding one is refused and
    // the file keeps its text.
    EXPECT_FALSE(saves->saveCatMemory("1;1;1;1;1;1", "my_cat"));
    EXPECT_FALSE(saves->saveCatMemory("1;1;1;1;1;1", "my:cat"));
    EXPECT_EQ(catLooks(), "1;1;1;1;1;1:Bobby_3;3;3;3;3;3:Bo2");
}

TEST_F(SideFiles, CatCodesParseOnlyWithSixNumbers) {
    LogCapture log;
    EXPECT_EQ(SaveManager::getdataFromCatString("1;2;3;4;5;6"), (Look{{1, 2, 3, 4, 5, 6}}));
    // The count of parts is checked first: five or seven give no look at all.
    EXPECT_EQ(SaveManager::getdataFromCatString("1;2;3;4;5"), std::nullopt);
    EXPECT_EQ(SaveManager::getdataFromCatString("1;2;3;4;5;6;7"), std::nullopt);
    // Six parts pass the count, then reading stops at the first one that is no number and returns
    // those before it: -1 and 2. A result can therefore be present and still too short, and
    // whoever uses it must check its size.
    EXPECT_EQ(SaveManager::getdataFromCatString("-1;2;x;4;5;6"), (Look{{-1, 2}}));
    EXPECT_TRUE(log.contains("Error while parsing cat customization"));
    // 99999999999 does not fit a 32-bit number, whose highest value is 2147483647, so it ends the
    // reading just like a letter. In the next line the blank before the 3 does the same.
    EXPECT_EQ(SaveManager::getdataFromCatString("1;2;99999999999;4;5;6"), (Look{{1, 2}}));
    EXPECT_EQ(SaveManager::getdataFromCatString("1;2; 3;4;5;6"), (Look{{1, 2}}));
}

TEST_F(SideFiles, PuttingOnALookWearsOnlyWhatThePlayerMayWear) {
    catalogue.listOfBoxes = {item("box_owned_by_all", 2, Constants_quilmar::OWNED)};
    catalogue.listOfCollars = {item("collar_premium_gold", 6, Constants_quilmar::EPIC)};
    // The list of cats is left empty on purpose: cat 5 is worn because the profile owns it, with
    // no catalogue entry needed.
    catalogue.listOfCats = {};
    catalogue.listOfHats = {item("hat_rare", 7, Constants_quilmar::RARE)};
    catalogue.listOfGlasses = {item("glasses_plain", 1, Constants_quilmar::COMMON)};
    catalogue.listOfThemes = {item("theme_night", 3, Constants_quilmar::COMMON)};
    saves->playerInfo.catCustoOwned[5] = true;
    saves->playerInfo.themeOwned[3] = true;

    // box by rarity, collar by "premium", cat owned, hat not owned, glasses not owned, theme owned.
    saves->tryToEquipCat(Look{{2, 6, 5, 7, 1, 3}});
    using enum Constants_quilmar::ITEM_TYPE;
    // Hat 7 is rare and glasses 1 are common, neither is owned, and so both slots are skipped
    // without stopping the later ones. The theme does not go through dressCat but through
    // changeTheme.
    EXPECT_EQ(dressed, (std::vector<std::pair<Constants_quilmar::ITEM_TYPE, int>>{{Boxes, 2}, {Collars, 6}, {Cats, 5}}));
    EXPECT_EQ(themes, std::vector<int>{3});
    EXPECT_FALSE(saves->playerInfo.hatCustoOwned[7]);  // a look never unlocks an item

    // Items are found by id, not by their place in the list.
    dressed.clear();
    // The ids and places differ here: hat 0 stands at place 1. Taking the id 1 as a place would
    // dress hat_for_all, while a search by id finds nothing for 1 and finds that hat for 0.
    catalogue.listOfHats = {item("hat_rare", 7, Constants_quilmar::RARE), item("hat_for_all", 0, Constants_quilmar::OWNED)};
    saves->tryToEquipCat(Look{{9, 9, 9, 1, 9, 9}});
    EXPECT_TRUE(dressed.empty());
    saves->tryToEquipCat(Look{{9, 9, 9, 0, 9, 9}});
    EXPECT_EQ(dressed, (std::vector<std::pair<Constants_quilmar::ITEM_TYPE, int>>{{Hats, 0}}));

    dressed.clear();
    themes.clear();
    // Negative ids, ids no list holds and both ends of the 32-bit range must simply match nothing.
    saves->tryToEquipCat(Look{{-1, 999, 1000, -2147483647 - 1, 2147483647, -5}});
    // Box 2, collar 6 and cat 5 were all wearable above, so an empty result shows that a look
    // without six numbers is refused as a whole and not worn in part.
    saves->tryToEquipCat(Look{{2, 6, 5}});
    saves->tryToEquipCat(std::nullopt);
    EXPECT_TRUE(dressed.empty());
    EXPECT_TRUE(themes.empty());
}

TEST_F(SideFiles, EquippingALookByItsAliasUsesTheWholeAlias) {
    saves->playerInfo.hatCustoOwned[4] = true;
    ASSERT_TRUE(saves->saveCatMemory("0;0;0;4;0;0", "Bobby"));
    ASSERT_TRUE(saves->saveCatMemory("0;0;0;1;0;0", "Bo"));
    // Five numbers are stored but parse to no look. The owned hat 4 is in it, so any partial use
    // would show up in dressed.
    ASSERT_TRUE(saves->saveCatMemory("0;0;0;4;0", "Broken"));
    saves->equipCat("Bobby");
    EXPECT_EQ(dressed.size(), 1u);
    dressed.clear();
    // If Bo were matched as a part of Bobby, the owned hat 4 would be put on here.
    saves->equipCat("Bo");  // hat 1 is not owned
    saves->equipCat("Broken");
    saves->equipCat("Nobody");
    EXPECT_TRUE(dressed.empty());
}

TEST_F(SideFiles, TheCloudsCopyOfTheLooksReplacesTheFileAndTheTable) {
    ASSERT_TRUE(saves->saveCatMemory("1;1;1;1;1;1", "Local"));
    EXPECT_EQ(saves->loadCatsMemoryIntoOneString(), "1;1;1;1;1;1:Local");
    // Three entries follow from the underscores: two named Cloud and one with too many colons to
    // be a look. The last gets no place in the table but stays in the file, which is why the sizes
    // below are 1 and 3.
    saves->replaceCatMemoryWithAllCatsString("2;2;2;2;2;2:Cloud_3;3;3;3;3;3:Cloud_bad:entry:x");
    EXPECT_EQ(saves->personnalCats.size(), 1u);
    EXPECT_EQ(saves->personnalCats.at("Cloud"), (Look{{2, 2, 2, 2, 2, 2}}));  // the first of a twice-kept alias
    EXPECT_EQ(saves->loadCatMemory().size(), 3u);

    // Saving under that alias replaces both of its entries.
    ASSERT_TRUE(saves->saveCatMemory("4;4;4;4;4;4", "Cloud"));
    EXPECT_EQ(catLooks(), "bad:entry:x_4;4;4;4;4;4:Cloud");
}

// --- Hostile side files.

TEST_F(SideFiles, HostileSideFilesLoadWithoutACrashAndLoseNothingElse) {
    saves->playerInfo.coins = 12;
    saves->Save();
    // Whole, checksummed records whose first number is a hostile length or id.
    auto record = [](std::int32_t first) {
        // The size and the checksum in the header match the payload, so a reader cannot reject
        // these records there. It has to notice the impossible number while decoding.
        engine::BinaryWriter writer;
        writer.writeInt32(first);
        writer.writeInt32(first);
        std::string out("ZKB1");
        engine::bytecodec::putU32(out, static_cast<std::uint32_t>(writer.bytes().size()));
        engine::bytecodec::putU32(out, engine::crc32(writer.bytes()));
        return out + writer.bytes();
    };
    struct Case {
        const char* name;
        std::string bytes;  // planted raw in every side file
    };
    // The truncated case passes its length of 12 explicitly, because a string built from the bare
    // literal would end at the first zero byte. Its header announces far more than the three bytes
    // that follow.
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "\xff\xfe not a side file at all"},
        {"truncated", std::string("ZKB1\x40\0\0\0\0\0\0\0", 12) + "abc"},
        {"huge length", record(0x7fffffff)},
        {"negative length", record(-5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        for (const char* file : {SaveManager::LEVEL_CODES_FILE, SaveManager::CAT_LOOKS_FILE, "MadnessSave.dat"})
            plant(file, c.bytes);
        plant("StoryFolder/story3.dat", c.bytes);

        EXPECT_EQ(saves->loadMemory(), std::vector<std::string>{""});
        saves->loadPersonnalCatList();
        EXPECT_TRUE(saves->personnalCats.empty());
        EXPECT_FALSE(saves->IsManessSaveChargeable());
        EXPECT_EQ(saves->GetStorydata("story3"), std::nullopt);
        // A broken file must not block new entries: the save starts from an empty list and writes
        // a file that holds just the new code.
        EXPECT_TRUE(saves->saveMemory("A1", "new"));
        EXPECT_EQ(levelCodes(), "A1:new");
        // The profile lives in the main file, so its 12 coins survive whatever the side files
        // contain.
        EXPECT_EQ(start().playerInfo.coins, 12);
        // The start above made a new manager, and the next round has to work on that one.
        saves = manager;
    }
}

TEST_F(SideFiles, HostileEntriesInsideAGoodFileAreSkippedAndKept) {
    // 2147483648 is one more than a 32-bit number can hold, so Huge keeps only -5 and -1. Blank
    // has six empty parts: the count is right but the first part already fails, which leaves a
    // look that is present and empty.
    const std::string hostile = "-5;-1;2147483648;1;1;1:Huge_::_:lonely_1;2;3;4;5;6:Good_;;;;;:Blank__";
    plantText(SaveManager::CAT_LOOKS_FILE, hostile);
    LogCapture log;
    saves->loadPersonnalCatList();
    EXPECT_EQ(saves->personnalCats.at("Good"), (Look{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(saves->personnalCats.at("Huge"), (Look{{-5, -1}}));
    EXPECT_EQ(saves->personnalCats.at("Blank"), Look{std::vector<std::int32_t>{}});
    saves->equipCat("Huge");
    saves->equipCat("Blank");
    EXPECT_TRUE(dressed.empty());

    ASSERT_TRUE(saves->saveCatMemory("0;0;0;0;0;0", "Mine"));
    // Saving appends to the raw entries. Even the unreadable and empty ones are written back
    // unchanged, in their old order.
    EXPECT_EQ(catLooks(), hostile + "_0;0;0;0;0;0:Mine");
}

// --- The madness run.

TEST_F(SideFiles, TheMadnessRunIsSavedWholeAndRestoredThroughTheMadnessMode) {
    EXPECT_FALSE(saves->IsManessSaveChargeable());  // no file

    MadnessSave run;
    run.madnessSeason = "Pirate";
    run.randomTurn = 3;
    run.gamebonusPoint = 10;
    run.gamelevelPoints = 20;
    run.gameRandomProPoints = 30;
    run.screenManagerListOfTextures = {{1, 5, "01210"}, {2, 10, std::string(100, '3')}};
    run.gameTimeFromStart = 41.5f;
    run.score = 80;
    run.nombreMagique = -123456;
    run.deviceModel = "Test Phone";
    run.didNotSeetheNextLevel = true;
    run.bonusCount = 2;
    // The mode fills the save through a reference when the manager asks for it; the manager then
    // writes what it was given.
    saves->hooks.updateMadnessSave = [&](MadnessSave& save) { save = run; };
    std::vector<MadnessSave> restored;
    // Returning true tells the manager that the mode has accepted the run. Each call is recorded,
    // which shows below when a restore was tried.
    saves->hooks.chargeMadnessOnGame = [&](MadnessSave& save) {
        restored.push_back(save);
        return true;
    };
    std::vector<bool> launched;
    saves->hooks.launchRandomProLevels = [&](bool fromButton) { launched.push_back(fromButton); };

    saves->DoAMadnessSavebackUp();
    // The run in memory is wiped first, so what comes back can only have been read from the file.
    // The question whether a run can be resumed also hands it to the mode, as the one entry in
    // restored shows.
    saves->actualMadnessSave = MadnessSave();
    EXPECT_TRUE(saves->IsManessSaveChargeable());
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0], run);
    EXPECT_EQ(saves->actualMadnessSave, run);

    saves->chargeMadnessSaveButton();
    EXPECT_EQ(restored.size(), 2u);
    EXPECT_EQ(launched, std::vector<bool>{false});

    saves->discardQuitGame();
    EXPECT_FALSE(storage.exists("MadnessSave.dat"));
    EXPECT_FALSE(saves->actualMadnessSave.didNotSeetheNextLevel);
    // With the file gone the answer is no before the mode is asked, so restored stays at two.
    EXPECT_FALSE(saves->IsManessSaveChargeable());
    EXPECT_EQ(restored.size(), 2u);
}

TEST_F(SideFiles, ARunTheMadnessModeRefusesIsDeletedAndNeverResumed) {
    saves->hooks.updateMadnessSave = [](MadnessSave& save) { save.didNotSeetheNextLevel = true; };
    saves->hooks.chargeMadnessOnGame = [](MadnessSave&) { return false; };
    bool launched = false;
    saves->hooks.launchRandomProLevels = [&](bool) { launched = true; };
    saves->DoAMadnessSavebackUp();
    ASSERT_TRUE(storage.exists("MadnessSave.dat"));

    LogCapture log;
    // The mode's refusal is final: the file is deleted at once, so the same run is not offered
    // again.
    EXPECT_FALSE(saves->IsManessSaveChargeable());
    EXPECT_FALSE(storage.exists("MadnessSave.dat"));
    EXPECT_TRUE(log.contains("no run that can be resumed"));
    // Writes the run anew so that the button has something to find. The button must go through the
    // same refusal and launch nothing.
    saves->DoAMadnessSavebackUp();
    saves->chargeMadnessSaveButton();
    EXPECT_FALSE(launched);
}

TEST_F(SideFiles, AMadnessRunWriteCutShortKeepsTheRunBefore) {
    MadnessSave first;
    first.randomTurn = 2;
    first.didNotSeetheNextLevel = true;
    MadnessSave second = first;
    second.randomTurn = 3;
    // The hook copies whatever this points to, so moving the pointer changes the run without
    // setting the hook again.
    MadnessSave* next = &first;
    saves->hooks.updateMadnessSave = [&](MadnessSave& save) { save = *next; };
    saves->hooks.chargeMadnessOnGame = [](MadnessSave&) { return true; };
    saves->DoAMadnessSavebackUp();

    // The process dies half-way through writing the next turn's run.
    next = &second;
    // Throwing stands for the death of the process, while returning true lets the other steps go
    // on.
    storage.setHook([](engine::StorageStep step, const std::string&) {
        if (step == engine::StorageStep::TempHalfWritten) throw std::runtime_error("killed");
        return true;
    });
    EXPECT_THROW(saves->DoAMadnessSavebackUp(), std::runtime_error);
    storage.setHook({});
    ASSERT_TRUE(saves->IsManessSaveChargeable());
    // Turn 2 is the run of the earlier, finished write. The half-written turn 3 never took the
    // place of the good file.
    EXPECT_EQ(saves->actualMadnessSave.randomTurn, 2);
}

TEST_F(SideFiles, WithoutTheMadnessModeNoRunIsWritten) {
    LogCapture log;
    // No updateMadnessSave hook is set in this test, so there is no run to write, and an empty one
    // must not be stored.
    saves->DoAMadnessSavebackUp();
    EXPECT_FALSE(storage.exists("MadnessSave.dat"));
    EXPECT_TRUE(log.contains("nothing captures"));
}

// --- Story progress and heat maps.

TEST_F(SideFiles, StoryProgressIsKeptPerStory) {
    EXPECT_EQ(saves->GetStorydata("story7"), std::nullopt);
    // The folder exists although no story was saved yet.
    EXPECT_TRUE(storage.isFolder("StoryFolder"));
    SimpleStoryDataSave progress;
    progress.ID = 7;
    progress.levelsDone = {true, false, true, false};
    progress.gotReward = true;
    saves->saveStoryData("story7", progress);
    EXPECT_EQ(saves->GetStorydata("story7"), progress);
    EXPECT_EQ(saves->GetStorydata("story8"), std::nullopt);

    context.events.removeStoryData("story7");  // as the weekly story check asks
    EXPECT_EQ(saves->GetStorydata("story7"), std::nullopt);

    LogCapture log;
    // Both names contain a slash, and the first would lead out of StoryFolder. story7 was removed
    // above, so an empty folder shows that neither call wrote there.
    saves->saveStoryData("../story7", progress);
    saves->saveStoryData("a/b", progress);
    EXPECT_EQ(storage.list("StoryFolder"), std::vector<std::string>{});
    EXPECT_TRUE(log.contains("not a plain file name"));
}

TEST_F(SideFiles, ANewWeekDeletesTheHeatMapFolder) {
    plant("BrimselHeatMap/heatMapCode_1.txt", "1;2;!");
    plant("BrimselHeatMap/FullBrimselPic.png", "png");
    // Has the same name as a file in the folder, to show that deletion goes by the folder and not
    // by the file name.
    plant("heatMapCode_1.txt", "not in the folder");
    context.events.renewHeatMapFolder();
    EXPECT_FALSE(storage.exists("BrimselHeatMap"));
    saves->renewHeatMapFolder();  // no folder: nothing to do
    EXPECT_TRUE(storage.exists("heatMapCode_1.txt"));
}
