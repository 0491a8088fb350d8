/*
 * Checks how the manager loads, saves, backs up and restores the player's profile, settings and
 * content databases, above all when a step fails or the process dies in the middle. Calling
 * start() again plays the next launch of the game on the same storage, so most tests change
 * values, save or break a file, start again and compare. A hook on the storage counts the steps of
 * a write, makes one fail or throws at a chosen one. Work that the manager puts off, such as
 * backups, restores and the launch gate, runs only when the test lets the scene advance.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/PaintingSaveData.h"
#include "data/SaveManager.h"
#include "online/AchievementManager.h"
#include "platform/core/Log.h"
#include "support/SaveManagerHarness.h"

namespace {

using engine::LogCapture;
using engine::StorageStep;

// A type of its own lets a test catch the simulated death alone, so another exception still makes
// the test fail.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

// All three helpers use the storage's single hook, so setting one replaces the other. killAtStep
// and failAt leave their hook in place, and the test has to remove it before it goes on with
// normal storage work.
struct SaveManagerTest : testing::Test, SaveManagerHarness {
    // Counts the storage steps of one call.
    int stepsOf(const std::function<void()>& call) {
        int steps = 0;
        // The comma counts the step and then returns true, so the write runs to its end while
        // being counted. The hook refers to the local counter and must be removed before this
        // method returns.
        storage.setHook([&](StorageStep, const std::string&) { return ++steps, true; });
        call();
        storage.setHook(nullptr);
        return steps;
    }
    // Makes the `n`-th storage step from now die like the process would.
    void killAtStep(int n) {
        // The hook lives on after this method returns, so the counter is shared with it and not a
        // local variable. Only the step equal to n throws; later steps would pass.
        auto count = std::make_shared<int>(0);
        storage.setHook([count, n](StorageStep, const std::string&) {
            if (++*count == n) throw Killed();
            return true;
        });
    }
    // Returning false makes every step of this kind fail in an orderly way, with no exception: the
    // manager gets the chance to react, unlike after a kill.
    void failAt(StorageStep failing) {
        storage.setHook([failing](StorageStep step, const std::string&) { return step != failing; });
    }
};

}  // namespace

// --- Set-up.

TEST_F(SaveManagerTest, FirstStartReadsNoFileAndImportsTheFirstVersionSave) {
    SaveManager& saves = start();

    EXPECT_EQ(SaveManager::Instance, &saves);
    // The letters after SaveInitiated appear when no saved profile was loaded and the import ran.
    // Later tests tell a fresh start from a normal one by them.
    EXPECT_EQ(saves.logs, "SaveInitiatedOPF");
    EXPECT_EQ(saves.playerInfo.magicPaintBrushNumber, 3);
    EXPECT_EQ(saves.playerInfo.tutoState, 1);
    EXPECT_FALSE(saves.playerInfo.oldPlayer);
    EXPECT_EQ(saves.localInfo.basicPaintingSo, basic);
    EXPECT_EQ(saves.localInfo.brimselPaintingSo, weekly);
    EXPECT_EQ(saves.localInfo.textDataBaseSO, text);
    // A first start does not ask for the text table, whereas a later start with a save but without
    // the table's file does.
    EXPECT_EQ(textDownloads, 0);
    EXPECT_EQ(dezovaLoads, 1);
    EXPECT_TRUE(storage.list().empty());

    // The first start wrote no file, so the next one imports again. This time the old save holds
    // an entry, which is enough to mark an old player.
    oldSave.setInt("sardines", 40);
    EXPECT_TRUE(start().playerInfo.oldPlayer);
}

TEST_F(SaveManagerTest, SetUpFillsTheDataContextAndConnectsTheAchievements) {
    SaveManager& saves = start();
    EXPECT_EQ(context.profile, &saves.playerInfo);
    EXPECT_EQ(context.localInfo, &saves.localInfo);
    EXPECT_EQ(context.engineTime, &scene->time());
    // The setting reaches the scene's clock through the pointer in the context, which shows that
    // it is the live clock.
    saves.localInfo.setBatterySaverOn(true);
    EXPECT_EQ(scene->time().targetFrameRate, 30);

    // A profile operation that saves reaches the file through the context.
    saves.playerInfo.coins = 31;
    // No Save is called here directly. The 31 coins can be back at the next start only if the
    // achievement's change asked for a save through the context.
    AchievementManager::instance().checkAndReplaceAchievement(Achievements::BANKER, 1, false);
    EXPECT_EQ(saves.playerInfo.achievementsArray[Achievements::BANKER].currentValue, 1);
    EXPECT_EQ(start().playerInfo.coins, 31);

    // The context outlives the manager. Its pointers and its save event must be cleared with the
    // scene, or later calls through them would reach a destroyed object.
    scene.reset();
    EXPECT_EQ(context.profile, nullptr);
    EXPECT_EQ(context.engineTime, nullptr);
    EXPECT_EQ(SaveManager::Instance, nullptr);
    EXPECT_FALSE(context.events.save);
}

TEST_F(SaveManagerTest, SavedRecordsComeBackAtTheNextStart) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 640;
    saves.playerInfo.sardines = 12000;
    saves.playerInfo.hatCustoOwned[44] = true;
    saves.localInfo.musicOn = false;
    saves.localInfo.currentSeason = "Spring";
    auto downloadedWeek = SaveManagerHarness::builtInDatabase("week_31", Constants_quilmar::BRIMSEL_PAINTING);
    // The weekly database is compared by its key after the restart because it is read back from
    // the save, while the basic one must again be the very object the harness supplies.
    saves.localInfo.brimselPaintingSo = downloadedWeek;
    saves.Save();

    SaveManager& again = start();
    EXPECT_EQ(again.logs, "SaveInitiated");
    EXPECT_EQ(again.playerInfo.coins, 640);
    EXPECT_EQ(again.playerInfo.sardines, 12000);
    EXPECT_TRUE(again.playerInfo.hatCustoOwned[44]);
    EXPECT_FALSE(again.localInfo.musicOn);
    EXPECT_EQ(again.localInfo.currentSeason, "Spring");
    ASSERT_NE(again.localInfo.brimselPaintingSo, nullptr);
    EXPECT_EQ(again.localInfo.brimselPaintingSo->textKey, "week_31");
    EXPECT_EQ(again.localInfo.basicPaintingSo, basic);
    EXPECT_FALSE(storage.exists(again.filenametemp));
}

// A save that succeeds gives up its access right away, so a second one in the same frame is not
// dropped. Only a failed save blocks the rest of the frame, as a later test shows.
TEST_F(SaveManagerTest, TwoSavesInARowBothWrite) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 1;
    saves.Save();
    saves.playerInfo.coins = 2;
    saves.Save();
    EXPECT_EQ(start().playerInfo.coins, 2);
}

TEST_F(SaveManagerTest, TheLaunchGateOpensAfterTheSavedLooksAreBuilt) {
    SaveManager& saves = start();
    saves.saveCatMemory("0;1;2;3;4;5", "Sunday");
    // Emptying the table proves that the start-up work rebuilds it from the file, and the check at
    // the end proves that this is done by the time the gate opens.
    saves.personnalCats.clear();
    // The gate is still shut after 1.2 seconds and open by 1.3.
    scene->runFor(1.2);
    EXPECT_EQ(gateOpenings, 0);
    scene->runFor(0.1);
    EXPECT_EQ(gateOpenings, 1);
    EXPECT_EQ(saves.personnalCats.count("Sunday"), 1u);
}

// --- Kills during a save.

TEST_F(SaveManagerTest, AKillAtAnyStepOfASaveLeavesAProfileTheNextStartRecovers) {
    SaveManager& first = start();
    first.playerInfo.coins = 100;
    first.Save();
    first.playerInfo.coins = 200;
    // Counts the steps of a save over an existing file, the same situation as in each round below.
    // The lower bound keeps the loop from passing with almost nothing to kill.
    const int total = stepsOf([&] { first.Save(); });
    ASSERT_GE(total, 4);

    // Goes one past the last step. In that round nothing is killed and the save must come through
    // whole.
    for (int killAt = 1; killAt <= total + 1; ++killAt) {
        SCOPED_TRACE(killAt);
        SaveManager& before = start();
        before.playerInfo.coins = 100;
        before.Save();
        before.playerInfo.coins = 200;
        killAtStep(killAt);
        try {
            before.Save();
        } catch (const Killed&) {
        }
        // In the last round the hook has not fired yet, so if it stayed, the next storage step
        // would die instead.
        storage.setHook(nullptr);

        // The main file itself survives every kill whole, without a recovery.
        ASSERT_TRUE(storage.isFile(before.filename));
        const int onDisk = before.files().load<PlayerInfo>("SavedQuilmar.txt?tag=PlayerInfo").coins;
        // Both the old and the new value are right, depending on whether the kill came before or
        // after the file was replaced. Anything else would be a mixed or torn file.
        EXPECT_TRUE(onDisk == 100 || onDisk == 200) << onDisk;
        EXPECT_NO_THROW(before.files().load<LocalInfo>("SavedQuilmar.txt?tag=LocalInfo"));

        LogCapture log;
        SaveManager& after = start();
        EXPECT_TRUE(after.playerInfo.coins == 100 || after.playerInfo.coins == 200) << after.playerInfo.coins;
        EXPECT_EQ(after.logs, "SaveInitiated");  // neither a fresh start nor a safety net
        EXPECT_FALSE(storage.exists(SaveManager::SAFETY_NET));
    }
}

TEST_F(SaveManagerTest, ASaveReportsWhetherTheProfileReachedTheDisk) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 7;
    EXPECT_TRUE(saves.Save());
    EXPECT_EQ(saves.files().load<PlayerInfo>("SavedQuilmar.txt?tag=PlayerInfo").coins, 7);

    LogCapture log;
    failAt(StorageStep::Rename);
    EXPECT_FALSE(saves.Save());  // failed
    storage.setHook(nullptr);
    EXPECT_FALSE(saves.Save());  // dropped until the end of the frame
    scene->step(1.0f / 60);
    EXPECT_TRUE(saves.Save());

    // Starts as true so that the final false can only come from the inner save. It also stops the
    // hook from asking again once it has been refused.
    bool nested = true;
    context.events.save = [&] { nested = saves.Save(); };
    // Asks for a save from inside the writing of another one. The inner call has to be refused,
    // while the outer one still finishes and reports success.
    storage.setHook([&](StorageStep step, const std::string&) {
        if (step == StorageStep::SyncTemp && nested) context.events.save();  // a save asked while one writes
        return true;
    });
    EXPECT_TRUE(saves.Save());
    storage.setHook(nullptr);
    EXPECT_FALSE(nested);
}

TEST_F(SaveManagerTest, AKilledContentWriteLeavesTheContentFileWhole) {
    SaveManager& first = start();
    first.Save();
    basic->textKey = "old";
    first.SaveBasicLevelsSO();
    basic->textKey = "new";
    const int total = stepsOf([&] { first.SaveBasicLevelsSO(); });
    ASSERT_GE(total, 4);

    // Ends at the last step, without the extra round of the profile test, because here each round
    // must throw.
    for (int killAt = 1; killAt <= total; ++killAt) {
        SCOPED_TRACE(killAt);
        SaveManager& before = start();
        // Set after start, which may have read the last round's content into this object. Each
        // round then begins with a file that says old.
        basic->textKey = "old";
        before.SaveBasicLevelsSO();
        basic->textKey = "new";
        killAtStep(killAt);
        EXPECT_THROW(before.SaveBasicLevelsSO(), Killed);
        storage.setHook(nullptr);
        ASSERT_TRUE(storage.isFile(before.filenameBasicLvl));
        const std::string key = before.files().load<PaintingsSO>("BasicQuilmar.txt?tag=BasicLevelsSO").textKey;
        EXPECT_TRUE(key == "old" || key == "new") << key;

        LogCapture log;
        start();
        // The start copies the file's content into the built-in object, so this checks what the
        // game would use and not just what the file holds.
        EXPECT_TRUE(basic->textKey == "old" || basic->textKey == "new") << basic->textKey;
        EXPECT_FALSE(storage.exists("BasicQuilmartemp.txt"));
    }
}

TEST_F(SaveManagerTest, TempFilesOfStoppedWritesAreRemovedAtStart) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 12;
    saves.Save();
    // Covers both ways temp files are named, the added .tmp and the temp before the extension, at
    // the top level and inside the two folders.
    const char* stale[] = {"SavedQuilmar.txt.tmp", "BackUptemp.txt", "TextQuilmartemp.txt", "cats.dat.tmp",
                           "StoryFolder/ab12.dat.tmp", "BrimselHeatMap/part1.dat.tmp"};
    for (const char* name : stale) plant(name, "half written");
    // The finished file beside a stale one must stay, so the clean-up may go by the whole ending
    // and not by the folder.
    plant("StoryFolder/ab12.dat", "kept");

    LogCapture log;
    SaveManager& again = start();
    for (const char* name : stale) EXPECT_FALSE(storage.exists(name)) << name;
    EXPECT_EQ(raw("StoryFolder/ab12.dat"), "kept");
    EXPECT_EQ(again.playerInfo.coins, 12);
    EXPECT_EQ(again.logs, "SaveInitiated");

    // A whole twin beside a broken save is the only copy: when it cannot be
    // renamed at this start it stays for the next one.
    ASSERT_TRUE(storage.copy(again.filename, again.filenametemp));
    plant(again.filename, "garbage");
    // The start below finds a broken main file and cannot move the twin into its place. Removing
    // the twin as a leftover would then lose the 12 coins for good.
    failAt(StorageStep::Rename);
    start();
    storage.setHook(nullptr);
    EXPECT_TRUE(storage.isFile("SavedQuilmartemp.txt"));
    // With renames working again, this start puts the twin in place, and the temp name is gone
    // afterwards.
    EXPECT_EQ(start().playerInfo.coins, 12);
    EXPECT_FALSE(storage.isFile("SavedQuilmartemp.txt"));
}

TEST_F(SaveManagerTest, AFirstSaveKilledBeforeItsRenameIsRecoveredFromTheTempTwin) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 300;
    // Counted while no main file exists. The file is removed again below so that the second save
    // takes the same steps and its last one is the rename.
    const int total = stepsOf([&] { saves.Save(); });
    ASSERT_TRUE(storage.remove(saves.filename));

    SaveManager& again = start();
    again.playerInfo.coins = 300;
    killAtStep(total);  // the rename of the twin over the main file
    EXPECT_THROW(again.Save(), Killed);
    storage.setHook(nullptr);
    // This is the state to recover from: the twin is complete, but no file bears the main name
    // yet.
    ASSERT_FALSE(storage.exists(again.filename));
    ASSERT_TRUE(storage.exists(again.filenametemp));

    LogCapture log;
    SaveManager& recovered = start();
    EXPECT_EQ(recovered.playerInfo.coins, 300);
    EXPECT_TRUE(storage.exists(recovered.filename));
    EXPECT_FALSE(storage.exists(recovered.filenametemp));
    EXPECT_TRUE(log.contains("did not finish"));
}

TEST_F(SaveManagerTest, AFailedSaveIsLoggedAndDropsSavesUntilTheEndOfTheFrame) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 5;
    saves.Save();
    saves.playerInfo.coins = 6;

    LogCapture log;
    failAt(StorageStep::SyncTemp);
    saves.Save();
    EXPECT_TRUE(log.contains("the game could not be saved"));
    // A failed save keeps its access until the end of the frame. The next call is dropped although
    // the storage works again, and the file still says 5.
    EXPECT_TRUE(saves.isAccessingSave());
    storage.setHook(nullptr);
    saves.Save();
    EXPECT_TRUE(log.contains("save dropped"));
    EXPECT_EQ(start().playerInfo.coins, 5);

    SaveManager& next = start();
    next.playerInfo.coins = 6;
    failAt(StorageStep::Rename);
    next.Save();
    storage.setHook(nullptr);
    // One frame is enough to release the access, after which the same values can be saved.
    scene->step(1.0f / 60);
    EXPECT_FALSE(next.isAccessingSave());
    next.Save();
    EXPECT_EQ(start().playerInfo.coins, 6);
}

// --- Broken main files.

TEST_F(SaveManagerTest, ACorruptedMainFileGoesToTheSafetyNetAndAFreshProfileStarts) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 900;
    saves.Save();
    std::string bytes = raw(saves.filename);
    // Changes every seventh byte from the ninth on. Since a byte XORed with a nonzero value always
    // differs, the damage runs through the whole file behind its first eight bytes.
    for (std::size_t i = 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    plant(saves.filename, bytes);

    LogCapture log;
    SaveManager& fresh = start();
    EXPECT_EQ(raw(SaveManager::SAFETY_NET), bytes);
    // The damaged bytes now exist only in the safety net. The fresh profile is not written at
    // once, so no main file exists until the next save.
    EXPECT_FALSE(storage.exists(fresh.filename));
    EXPECT_EQ(fresh.playerInfo.coins, 0);
    EXPECT_EQ(fresh.playerInfo.magicPaintBrushNumber, 3);  // the first version's import ran
    EXPECT_NE(fresh.logs.find("OPF"), std::string::npos);
    EXPECT_EQ(fresh.localInfo.basicPaintingSo, basic);
    EXPECT_EQ(fresh.loadNotice(), SaveManager::PROFILE_LOST_KEY);
}

TEST_F(SaveManagerTest, BrokenSettingsKeepTheProfileAndStillWriteTheSafetyNet) {
    struct Case {
        const char* name;
        std::function<void(engine::SaveFiles&, const std::string&)> breakSettings;
        const char* logs;
    };
    // The two ways of losing the settings leave different logs: an absent tag is noted there, an
    // unreadable one is not. In both the profile must stay.
    const Case cases[] = {
        {"missing", [](engine::SaveFiles& f, const std::string& main) { f.deleteTag(main + "?tag=LocalInfo"); },
         "SaveInitiatedcannotfindtaglocalinfo"},
        {"undecodable",
         [](engine::SaveFiles& f, const std::string& main) { f.saveTag(main + "?tag=LocalInfo", "not a record"); },
         "SaveInitiated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveManager& saves = start();
        saves.playerInfo.coins = 777;
        saves.localInfo.musicOn = false;
        saves.Save();
        c.breakSettings(saves.files(), saves.filename);
        // Taken after the damage and before the start, so the safety net can be compared byte for
        // byte with what the start found.
        const std::string broken = raw(saves.filename);

        LogCapture log;
        SaveManager& kept = start();
        EXPECT_EQ(kept.logs, c.logs);
        EXPECT_EQ(kept.playerInfo.coins, 777);
        // The saved value was false, so true can only come from new settings.
        EXPECT_TRUE(kept.localInfo.musicOn);  // fresh settings
        EXPECT_EQ(raw(SaveManager::SAFETY_NET), broken);

        // The main file was written whole again at once.
        SaveManager& after = start();
        EXPECT_EQ(after.logs, "SaveInitiated");
        EXPECT_EQ(after.playerInfo.coins, 777);
        // Without this the second case could pass on the net left by the first one.
        ASSERT_TRUE(storage.remove(SaveManager::SAFETY_NET));
    }
}

// A damaged profile tag: the profile comes from the newest backup that holds
// it whole, the intact settings of the main file stay, the damaged file goes
// to the safety net and the cat says what happened.
TEST_F(SaveManagerTest, ADamagedProfileIsTakenFromTheNewestWholeBackUp) {
    // Body damages the stored profile itself; Header damages the tag's name, so that the tag can
    // no longer be found under it.
    enum Damage { Body, Header };
    struct Case {
        const char* name;
        Damage damage;
        std::vector<std::pair<std::string, int>> backUps;  // file, coins ("" coins -1: a damaged file)
        int coins;                                        // expected; 0: a fresh start
    };
    // Monthly names are month then year, without padding. By the bare number 112026 would beat
    // 22027, but November 2026 is older than February 2027, so the year has to be compared first
    // and 40 is expected.
    const Case cases[] = {
        {"the rolling backup", Body, {{"BackUp.txt", 50}, {"backUp22027.txt", 40}}, 50},
        {"a damaged tag header", Header, {{"BackUp.txt", 50}}, 50},
        {"the newest month", Body, {{"backUp112026.txt", 30}, {"backUp22027.txt", 40}, {"backUp92026.txt", 20}}, 40},
        {"past a damaged rolling backup", Body, {{"BackUp.txt", -1}, {"backUp22027.txt", 40}}, 40},
        {"no backup", Body, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : storage.list()) ASSERT_TRUE(storage.remove(name));
        SaveManager& saves = start();
        // The backups are written while musicOn still has its fresh value, true. Only the main
        // file gets false afterwards, which lets the check below tell the two sources of settings
        // apart.
        for (const auto& [file, coins] : c.backUps) {
            saves.playerInfo.coins = coins;
            saves.files().save(file + "?tag=PlayerInfo", saves.playerInfo);
            saves.files().save(file + "?tag=LocalInfo", saves.localInfo);
            if (coins < 0) plant(file, "damaged");
        }
        // No case expects 99: it stands only in the file that is about to be damaged, so it would
        // betray a profile read from there.
        saves.playerInfo.coins = 99;
        saves.localInfo.musicOn = false;
        saves.Save();
        std::string bytes = raw(saves.filename);
        const std::size_t tag = bytes.find("PlayerInfo");
        ASSERT_NE(tag, std::string::npos);
        // The tag name has ten letters, so the body offset lies 17 bytes after its start and the
        // header offset on its third letter. With the name at 20, the flipped byte is 37 or 22.
        const std::size_t flipped = c.damage == Body ? tag + 10 + 4 + 3 : tag + 2;  // one byte of the body, or of the name
        bytes[flipped] = static_cast<char>(bytes[flipped] ^ 0x01);
        plant(saves.filename, bytes);

        LogCapture log;
        std::vector<std::string> said;
        SaveManager& loaded = start();
        // Can be set after start because the notice is spoken only once the scene runs, within the
        // 1.3 seconds below.
        loaded.hooks.catSpeak = [&](const std::string& text) { said.push_back(text); };
        EXPECT_EQ(loaded.playerInfo.coins, c.coins);
        const bool fromBackUp = c.coins > 0;
        // False means the main file's settings were kept, true means new ones. Settings taken from
        // the backup would also give true and fail the cases that have one.
        EXPECT_EQ(loaded.localInfo.musicOn, !fromBackUp);  // with a backup the intact settings stay
        EXPECT_EQ(raw(SaveManager::SAFETY_NET), bytes);
        EXPECT_EQ(loaded.loadNotice(), fromBackUp ? SaveManager::PROFILE_FROM_BACKUP_KEY : SaveManager::PROFILE_LOST_KEY);
        scene->runFor(1.3);
        EXPECT_EQ(said.size(), 1u);
        if (fromBackUp) {
            // Written whole again at once: the next start is a plain one.
            EXPECT_EQ(start().playerInfo.coins, c.coins);
            EXPECT_EQ(manager->loadNotice(), "");
        }
    }
}

TEST_F(SaveManagerTest, ABrokenMainFileBesideAWholeTempTwinIsRecoveredFromTheTwin) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 55;
    saves.Save();
    // The twin is a complete copy with 55 coins, so it is preferred to a fresh start. The garbage
    // still goes to the safety net and is not just overwritten.
    ASSERT_TRUE(storage.copy(saves.filename, saves.filenametemp));
    plant(saves.filename, "garbage");

    LogCapture log;
    SaveManager& recovered = start();
    EXPECT_EQ(recovered.playerInfo.coins, 55);
    EXPECT_EQ(raw(SaveManager::SAFETY_NET), "garbage");
    EXPECT_FALSE(storage.exists(recovered.filenametemp));
}

TEST_F(SaveManagerTest, TheBrokenMainFileKeepsACopyWhenTheSafetyNetCannotBeCopied) {
    start().Save();
    plant("SavedQuilmar.txt", "broken save");

    LogCapture log;
    // When the copy fails, the broken file is renamed to the safety net instead. The bytes are
    // kept, but the main name is free afterwards.
    failAt(StorageStep::Copy);
    SaveManager& moved = start();
    storage.setHook(nullptr);
    EXPECT_EQ(raw(SaveManager::SAFETY_NET), "broken save");
    EXPECT_FALSE(storage.exists(moved.filename));
    ASSERT_FALSE(fileProblems.empty());

    ASSERT_TRUE(storage.remove(SaveManager::SAFETY_NET));
    plant("SavedQuilmar.txt", "broken save");
    // With neither copy nor rename possible the file has to stay where it is. Deleting it at this
    // point would destroy the last copy.
    storage.setHook([](StorageStep step, const std::string&) { return step != StorageStep::Copy && step != StorageStep::Rename; });
    start();
    storage.setHook(nullptr);
    EXPECT_EQ(raw("SavedQuilmar.txt"), "broken save");  // never zero copies
}

// --- Content files.

TEST_F(SaveManagerTest, ContentFilesFillTheBuiltInDatabasesAtTheNextStart) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 1;
    saves.Save();
    basic->textKey = "downloaded_basic";
    basic->listOfPainting.resize(3, basic->listOfPainting.front());
    // The first string is the key, the others are the languages in the order of the fields; the
    // last one is read back as No below.
    text->listOfLanguageStruct = {{"play", "Jouer", "Play", "Jugar", "Spielen", "Spelen", "Spill"}};
    story->textKey = "downloaded_story";
    saves.SaveBasicLevelsSO();
    saves.SaveTextSO();
    saves.SaveStoryLevelsSO();
    EXPECT_FALSE(storage.exists(saves.filenameBasicLvltemp));

    SaveManager& again = start();
    // The pointer is the same as before: a content file is read into the built-in object, so
    // everything that holds the object sees the new content.
    EXPECT_EQ(again.localInfo.basicPaintingSo, basic);
    EXPECT_EQ(basic->textKey, "downloaded_basic");
    EXPECT_EQ(basic->listOfPainting.size(), 3u);
    EXPECT_EQ(story->textKey, "downloaded_story");
    // No fresco file was saved, so that database keeps its own content while the others change.
    EXPECT_EQ(fresco->textKey, "builtin_fresco");
    ASSERT_EQ(text->listOfLanguageStruct.size(), 1u);
    EXPECT_EQ(text->listOfLanguageStruct[0].No, "Spill");
    EXPECT_EQ(textDownloads, 0);
}

// 40 downloaded paintings beside a profile that saved 20 times: level 25
// must still take its time.
TEST_F(SaveManagerTest, TheProgressListsGrowToTheLoadedDatabasesAtStart) {
    SaveManager& saves = start();
    PaintingSaveData& record = saves.playerInfo.paintingsData[Constants_quilmar::BASIC_PAINTING];
    // The lists have 20 places, so without growing there would be none for level 25, which is
    // index 24.
    record.timePerLevel.assign(20, -1);
    record.hasDonePainting.assign(20, false);
    saves.Save();
    basic->listOfPainting.clear();
    for (int id = 1; id <= 40; ++id) {
        LevelStructClass level;
        level.id = id;
        level.numberOfColumns = 5;
        // Five columns and 25 slots make a square of five rows.
        level.slots = std::string(25, '0');
        basic->AddPainting(id, {level}, 1);
    }
    saves.SaveBasicLevelsSO();

    SaveManager& again = start();
    ASSERT_EQ(basic->GetNumberOfLevel(), 40);
    const PaintingSaveData& grown = again.playerInfo.paintingsData[Constants_quilmar::BASIC_PAINTING];
    EXPECT_EQ(grown.timePerLevel.size(), 40u);
    EXPECT_EQ(grown.hasDonePainting.size(), 40u);
    LogCapture log;
    // Finishing a level takes its number counted from 1, while reading the time takes an index
    // counted from 0: level 25 is index 24.
    basic->SetLevelFinished(25, 31);
    EXPECT_EQ(basic->getLevelTime(24), 31);
    EXPECT_FALSE(log.contains("level time not stored"));
}

TEST_F(SaveManagerTest, MissingOrBrokenContentFilesKeepTheBuiltInContent) {
    // Writes a main file first, so that the next start takes the normal path and looks for the
    // content files.
    start().Save();
    plant("FrescoQuilmar.txt", "not a database");

    LogCapture log;
    SaveManager& saves = start();
    EXPECT_EQ(textDownloads, 1);  // no text table file
    // A file that cannot be read must leave the database as it was, not empty or half filled.
    EXPECT_EQ(fresco->textKey, "builtin_fresco");
    EXPECT_EQ(fresco->listOfPainting.size(), 1u);
    EXPECT_TRUE(log.contains("FrescoQuilmar.txt"));
    EXPECT_EQ(saves.logs, "SaveInitiated");
}

TEST_F(SaveManagerTest, AnInterruptedContentWriteIsRecoveredFromItsTempTwin) {
    SaveManager& saves = start();
    saves.Save();
    years->textKey = "downloaded_years";
    saves.SaveYearLevelsSO();
    // Renaming the finished file to its temp name gives the same state as a write that was stopped
    // just before its last rename.
    ASSERT_TRUE(storage.rename(saves.filenameYearLvl, saves.filenameYearLvltemp));

    LogCapture log;
    start();
    EXPECT_EQ(years->textKey, "downloaded_years");
    EXPECT_TRUE(storage.exists("YearQuilmar.txt"));
}

TEST_F(SaveManagerTest, AfterASafetyNetTheContentReadFromItsOwnFilesStaysInUse) {
    SaveManager& saves = start();
    saves.Save();
    basic->textKey = "downloaded_basic";
    saves.SaveBasicLevelsSO();
    // Only the main file is broken. The fresh profile must not pull the basic levels back to the
    // built-in ones, because these come from a file of their own.
    plant(saves.filename, "garbage");

    LogCapture log;
    SaveManager& fresh = start();
    EXPECT_TRUE(storage.exists(SaveManager::SAFETY_NET));
    EXPECT_EQ(fresh.localInfo.basicPaintingSo, basic);
    EXPECT_EQ(basic->textKey, "downloaded_basic");
}

// --- Backups and restore.

TEST_F(SaveManagerTest, TheFirstBackUpOfAMonthIsItsSnapshotAndLaterOnesRenewTheRollingOne) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 10;
    LogCapture log;
    // The event only asks for the backup, which is written when the frame ends. The caller's frame
    // can therefore finish its changes first.
    context.events.saveBackUp();  // as a level rise above 15 asks
    EXPECT_FALSE(storage.exists("backUp32027.txt"));  // only at the end of the frame
    scene->step(1.0f / 60);
    EXPECT_TRUE(storage.exists("backUp32027.txt"));
    EXPECT_FALSE(storage.exists(saves.backUp));
    EXPECT_TRUE(log.contains("pop2 + "));

    saves.playerInfo.coins = 20;
    // The month already has its snapshot, so this one goes to the rolling file. The snapshot keeps
    // the 10 coins while the rolling file has 20.
    saves.launchSaveOurBackUpFile();
    scene->step(1.0f / 60);
    EXPECT_TRUE(storage.exists(saves.backUp));
    EXPECT_EQ(saves.files().load<PlayerInfo>("BackUp.txt?tag=PlayerInfo").coins, 20);
    EXPECT_EQ(saves.files().load<PlayerInfo>("backUp32027.txt?tag=PlayerInfo").coins, 10);
    EXPECT_TRUE(saves.files().tagExists("BackUp.txt?tag=LocalInfo"));
    EXPECT_FALSE(storage.exists(saves.backUptemp));

    // A new month gets a snapshot of its own, even though a rolling backup already exists.
    month = {12, 2026};
    saves.launchSaveOurBackUpFile();
    scene->step(1.0f / 60);
    EXPECT_TRUE(storage.exists("backUp122026.txt"));
    EXPECT_EQ(SaveManager::monthlyBackUpName({1, 2030}), "backUp12030.txt");
}

TEST_F(SaveManagerTest, RestoringTheBackUpSwapsItWithTheSaveAndQuitsAfterTwoSeconds) {
    SaveManager& saves = start();
    LogCapture log;
    saves.playerInfo.coins = 1;
    // This first call only makes the month's snapshot. A second one is needed before there is a
    // rolling backup to restore.
    saves.launchSaveOurBackUpFile();
    scene->step(1.0f / 60);
    saves.launchSaveOurBackUpFile();  // the rolling backup, coins 1
    scene->step(1.0f / 60);
    saves.playerInfo.coins = 2;
    saves.Save();

    // The files are swapped within the first frame, and the switching file is only a stop in
    // between. The wait comes afterwards: about 1.92 seconds have passed at the first check and
    // 2.12 at the second.
    saves.loadBackUp();
    scene->step(1.0f / 60);
    EXPECT_FALSE(storage.exists(SaveManager::SWITCHING_FILE));
    scene->runFor(1.9);
    EXPECT_FALSE(scene->quitRequested());
    scene->runFor(0.2);
    EXPECT_TRUE(scene->quitRequested());

    SaveManager& restored = start();
    EXPECT_EQ(restored.playerInfo.coins, 1);
    // The replaced save is not lost: its 2 coins are now in the backup, so restoring once more
    // would bring them back.
    EXPECT_EQ(restored.files().load<PlayerInfo>("BackUp.txt?tag=PlayerInfo").coins, 2);
}

TEST_F(SaveManagerTest, NoSaveOverwritesTheRestoredBackUpBeforeTheQuit) {
    SaveManager& saves = start();
    saves.playerInfo.coins = 1;
    // Writes both tags of a rolling backup directly, which skips the month's snapshot.
    saves.files().save("BackUp.txt?tag=PlayerInfo", saves.playerInfo);
    saves.files().save("BackUp.txt?tag=LocalInfo", saves.localInfo);
    saves.playerInfo.coins = 2;
    saves.Save();

    LogCapture log;
    saves.loadBackUp();
    scene->step(1.0f / 60);
    // After the swap the file holds 1 coin, but memory still has the old profile. Any save before
    // the quit would write it over the restored one, so all are refused, even in later frames when
    // a failed save would be forgotten.
    saves.playerInfo.coins = 3;
    EXPECT_FALSE(saves.Save());  // e.g. the header's pending experience during the 2 s
    scene->runFor(1.0);
    EXPECT_FALSE(saves.Save());
    EXPECT_TRUE(log.contains("save dropped"));
    scene->runFor(1.1);
    ASSERT_TRUE(scene->quitRequested());

    SaveManager& restored = start();
    EXPECT_EQ(restored.playerInfo.coins, 1);
    EXPECT_EQ(restored.files().load<PlayerInfo>("BackUp.txt?tag=PlayerInfo").coins, 2);
}

TEST_F(SaveManagerTest, RestoringWithoutABackUpDoesNothing) {
    SaveManager& saves = start();
    saves.Save();
    LogCapture log;
    saves.loadBackUp();
    // Longer than the two seconds after which a real restore quits, so a delayed quit would be
    // noticed.
    scene->runFor(3);
    EXPECT_FALSE(scene->quitRequested());
    EXPECT_TRUE(storage.exists(saves.filename));
}

TEST_F(SaveManagerTest, ARestoreKilledBetweenItsRenamesIsFinishedAtTheNextStart) {
    for (int killAt = 1; killAt <= 3; ++killAt) {
        SCOPED_TRACE(killAt);
        // Each round needs an empty storage, or the files of the last interrupted swap would take
        // part in this one.
        for (const std::string& name : storage.list()) ASSERT_TRUE(storage.remove(name));
        SaveManager& saves = start();
        saves.playerInfo.coins = 1;
        saves.files().save("BackUp.txt?tag=PlayerInfo", saves.playerInfo);
        saves.files().save("BackUp.txt?tag=LocalInfo", saves.localInfo);
        saves.playerInfo.coins = 2;
        saves.Save();

        saves.loadBackUp();
        // Set before the frame runs, because loadBackUp leaves the swap to the next frame. The
        // kill does not come out of the scene's step, so nothing has to be caught here.
        killAtStep(killAt);
        {
            LogCapture log;
            scene->step(1.0f / 60);
        }
        storage.setHook(nullptr);

        LogCapture log;
        SaveManager& after = start();
        // Which file ends up with which profile depends on the kill, so only the pair is checked.
        // A lost or doubled profile would give a set without both 1 and 2.
        const std::set<int> both{after.playerInfo.coins, after.files().load<PlayerInfo>("BackUp.txt?tag=PlayerInfo").coins};
        EXPECT_EQ(both, (std::set<int>{1, 2}));
        EXPECT_FALSE(storage.exists(SaveManager::SWITCHING_FILE));
        EXPECT_EQ(after.logs, "SaveInitiated");
    }
}

TEST_F(SaveManagerTest, TheDebugButtonShowsTheLogs) {
    SaveManager& saves = start();
    std::string shown;
    saves.hooks.displayLabelAndText = [&](const std::string& label, const std::string& textShown) {
        shown = label + ":" + textShown;
    };
    // The logs are passed to the hook under the label debug, here with the text of a first start.
    saves.DisplayLogs();
    EXPECT_EQ(shown, "debug:SaveInitiatedOPF");
}
