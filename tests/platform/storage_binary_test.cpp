/*
 * Checks the binary save format from both sides: what BinaryWriter puts down must come back equal
 * through BinaryReader, and bytes that do not fit must end in InvalidDataError. The write and read
 * helpers describe one sample record, and their calls have to stay in the same order. Some tests
 * hand bytes straight to a reader, while others go through BinaryFile and a Storage in a temporary
 * folder, which adds the file's own checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/BinaryFile.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Shaped like the saved madness run: texts, numbers and a list of small records.
struct Turn {
    std::int32_t id = 0;
    std::int16_t columns = 0;
    std::string slots;
    bool operator==(const Turn&) const = default;
};
struct Run {
    std::string season;
    std::int32_t turn = 0;
    std::vector<Turn> levels;
    float time = 0;
    std::int64_t score = 0;
    std::uint32_t magic = 0;
    std::vector<bool> done;
    std::vector<std::int32_t> counts;
    std::vector<std::string> names;
    bool pending = false;
    bool operator==(const Run&) const = default;
};

// The order of these calls is the layout: read takes the values back in the same order and with
// the same widths, so a change here needs its counterpart there.
void write(BinaryWriter& w, const Run& r) {
    w.writeString(r.season);
    w.writeInt32(r.turn);
    w.writeList(r.levels, [](BinaryWriter& out, const Turn& t) {
        out.writeInt32(t.id);
        out.writeInt16(t.columns);
        out.writeString(t.slots);
    });
    w.writeFloat(r.time);
    w.writeInt64(r.score);
    w.writeUInt32(r.magic);
    w.writeBoolList(r.done);
    w.writeIntList(r.counts);
    w.writeStringList(r.names);
    w.writeBool(r.pending);
}

Run read(BinaryReader& r) {
    Run run;
    run.season = r.readString();
    run.turn = r.readInt32();
    // The closing 10 equals the size of the smallest Turn: 4 bytes for id, 2 for columns and 4 for
    // the length of an empty slots text. A count of 3 would therefore need at least 30 more bytes.
    // Adding a field to Turn changes this sum.
    run.levels = r.readList<Turn>(
        [](BinaryReader& in) {
            Turn t;
            t.id = in.readInt32();
            t.columns = in.readInt16();
            t.slots = in.readString();
            return t;
        },
        10);
    run.time = r.readFloat();
    run.score = r.readInt64();
    run.magic = r.readUInt32();
    run.done = r.readBoolList();
    run.counts = r.readIntList();
    run.names = r.readStringList();
    run.pending = r.readBool();
    // Turns leftover bytes into an error; without it the record with an extra "x" would be
    // accepted.
    r.expectEnd();
    return run;
}

Run sampleRun() {
    // The values reach for edges: an empty text, negative numbers, a score too large for 32 bits
    // and a magic above the signed 32-bit range. 41.5 is exact as a float, so comparing with == is
    // sound.
    return {"ColdWinter", 3, {{1, 5, "01210"}, {2, -10, ""}}, 41.5f, -7000000000LL, 0xDEADBEEF, {true, false, false, true}, {29, -1}, {"a", ""}, true};
}

class BinaryFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    Storage storage{folder.path()};

    // Puts raw bytes on disk without going through BinaryFile, so nothing is wrapped around them.
    // The temporary stream closes at the end of the statement, before the test reads the file.
    void plant(const std::string& name, const std::string& bytes) {
        std::ofstream(storage.root() / name, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(BinaryFileTest, RecordsAndTextsRoundTrip) {
    BinaryWriter w;
    write(w, sampleRun());
    BinaryFile::write(storage, "MadnessSave.dat", w);
    BinaryReader r = BinaryFile::read(storage, "MadnessSave.dat");
    EXPECT_EQ(read(r), sampleRun());

    BinaryFile::writeText(storage, "grid_memories.dat", "A1B2:first;C3D4:second");
    EXPECT_EQ(BinaryFile::readText(storage, "grid_memories.dat"), "A1B2:first;C3D4:second");
    // An empty text is a valid content and reads back as such, unlike a file of zero bytes, which
    // is refused as damaged.
    BinaryFile::writeText(storage, "StoryFolder/story3.dat", "");
    EXPECT_EQ(BinaryFile::readText(storage, "StoryFolder/story3.dat"), "");
}

TEST_F(BinaryFileTest, EveryTruncationOfARecordIsInvalidData) {
    BinaryWriter w;
    write(w, sampleRun());
    const std::string& bytes = w.bytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // The cut bytes go straight to the reader, so no file checksum can catch the damage first;
        // the reads themselves have to notice it.
        BinaryReader r(bytes.substr(0, length), "MadnessSave.dat");
        ASSERT_THROW(read(r), InvalidDataError) << length;
    }
    BinaryReader longer(bytes + "x", "MadnessSave.dat");
    EXPECT_THROW(read(longer), InvalidDataError);
}

TEST_F(BinaryFileTest, HostileLengthsAreRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        std::function<void(BinaryWriter&)> bytes;
        std::function<void(BinaryReader&)> reads;
    };
    // Each case pairs bytes with the read that must refuse them. One text claims 5 bytes where 4
    // follow; one list claims 3 numbers, 12 bytes, where 8 follow. A count of 1 << 30 times 4
    // bytes is 2^32, which would wrap to 0 in 32-bit arithmetic. 0x0202 has the same byte twice,
    // so the bool reads 2 in either byte order.
    const std::vector<Case> cases = {
        {"negative string length", [](BinaryWriter& w) { w.writeInt32(-1); }, [](BinaryReader& r) { r.readString(); }},
        {"huge string length", [](BinaryWriter& w) { w.writeInt32(0x7FFFFFFF); w.writeString("abc"); }, [](BinaryReader& r) { r.readString(); }},
        {"string longer than the rest", [](BinaryWriter& w) { w.writeInt32(5); w.writeInt32(0); }, [](BinaryReader& r) { r.readString(); }},
        {"negative list count", [](BinaryWriter& w) { w.writeInt32(-2147483647 - 1); }, [](BinaryReader& r) { r.readIntList(); }},
        {"huge list count", [](BinaryWriter& w) { w.writeInt32(1 << 30); w.writeInt32(1); }, [](BinaryReader& r) { r.readIntList(); }},
        {"list count beyond its items", [](BinaryWriter& w) { w.writeInt32(3); w.writeInt32(1); w.writeInt32(2); }, [](BinaryReader& r) { r.readIntList(); }},
        {"huge count of strings", [](BinaryWriter& w) { w.writeInt32(100000); w.writeString(""); }, [](BinaryReader& r) { r.readStringList(); }},
        {"huge count of records",
         [](BinaryWriter& w) { w.writeInt32(0x7FFFFFFF); },
         [](BinaryReader& r) { r.readList<int>([](BinaryReader& in) { return in.readInt32(); }, 4); }},
        {"bool that is not 0 or 1", [](BinaryWriter& w) { w.writeInt16(0x0202); }, [](BinaryReader& r) { r.readBool(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryWriter w;
        c.bytes(w);
        // Through a well-formed file: the checksum is good, the content is hostile.
        BinaryFile::write(storage, "hostile.dat", w);
        BinaryReader r = BinaryFile::read(storage, "hostile.dat");
        // Caught by hand because the message matters too: it has to name the file. Any other
        // exception type, such as a failed allocation, escapes and fails the test.
        try {
            c.reads(r);
            FAIL() << "no error";
        } catch (const InvalidDataError& e) {
            EXPECT_NE(std::string(e.what()).find("hostile.dat"), std::string::npos) << e.what();
        }
    }
}

TEST_F(BinaryFileTest, DamagedOrForeignFilesAreInvalidDataAndMissingOnesAStorageError) {
    BinaryFile::writeText(storage, "cats.dat", "1;2;3;4;5;6:mine");
    // Read through Storage rather than BinaryFile to get the file's bytes as they lie on disk,
    // which the variants below then damage.
    const std::string good = *storage.readText("cats.dat");
    std::string flipped = good;
    flipped.back() ^= 0x01;
    std::string longer = good + "!";
    const std::vector<std::string> bad = {"", "ZKB", "just some text", good.substr(0, good.size() - 1), flipped, longer};
    for (const std::string& bytes : bad) {
        plant("cats.dat", bytes);
        EXPECT_THROW(BinaryFile::readText(storage, "cats.dat"), InvalidDataError) << bytes.size();
    }
    EXPECT_THROW(BinaryFile::readText(storage, "missing.dat"), StorageError);
    EXPECT_THROW(BinaryFile::readText(storage, "../cats.dat"), StorageError);
}

}  // namespace
