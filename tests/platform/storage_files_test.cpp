/*
 * Exercises Storage on a real temporary folder: which names it accepts, how writeAtomic replaces a
 * file, and what the other file and folder operations do with missing or existing targets. The
 * hook is the main tool. Storage calls it with a StorageStep before going on, and a test can watch
 * the steps, return false to make one fail, or throw to break off in the middle. Afterwards the
 * tests look at the folder to see that the old content survived and whether a temp file was left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Thrown from a hook to leave writeAtomic midway, as if the process had died there. A type of its
// own keeps it apart from errors raised by Storage.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

class StorageTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The root is a subfolder of the temporary folder, so a name such as "../outside.txt" that
    // slipped through would land in folder.path(), where the test can look for it.
    Storage storage{folder.path() / "data"};

    // Reads the file without Storage, so it can be used inside a hook while a write is under way.
    // A missing file gives an empty string.
    std::string onDisk(const std::string& name) {
        std::ifstream in(storage.root() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(StorageTest, NamesThatCouldLeaveTheRootAreRefusedAndLogged) {
    // Backslashes and a drive prefix are refused on every platform, not only where they act as
    // path syntax. The last name needs its explicit length, since the literal would otherwise end
    // at the zero byte and become plain "a".
    const std::vector<std::string> refused = {"../outside.txt", "a/../../outside.txt", "..", "a/..", "/etc/passwd", "//x",
                                              "..\\outside.txt", "C:outside.txt", std::string("a\0b", 3)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Storage::isSafeName(name));
        EXPECT_FALSE(storage.resolve(name));
        EXPECT_FALSE(storage.writeAtomic(name, "x"));
        EXPECT_FALSE(storage.readText(name));
        EXPECT_FALSE(storage.exists(name));
        EXPECT_FALSE(storage.remove(name));
        EXPECT_FALSE(storage.rename("ok.txt", name));
        EXPECT_FALSE(storage.removeFolder(name));
        EXPECT_TRUE(log.contains("refused"));
        EXPECT_GT(log.count(LogLevel::Error), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside.txt"));
    EXPECT_TRUE(std::filesystem::exists("/etc/passwd"));

    // Dots alone are no reason to refuse: only a whole ".." component climbs, so "a..b" and "..."
    // are ordinary names and "." stays in place.
    for (std::string name : {"a.txt", "StoryFolder/story1.dat", "./a.txt", "a..b", "...", "dir/./b"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Storage::isSafeName(name));
        ASSERT_TRUE(storage.resolve(name));
        // rfind with position 0 can match only at the start, so this asks whether the resolved
        // path begins with the root.
        EXPECT_EQ(storage.resolve(name)->string().rfind(storage.root().string(), 0), 0u);
    }
    // The empty name stands for the root itself, which lets list("") work and is why
    // removeFolder("") has to be refused.
    EXPECT_EQ(*storage.resolve(""), storage.root());
}

TEST_F(StorageTest, WriteAtomicCreatesAndReplacesWithoutLeavingTempFiles) {
    ASSERT_TRUE(storage.writeAtomic("StoryFolder/story1.dat", "first"));
    EXPECT_EQ(storage.readText("StoryFolder/story1.dat"), "first");
    ASSERT_TRUE(storage.writeAtomic("StoryFolder/story1.dat", "second, longer"));
    EXPECT_EQ(storage.readText("StoryFolder/story1.dat"), "second, longer");
    ASSERT_TRUE(storage.writeAtomic("StoryFolder/story1.dat", ""));
    EXPECT_EQ(storage.readText("StoryFolder/story1.dat"), "");
    // The exact listing also shows that none of the three writes left a temp file beside the
    // target.
    EXPECT_EQ(storage.list("StoryFolder"), std::vector<std::string>{"story1.dat"});

    // Zero bytes and 255 show that the content is handled by length and not as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 255, 0, 'z'};
    ASSERT_TRUE(storage.writeAtomic("b.bin", bytes));
    EXPECT_EQ(storage.readBytes("b.bin"), bytes);
}

TEST_F(StorageTest, TheTargetIsReplacedByRenameNeverRemovedFirst) {
    ASSERT_TRUE(storage.writeAtomic("SavedQuilmar.txt", "old"));
    std::vector<std::string> seen;
    // Returning true lets the write go on. The hook runs before the step it names, so even at
    // ReplaceTarget the old content is still in place.
    storage.setHook([&](StorageStep step, const std::string&) {
        seen.push_back(toString(step));
        // At every step before the rename the reader still finds the old save.
        EXPECT_EQ(onDisk("SavedQuilmar.txt"), "old");
        return true;
    });
    ASSERT_TRUE(storage.writeAtomic("SavedQuilmar.txt", "new"));
    EXPECT_EQ(seen, (std::vector<std::string>{"WriteTemp", "TempHalfWritten", "SyncTemp", "ReplaceTarget"}));
    EXPECT_EQ(onDisk("SavedQuilmar.txt"), "new");
}

TEST_F(StorageTest, AFailureAtAnyStepKeepsTheOldFileAndRemovesTheTemp) {
    for (StorageStep failing : {StorageStep::WriteTemp, StorageStep::TempHalfWritten, StorageStep::SyncTemp, StorageStep::ReplaceTarget}) {
        SCOPED_TRACE(toString(failing));
        ASSERT_TRUE(storage.writeAtomic("SavedQuilmar.txt", "old content"));
        // Refuses exactly one step. The hook is taken off again after the write, because the next
        // turn starts with a write that has to succeed.
        storage.setHook([&](StorageStep step, const std::string&) { return step != failing; });
        LogCapture log;
        IoResult result = storage.writeAtomic("SavedQuilmar.txt", "new content that is never finished");
        storage.setHook(nullptr);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(storage.readText("SavedQuilmar.txt"), "old content");
        EXPECT_FALSE(storage.exists(Storage::tempNameFor("SavedQuilmar.txt")));
        EXPECT_GT(log.count(LogLevel::Error), 0);
    }
}

TEST_F(StorageTest, AKillMidwayLeavesTheOldFileAndAHalfTempThatTheNextWriteReplaces) {
    ASSERT_TRUE(storage.writeAtomic("SavedQuilmar.txt", "old content"));
    storage.setHook([](StorageStep step, const std::string&) {
        // Unlike returning false, throwing skips the cleanup, so the temp file stays behind. Half
        // of the 10 bytes were written by then, which is the "01234" found below.
        if (step == StorageStep::TempHalfWritten) throw Killed();
        return true;
    });
    EXPECT_THROW((void)storage.writeAtomic("SavedQuilmar.txt", "0123456789"), Killed);
    storage.setHook(nullptr);

    // A second Storage on the same root plays the part of the program after a restart.
    Storage restarted(storage.root());
    EXPECT_EQ(restarted.readText("SavedQuilmar.txt"), "old content");
    EXPECT_EQ(restarted.readText(Storage::tempNameFor("SavedQuilmar.txt")), "01234");
    ASSERT_TRUE(restarted.writeAtomic("SavedQuilmar.txt", "new"));
    EXPECT_EQ(restarted.readText("SavedQuilmar.txt"), "new");
    EXPECT_FALSE(restarted.exists(Storage::tempNameFor("SavedQuilmar.txt")));
}

TEST_F(StorageTest, ARealRenameFailureIsReportedAndKeepsWhatWasThere) {
    // A folder with something in it occupies the target name, so replacing it fails in the file
    // system itself, with no hook involved.
    ASSERT_TRUE(storage.makeFolder("taken/inner"));
    LogCapture log;
    IoResult result = storage.writeAtomic("taken", "bytes");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("taken"), std::string::npos);
    EXPECT_TRUE(storage.isFolder("taken/inner"));
    EXPECT_FALSE(storage.exists(Storage::tempNameFor("taken")));
}

TEST_F(StorageTest, FileAndFolderOperations) {
    ASSERT_TRUE(storage.writeAtomic("a.txt", "A"));
    ASSERT_TRUE(storage.writeAtomic("b.txt", "B"));

    ASSERT_TRUE(storage.copy("a.txt", "copy.txt"));
    EXPECT_EQ(storage.readText("copy.txt"), "A");
    ASSERT_TRUE(storage.copy("b.txt", "copy.txt"));
    EXPECT_EQ(storage.readText("copy.txt"), "B");

    ASSERT_TRUE(storage.rename("a.txt", "b.txt"));  // over an existing file
    EXPECT_FALSE(storage.exists("a.txt"));
    EXPECT_EQ(storage.readText("b.txt"), "A");
    {
        LogCapture log;
        EXPECT_FALSE(storage.rename("missing.txt", "c.txt"));
        EXPECT_FALSE(storage.copy("missing.txt", "c.txt"));
    }

    ASSERT_TRUE(storage.remove("b.txt"));
    EXPECT_FALSE(storage.exists("b.txt"));
    // Removing what is not there counts as success, for files and for folders, while renaming or
    // copying a missing source fails.
    EXPECT_TRUE(storage.remove("b.txt"));  // already gone

    ASSERT_TRUE(storage.makeFolder("BrimselHeatMap/deep"));
    ASSERT_TRUE(storage.makeFolder("BrimselHeatMap"));
    ASSERT_TRUE(storage.writeAtomic("BrimselHeatMap/heatMapCode_0.txt", "1;2;!"));
    ASSERT_TRUE(storage.writeAtomic("BrimselHeatMap/deep/x.png", "png"));
    // The listing covers direct children only, with folders among the files, and the comparison
    // depends on its order.
    EXPECT_EQ(storage.list("BrimselHeatMap"), (std::vector<std::string>{"deep", "heatMapCode_0.txt"}));
    EXPECT_EQ(storage.list(""), (std::vector<std::string>{"BrimselHeatMap", "copy.txt"}));
    EXPECT_TRUE(storage.list("nowhere").empty());
    {
        LogCapture log;
        EXPECT_FALSE(storage.remove("BrimselHeatMap"));  // a folder needs removeFolder
        EXPECT_FALSE(storage.removeFolder("copy.txt"));
        EXPECT_FALSE(storage.removeFolder(""));  // never the root itself
    }
    ASSERT_TRUE(storage.removeFolder("BrimselHeatMap"));
    EXPECT_FALSE(storage.exists("BrimselHeatMap"));
    EXPECT_TRUE(storage.removeFolder("BrimselHeatMap"));
    EXPECT_TRUE(storage.isFile("copy.txt"));
}

TEST_F(StorageTest, EveryMutationPassesTheHook) {
    ASSERT_TRUE(storage.writeAtomic("a.txt", "A"));
    ASSERT_TRUE(storage.makeFolder("f"));
    // Set only after the file and folder exist, since it would refuse those calls too.
    storage.setHook([](StorageStep, const std::string&) { return false; });
    LogCapture log;
    EXPECT_FALSE(storage.remove("a.txt"));
    EXPECT_FALSE(storage.rename("a.txt", "b.txt"));
    EXPECT_FALSE(storage.copy("a.txt", "b.txt"));
    EXPECT_FALSE(storage.makeFolder("g"));
    EXPECT_FALSE(storage.removeFolder("f"));
    storage.setHook(nullptr);
    // Unchanged contents prove that each refused call stopped before touching the disk: nothing
    // vanished, and neither "b.txt" nor "g" appeared.
    EXPECT_EQ(storage.list(""), (std::vector<std::string>{"a.txt", "f"}));
}

}  // namespace
