/*
 * Tests a typed key/value store kept in one file under a temporary folder. Setters change memory,
 * and a save puts the values on disk for a later store or a reload to read. Most checks therefore
 * open a second store on the same storage, which shares nothing with the first but the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    Storage storage{folder.path()};

    // Writes the file behind the store's back. The temporary stream closes at the end of the
    // statement, so the bytes are there before a test opens its store.
    void plant(const std::string& bytes) { std::ofstream(storage.root() / "prefs.kv", std::ios::binary | std::ios::trunc) << bytes; }
};

TEST_F(KeyValueStoreTest, TypedValuesWithDefaults) {
    KeyValueStore kv(storage);
    EXPECT_EQ(kv.getInt("magicPaintBrushNumber", 3), 3);
    EXPECT_EQ(kv.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(kv.getString("brimselSeasonLevels_0"), "");
    EXPECT_FALSE(kv.hasKey("sardines"));

    kv.setInt("sardines", 1200);
    kv.setFloat("volume", 0.25f);
    kv.setString("brimselSeasonLevels_0", "2_1;2_2");
    EXPECT_EQ(kv.getInt("sardines"), 1200);
    EXPECT_EQ(kv.getFloat("volume"), 0.25f);
    EXPECT_EQ(kv.getString("brimselSeasonLevels_0"), "2_1;2_2");

    // A key holding another kind reads as the default.
    EXPECT_EQ(kv.getInt("volume", -1), -1);
    EXPECT_EQ(kv.getString("sardines", "none"), "none");
    EXPECT_EQ(kv.getFloat("brimselSeasonLevels_0", -1.f), -1.f);

    // Setting a key again may change its kind: the old 1200 is gone, so an int read now gives the
    // default 7.
    kv.setString("sardines", "now a text");
    EXPECT_EQ(kv.getInt("sardines", 7), 7);
    kv.deleteKey("sardines");
    EXPECT_FALSE(kv.hasKey("sardines"));
    // Deleting an absent key does nothing.
    kv.deleteKey("sardines");
}

TEST_F(KeyValueStoreTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot) {
    {
        KeyValueStore kv(storage);
        for (int i = 0; i < 700; ++i) kv.setInt("scoreLevels_" + std::to_string(i), i % 4);
        kv.setInt("SecondaryEvent_ID", 12);
        kv.setFloat("f", -3.5f);
        // The explicit length 8 (4 + nul + 3) keeps the part behind the nul, where a plain literal
        // would stop after "with".
        kv.setString("s", std::string("with\0nul", 8));
        kv.setString("", "empty key");
        ASSERT_TRUE(kv.save());
        kv.setInt("SecondaryEvent_ID", 13);  // never saved
    }
    KeyValueStore kv(storage);
    EXPECT_EQ(kv.getInt("SecondaryEvent_ID"), 12);
    // 699 % 4 is 3.
    EXPECT_EQ(kv.getInt("scoreLevels_699"), 3);
    EXPECT_EQ(kv.getFloat("f"), -3.5f);
    EXPECT_EQ(kv.getString("s"), std::string("with\0nul", 8));
    EXPECT_EQ(kv.getString(""), "empty key");

    kv.setInt("SecondaryEvent_ID", 99);
    // Reloading drops the unsaved 99 and returns to the 12 on disk.
    kv.reload();
    EXPECT_EQ(kv.getInt("SecondaryEvent_ID"), 12);
    kv.deleteAll();
    ASSERT_TRUE(kv.save());
    EXPECT_FALSE(KeyValueStore(storage).hasKey("SecondaryEvent_ID"));
}

TEST_F(KeyValueStoreTest, ABrokenFileReadsAsEmptyWithALoggedError) {
    {
        KeyValueStore kv(storage);
        kv.setInt("sardines", 50);
        kv.setString("tutoState", "x");
        ASSERT_TRUE(kv.save());
    }
    const std::string good = *storage.readText("prefs.kv");
    std::string flipped = good;
    // Changes one bit and leaves the length as it was, so the size alone cannot give the damage
    // away.
    flipped[good.size() / 2] ^= 0x20;
    for (const std::string& bytes : {std::string("garbage"), good.substr(0, good.size() - 3), flipped}) {
        plant(bytes);
        // The capture starts before the store is built, so it sees whatever opening the file logs.
        LogCapture log;
        KeyValueStore kv(storage);
        EXPECT_FALSE(kv.hasKey("sardines"));
        EXPECT_EQ(kv.getInt("sardines", -1), -1);
        EXPECT_TRUE(log.contains("prefs.kv"));
        // One error for two reads: the damage is reported once per store, not per lookup.
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    // The store goes on working and its next save replaces the broken file.
    LogCapture log;
    KeyValueStore kv(storage);
    kv.setInt("sardines", 1);
    ASSERT_TRUE(kv.save());
    EXPECT_EQ(KeyValueStore(storage).getInt("sardines"), 1);
}

TEST_F(KeyValueStoreTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    KeyValueStore kv(storage, "settings/prefs.kv");
    kv.setInt("a", 1);
    ASSERT_TRUE(kv.save());
    // A hook that returns false makes that step fail. Here the steps before the replacement still
    // run.
    storage.setHook([](StorageStep step, const std::string&) { return step != StorageStep::ReplaceTarget; });
    kv.setInt("a", 2);
    LogCapture log;
    EXPECT_FALSE(kv.save());
    EXPECT_TRUE(log.contains("not saved"));
    storage.setHook(nullptr);
    EXPECT_EQ(KeyValueStore(storage, "settings/prefs.kv").getInt("a"), 1);
    // The failed save leaves the new value in memory, though the file still holds 1.
    EXPECT_EQ(kv.getInt("a"), 2);
}

}  // namespace
