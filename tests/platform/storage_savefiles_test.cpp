/*
 * Tests records saved under named tags in one file, addressed as "file?tag=name". A serialiser
 * registered for each record type writes its values in a fixed order and reads them back by
 * position, with a fallback where an older file may lack a value. The tests go from whole round
 * trips down to single values, then damage the file byte by byte and break off saves step by step.
 * Real saves go through the storage and its hook, while planted bytes bypass both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/TaggedFile.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

enum class Group { Basic = 0, Years = 1, Fresco = 2 };

// A small two-value record, used both as a payload of its own and nested in larger records.
struct Level {
    std::int32_t id = 0;
    std::string slots;
    bool operator==(const Level&) const = default;
};

// Holds one field for each kind of value the writer is tested with, so that comparing two of these
// checks the kinds together.
struct Everything {
    bool flag = false;
    std::int16_t small = 0;
    std::int32_t number = 0;
    std::uint32_t unsignedNumber = 0;
    std::int64_t big = 0;
    float ratio = 0;
    std::string text;
    Color colour;
    Group group = Group::Basic;
    std::vector<bool> flags;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    std::vector<Color> colours;
    Level level;
    std::vector<Level> levels;
    std::optional<Level> present;
    std::optional<Level> absent;
    bool operator==(const Everything&) const = default;
};

struct SaveType_Level : SaveType<Level> {
    void Write(const Level& r, SaveWriter& w) const override {
        w.writeInt(r.id);
        w.writeString(r.slots);
    }
    // Both reads lack a fallback, so a record with fewer than two values fails with
    // InvalidDataError instead of giving a half-filled level.
    void Read(SaveReader& r, Level& level) const override {
        level.id = r.readInt();
        level.slots = r.readString();
    }
};

struct SaveType_Everything : SaveType<Everything> {
    // The values carry no field names. This order is the format, and Read must follow it step by
    // step: swapping two lines here without swapping them there would put values into the wrong
    // fields.
    void Write(const Everything& e, SaveWriter& w) const override {
        w.writeBool(e.flag);
        w.writeInt16(e.small);
        w.writeInt(e.number);
        w.writeUInt32(e.unsignedNumber);
        w.writeInt64(e.big);
        w.writeFloat(e.ratio);
        w.writeString(e.text);
        w.writeColor(e.colour);
        w.writeEnum(e.group);
        w.writeBoolArray(e.flags);
        w.writeIntArray(e.numbers);
        w.writeStringArray(e.words);
        w.writeColorArray(e.colours);
        w.writeRecord(e.level);
        w.writeRecordList(e.levels);
        w.writeOptionalRecord(e.present);
        w.writeOptionalRecord(e.absent);
    }
    void Read(SaveReader& r, Everything& e) const override {
        e.flag = r.readBool();
        e.small = r.readInt16();
        e.number = r.readInt();
        e.unsignedNumber = r.readUInt32();
        e.big = r.readInt64();
        e.ratio = r.readFloat();
        e.text = r.readString();
        e.colour = r.readColor();
        e.group = r.readEnum<Group>();
        e.flags = r.readBoolArray();
        e.numbers = r.readIntArray();
        e.words = r.readStringArray();
        e.colours = r.readColorArray();
        e.level = r.readRecord<Level>();
        e.levels = r.readRecordList<Level>();
        // An unset optional still takes up one place in the series, so present and absent are read
        // one after the other whether they hold a level or not.
        e.present = r.readOptionalRecord<Level>();
        e.absent = r.readOptionalRecord<Level>();
    }
};

// Picks values that a wrong width, sign or length would change.
Everything sample() {
    Everything e;
    e.flag = true;
    e.small = -12345;
    // The lowest int32, written as a subtraction because the literal 2147483648 does not fit an
    // int.
    e.number = -2147483647 - 1;
    // Above the int32 maximum of 2147483647, so a signed detour would show.
    e.unsignedNumber = 4000000000u;
    e.big = -9000000000123LL;
    e.ratio = 0.375f;
    // The length 22 covers the 21 bytes of the text, with two for the accented letter and one for
    // the inner nul, plus the literal's own closing nul. The string thus holds a nul in the middle
    // and one at its end.
    e.text = std::string("caf\xC3\xA9 with a \0 inside", 22);
    e.colour = {0.1f, 0.2f, 0.3f, 0.4f};
    e.group = Group::Fresco;
    e.flags = std::vector<bool>(999, false);
    // Marks both ends of the array, so a lost or shifted element at either end breaks the
    // comparison.
    e.flags[0] = e.flags[998] = true;
    e.numbers = {29, 29, 0, -1};
    e.words = {"", "ZKT1", "third"};
    e.colours = {Color::white(), Color::clear()};
    e.level = {7, "0123"};
    e.levels = {{1, "00"}, {2, ""}};
    // The other optional stays unset, so both states are written.
    e.present = Level{3, "9999"};
    return e;
}

// The same without the long array, for tests that rewrite the file once per byte.
Everything compact() {
    Everything e = sample();
    e.flags = {true, false, true};
    return e;
}

// A profile as a first version wrote it, and the same profile as read today.
struct ProfileV1 {
    std::int32_t sardines = 0;
    std::int32_t coins = 0;
};
// The member defaults differ on purpose from the fallbacks in the serialiser: true against false,
// "x" against "0", -5 against 0. A test can then tell a fallback that was applied from a member
// that was never touched.
struct Profile {
    std::int32_t sardines = 0;
    std::int32_t coins = 0;
    bool tutoHelp = true;
    std::string version = "x";
    std::vector<bool> dezovas;
    std::int32_t tickets = -5;
};
struct SaveType_ProfileV1 : SaveType<ProfileV1> {
    void Write(const ProfileV1& p, SaveWriter& w) const override {
        w.writeInt(p.sardines);
        w.writeInt(p.coins);
    }
    // Empty because the tests only write this type and read it back as Profile.
    void Read(SaveReader&, ProfileV1&) const override {}
};
struct SaveType_Profile : SaveType<Profile> {
    void Write(const Profile& p, SaveWriter& w) const override {
        w.writeInt(p.sardines);
        w.writeInt(p.coins);
        // Values added later go behind the first two, so the positions an older file uses keep
        // their meaning.
        w.writeBool(p.tutoHelp);
        w.writeString(p.version);
        w.writeBoolArray(p.dezovas);
        w.writeInt(p.tickets);
    }
    void Read(SaveReader& r, Profile& p) const override {
        // The first two values are required. From the third on each read names a fallback, because
        // a file with two values ends there.
        p.sardines = r.readInt();
        p.coins = r.readInt();
        p.tutoHelp = r.readBool(false);
        p.version = r.readString("0");
        p.dezovas = r.readBoolArray(std::vector<bool>(999, false));
        p.tickets = r.readInt(0);
    }
};

// Writes whatever series a test hands it, to stand in for any older or odd writer.
struct Series {
    std::function<void(SaveWriter&)> write;
};
struct SaveType_Series : SaveType<Series> {
    void Write(const Series& s, SaveWriter& w) const override { s.write(w); }
    void Read(SaveReader&, Series&) const override {}
};

class SaveFilesTest : public ::testing::Test {
protected:
    // Saving a type that is not registered throws std::logic_error, so each record type used
    // below, nested ones included, is added here.
    SaveFilesTest() {
        types.add<Level, SaveType_Level>();
        types.add<Everything, SaveType_Everything>();
        types.add<ProfileV1, SaveType_ProfileV1>();
        types.add<Profile, SaveType_Profile>();
        types.add<Series, SaveType_Series>();
    }

    // Reads the tag with a reader the test drives value by value.
    template <class F>
    void readSeries(const SaveAddress& address, F&& reads) {
        const std::string body = files.loadTag(address);
        // The address given to the reader becomes the start of its error messages, which one test
        // checks word for word.
        SaveReader reader(types, body, address.toString());
        reads(reader);
    }

    // Puts damaged bytes on disk without the sync of a real save, so a test can
    // try every byte of a file quickly.
    void plant(const std::string& name, const std::string& bytes) {
        std::ofstream(storage.root() / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The order of these members matters: they are built from top to bottom, and each of the later
    // ones needs those above it. The folder has to exist before the storage, and the storage and
    // types before the files object.
    TempFolder folder;
    Storage storage{folder.path()};
    SaveTypes types;
    SaveFiles files{storage, types};
};

TEST_F(SaveFilesTest, EveryValueKindRoundTrips) {
    const Everything e = sample();
    files.save("SavedQuilmar.txt?tag=PlayerInfo", e);
    EXPECT_EQ(files.load<Everything>("SavedQuilmar.txt?tag=PlayerInfo"), e);

    Everything into;
    // Loading into a used object must overwrite what it held, not add to it.
    into.text = "to be replaced";
    files.loadInto("SavedQuilmar.txt?tag=PlayerInfo", into);
    EXPECT_EQ(into, e);

    // Default values cover the other extreme: zeros, empty strings and arrays, and no optional
    // set.
    const Everything empty;
    // The two-part address and the "?tag=" text name the same place, as the load below shows.
    files.save(SaveAddress("SavedQuilmar.txt", "LocalInfo"), empty);
    EXPECT_EQ(files.load<Everything>("SavedQuilmar.txt?tag=LocalInfo"), empty);
}

TEST_F(SaveFilesTest, SavingOneTagKeepsTheOthers) {
    files.save("SavedQuilmar.txt?tag=PlayerInfo", Level{1, "a"});
    files.save("SavedQuilmar.txt?tag=LocalInfo", Level{2, "b"});
    files.save("SavedQuilmar.txt?tag=PlayerInfo", Level{3, "c"});
    // Saving PlayerInfo a second time replaces its entry in place, so it still comes first and is
    // listed once.
    EXPECT_EQ(files.tags("SavedQuilmar.txt"), (std::vector<std::string>{"PlayerInfo", "LocalInfo"}));
    EXPECT_EQ(files.load<Level>("SavedQuilmar.txt?tag=PlayerInfo"), (Level{3, "c"}));
    EXPECT_EQ(files.load<Level>("SavedQuilmar.txt?tag=LocalInfo"), (Level{2, "b"}));

    EXPECT_TRUE(files.tagExists("SavedQuilmar.txt?tag=LocalInfo"));
    files.deleteTag("SavedQuilmar.txt?tag=LocalInfo");
    EXPECT_FALSE(files.tagExists("SavedQuilmar.txt?tag=LocalInfo"));
    EXPECT_THROW(files.load<Level>("SavedQuilmar.txt?tag=LocalInfo"), StorageError);
    EXPECT_EQ(files.load<Level>("SavedQuilmar.txt?tag=PlayerInfo"), (Level{3, "c"}));
    // Deleting a tag that is already gone, or one in a file that does not exist, is no error.
    files.deleteTag("SavedQuilmar.txt?tag=LocalInfo");
    files.deleteTag("missing.txt?tag=LocalInfo");
}

TEST_F(SaveFilesTest, FileOperationsAndRawText) {
    EXPECT_FALSE(files.fileExists("SavedQuilmartemp.txt"));
    EXPECT_FALSE(files.tagExists("SavedQuilmartemp.txt?tag=PlayerInfo"));
    files.save("SavedQuilmartemp.txt?tag=PlayerInfo", Level{5, "x"});
    // The tag part is ignored when asking for the file.
    EXPECT_TRUE(files.fileExists("SavedQuilmartemp.txt?tag=PlayerInfo"));

    files.renameFile("SavedQuilmartemp.txt", "SavedQuilmar.txt");
    EXPECT_FALSE(files.fileExists("SavedQuilmartemp.txt"));
    EXPECT_EQ(files.load<Level>("SavedQuilmar.txt?tag=PlayerInfo").id, 5);

    files.copyFile("SavedQuilmar.txt", "safetyNet.txt");
    EXPECT_EQ(files.loadRaw("safetyNet.txt"), files.loadRaw("SavedQuilmar.txt"));

    // A save fetched from elsewhere arrives as bytes and is then read by tag.
    const std::string downloaded = files.loadRaw("SavedQuilmar.txt");
    files.saveRaw("tmpQuilmar.txt", downloaded);
    EXPECT_EQ(files.load<Level>("tmpQuilmar.txt?tag=PlayerInfo").id, 5);

    files.deleteFile("SavedQuilmar.txt");
    EXPECT_FALSE(files.fileExists("SavedQuilmar.txt"));
    // A second delete of the same file is quiet, unlike the loads and the rename of a missing file
    // further down, which throw.
    files.deleteFile("SavedQuilmar.txt");

    LogCapture log;
    EXPECT_THROW(files.load<Level>("SavedQuilmar.txt?tag=PlayerInfo"), StorageError);
    EXPECT_THROW(files.loadRaw("SavedQuilmar.txt"), StorageError);
    EXPECT_THROW(files.load<Level>("SavedQuilmar.txt"), StorageError);  // no tag named
    // Raw text replaces a whole file, so an address with a tag is refused.
    EXPECT_THROW(files.saveRaw("a.txt?tag=PlayerInfo", "x"), StorageError);
    // A path that climbs out of the storage root is refused for writing and for reading.
    EXPECT_THROW(files.save("../escape.txt?tag=PlayerInfo", Level{}), StorageError);
    EXPECT_THROW(files.load<Level>("../escape.txt?tag=PlayerInfo"), StorageError);
    EXPECT_THROW(files.renameFile("nothing.txt", "b.txt"), StorageError);
    EXPECT_THROW(files.save("a.txt?tag=X", 42), std::logic_error);  // no serialiser for int
}

TEST_F(SaveFilesTest, AnOlderShorterRecordReadsWithItsFallbacks) {
    // Saved as one type and loaded as another: the stored record is a plain series of values and
    // is not tied to the type that wrote it.
    files.save("SavedQuilmar.txt?tag=PlayerInfo", ProfileV1{120, 35});
    const Profile p = files.load<Profile>("SavedQuilmar.txt?tag=PlayerInfo");
    EXPECT_EQ(p.sardines, 120);
    EXPECT_EQ(p.coins, 35);
    EXPECT_FALSE(p.tutoHelp);
    EXPECT_EQ(p.version, "0");
    // The fallback array of 999 entries, not the empty vector a new Profile starts with.
    EXPECT_EQ(p.dezovas, std::vector<bool>(999, false));
    EXPECT_EQ(p.tickets, 0);

    // A required value the old file lacks fails the whole read as invalid data.
    files.save("SavedQuilmar.txt?tag=LocalInfo", Series{[](SaveWriter& w) { w.writeInt(1); }});
    EXPECT_THROW(files.load<Profile>("SavedQuilmar.txt?tag=LocalInfo"), InvalidDataError);

    // A newer file with more values than this version knows reads too.
    files.save("SavedQuilmar.txt?tag=Newer", Series{[](SaveWriter& w) {
                   // Calls the serialiser directly to put six known values into the series, so
                   // that the string after them is a seventh which Profile never asks for.
                   SaveType_Profile().Write(Profile{1, 2, true, "9", {true}, 4}, w);
                   w.writeString("a value from the future");
               }});
    const Profile newer = files.load<Profile>("SavedQuilmar.txt?tag=Newer");
    EXPECT_EQ(newer.tickets, 4);
    EXPECT_EQ(newer.dezovas, std::vector<bool>{true});
}

TEST_F(SaveFilesTest, AValueOfTheWrongKindTakesItsFallbackAndTheNextValueStillReads) {
    // Ten values, with three int reads, one array read and one record read below meeting either
    // the right or the wrong kind.
    files.save("f.txt?tag=T", Series{[](SaveWriter& w) {
                   w.writeInt(1);
                   w.writeString("not an int");
                   w.writeInt(3);
                   w.writeInt16(4);  // an int16 is not an int32
                   w.writeIntArray(std::vector<std::int32_t>{5, 6});
                   w.writeBoolArray({true});  // not an int array
                   w.writeRecord(Level{7, "s"});
                   w.writeInt(8);  // not a record
                   w.writeNone();
                   w.writeString("last");
               }});
    // Each read uses up exactly one value, even when the kind is wrong. The second read meets a
    // string and returns -1, yet the third still finds its 3. Were a mismatch to leave the
    // position alone, the reads after it would all be one value off.
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        EXPECT_EQ(r.readInt(-1), 1);
        EXPECT_EQ(r.readInt(-1), -1);
        EXPECT_EQ(r.readInt(-1), 3);
        EXPECT_EQ(r.readInt(-1), -1);
        EXPECT_EQ(r.readIntArray({-1}), (std::vector<std::int32_t>{5, 6}));
        EXPECT_EQ(r.readIntArray({-1}), (std::vector<std::int32_t>{-1}));
        EXPECT_EQ(r.readRecord<Level>(Level{-1, "fallback"}), (Level{7, "s"}));
        EXPECT_EQ(r.readRecord<Level>(Level{-1, "fallback"}), (Level{-1, "fallback"}));
        // A stored none is a proper answer for an optional, so the result is empty and the
        // fallback level is not used.
        EXPECT_EQ(r.readOptionalRecord<Level>(Level{-1, ""}), std::nullopt);
        EXPECT_EQ(r.readString("fallback"), "last");
        EXPECT_TRUE(r.atEnd());
        // Past the end a read with a fallback returns it as often as asked, and one without
        // throws.
        EXPECT_EQ(r.readString("end"), "end");
        EXPECT_THROW(r.readString(), InvalidDataError);
    });
}

TEST_F(SaveFilesTest, AnUndecodableValueTakesItsFallbackAndReadingGoesOn) {
    // A bool byte of 7 and an int array whose count disagrees with its bytes:
    // well framed, under a good checksum, but not decodable.
    SaveWriter w(types);
    // The offsets below follow from this order. A value has 5 bytes in front of its payload, so
    // the bool takes bytes 0 to 5 and the array starts at 6. Its payload starts at 11, and its
    // count lies one byte further, at 12.
    w.writeBool(true);
    w.writeIntArray(std::vector<std::int32_t>{1, 2});
    w.writeInt(99);
    std::string body = w.bytes();
    body[5] = 7;             // the bool's payload
    body[6 + 5 + 1] = 3;     // the array's count, first byte
    // Stores the altered body as it is, with a checksum made over the altered bytes. The damage
    // therefore passes the file check and is first met when the value is decoded.
    files.saveTag("f.txt?tag=T", body);
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        EXPECT_EQ(r.readBool(false), false);
        EXPECT_EQ(r.readIntArray({0}), std::vector<std::int32_t>{0});
        // The framing of the two bad values is intact, so the reader still knows where the third
        // one starts.
        EXPECT_EQ(r.readInt(-1), 99);
    });
    readSeries("f.txt?tag=T", [](SaveReader& r) { EXPECT_THROW(r.readBool(), InvalidDataError); });
}

TEST_F(SaveFilesTest, AGroupOfValuesFailsTogetherAndReadingResumesAfterIt) {
    files.save("f.txt?tag=T", Series{[](SaveWriter& w) {
                   w.writeBool(true);
                   w.writeString("should be an int");
                   w.writeInt(42);
               }});
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        bool hideCoinHint = false;
        std::int32_t backgroundIndex = -1;
        const bool ok = r.attempt(2, [&] {
            // This assignment happens before the group fails and is not undone. A caller has to go
            // by the returned flag, not by the variables.
            hideCoinHint = r.readBool();
            backgroundIndex = r.readInt();
        });
        EXPECT_FALSE(ok);
        // The group claimed two values, so reading goes on at the third, although the failure came
        // at the second.
        EXPECT_EQ(r.position(), 2u);
        EXPECT_EQ(r.readInt(-1), 42);
    });
    // At the end of an older record a group simply fails.
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        for (int i = 0; i < 3; ++i) r.skipValue();
        // Nothing is left to step over, so the failed group leaves the reader at the end and not
        // beyond it.
        EXPECT_FALSE(r.attempt(2, [&] { r.readBool(); }));
        EXPECT_TRUE(r.atEnd());
    });
}

TEST_F(SaveFilesTest, ARequiredFailureInsideANestedRecordFailsTheRecordOnly) {
    files.save("f.txt?tag=T", Series{[](SaveWriter& w) {
                   w.writeRecordList(std::vector<Series>{Series{[](SaveWriter& n) { n.writeInt(1); }}});  // a level without slots
                   w.writeInt(5);
               }});
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        // The element lacks its second value, so the list as a whole takes its fallback. The
        // damage stays inside that one value, and the 5 behind it reads normally.
        EXPECT_TRUE(r.readRecordList<Level>({}).empty());
        EXPECT_EQ(r.readInt(), 5);
    });
    readSeries("f.txt?tag=T", [](SaveReader& r) {
        try {
            r.readRecordList<Level>();
            FAIL() << "expected invalid data";
        } catch (const InvalidDataError& e) {
            // The message leads from the outside in, counting from one: first value of the tag,
            // first element of the list, second value of that element, which is the missing slots
            // string.
            EXPECT_NE(std::string(e.what()).find("f.txt?tag=T: value 1: element 1: value 2"), std::string::npos) << e.what();
        }
    });
}

TEST_F(SaveFilesTest, AFlippedByteAnywhereIsInvalidDataForItsTagOnly) {
    const std::vector<std::string> tags = {"PlayerInfo", "LocalInfo", "TextDataBaseSO"};
    // The three records differ, so a load that returned a neighbour's data would not pass.
    std::vector<Everything> records(3, compact());
    records[1].number = 1;
    records[2].text = "third";
    for (std::size_t i = 0; i < tags.size(); ++i) files.save(SaveAddress("SavedQuilmar.txt", tags[i]), records[i]);
    const std::string good = files.loadRaw("SavedQuilmar.txt");

    // Where each tag's entry lies in the file.
    std::vector<std::size_t> entryEnd;
    TaggedFile parsed = TaggedFile::parse(good);
    ASSERT_EQ(parsed.entries.size(), 3u);
    std::size_t end = 0;
    for (const TaggedEntry& e : parsed.entries) {
        // Encoding an entry alone gives its size, and the running sum gives the offset just behind
        // it.
        end += TaggedFile{{e}, 0}.encode().size();
        entryEnd.push_back(end);
    }
    // The sizes add up to the whole file, so no byte lies outside an entry and each offset below
    // belongs to exactly one tag.
    ASSERT_EQ(end, good.size());

    LogCapture log;
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string bad = good;
        // Odd offsets lose one bit's value and even offsets have all eight bits turned, so small
        // and gross damage are both tried.
        bad[at] = static_cast<char>(bad[at] ^ (at % 2 ? 0x01 : 0xFF));
        plant("SavedQuilmar.txt", bad);
        // The ends are exclusive: an offset equal to the first end already belongs to the second
        // entry.
        const std::size_t damaged = at < entryEnd[0] ? 0 : at < entryEnd[1] ? 1 : 2;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const SaveAddress address("SavedQuilmar.txt", tags[i]);
            if (i == damaged) {
                // This holds for bytes of the entry's own name and framing too: the tag must be
                // reported as invalid, not as missing, and the entries behind it must still be
                // found. The assert stops at the first bad offset and prints it.
                ASSERT_THROW(files.load<Everything>(address), InvalidDataError) << "byte " << at;
            } else {
                ASSERT_EQ(files.load<Everything>(address), records[i]) << "byte " << at;
            }
        }
    }

    // Saving into a damaged file keeps the tags that are still good.
    std::string bad = good;
    // Lands inside the second entry, LocalInfo.
    bad[entryEnd[0] + 30] ^= 0x10;
    files.saveRaw("SavedQuilmar.txt", bad);
    files.save("SavedQuilmar.txt?tag=PlayerInfo", records[2]);
    EXPECT_EQ(files.load<Everything>("SavedQuilmar.txt?tag=PlayerInfo"), records[2]);
    EXPECT_EQ(files.load<Everything>("SavedQuilmar.txt?tag=TextDataBaseSO"), records[2]);
    // The damaged entry is not quietly dropped by the save of its neighbour: loading it still
    // reports invalid data.
    EXPECT_THROW(files.load<Everything>("SavedQuilmar.txt?tag=LocalInfo"), InvalidDataError);
    EXPECT_TRUE(log.contains("damaged"));
}

TEST_F(SaveFilesTest, GarbageAndTruncatedFilesAreInvalidDataNotACrash) {
    files.save("SavedQuilmar.txt?tag=PlayerInfo", compact());
    const std::string good = files.loadRaw("SavedQuilmar.txt");
    LogCapture log;
    // Starts at 1 because an empty file is a different case, checked at the end: it is simply a
    // file without tags.
    for (std::size_t length = 1; length < good.size(); ++length) {
        plant("SavedQuilmar.txt", good.substr(0, length));
        ASSERT_THROW(files.load<Everything>("SavedQuilmar.txt?tag=PlayerInfo"), InvalidDataError) << length;
    }
    files.saveRaw("SavedQuilmar.txt", "{\"PlayerInfo\": \"not our format\"}");
    // Asking whether the tag exists gives a plain no here, while loading it reports the damage.
    EXPECT_FALSE(files.tagExists("SavedQuilmar.txt?tag=PlayerInfo"));
    EXPECT_THROW(files.load<Everything>("SavedQuilmar.txt?tag=PlayerInfo"), InvalidDataError);
    files.saveRaw("SavedQuilmar.txt", "");
    EXPECT_THROW(files.load<Everything>("SavedQuilmar.txt?tag=PlayerInfo"), StorageError);  // simply no such tag
}

TEST_F(SaveFilesTest, AKillAtAnyStepOfATwoTagSaveLeavesTheOldSaveOrTheNewOne) {
    // The main save's pattern: both tags into the temp twin, then the twin over the main file.
    auto saveBoth = [&](std::int32_t value) {
        // Clears a twin left by a broken-off run, so the new one is built from nothing.
        files.deleteFile("SavedQuilmartemp.txt");
        files.save("SavedQuilmartemp.txt?tag=PlayerInfo", Level{value, "p"});
        files.save("SavedQuilmartemp.txt?tag=LocalInfo", Level{value, "l"});
        // Until this call the main file is untouched. It then changes both tags at once, which is
        // why they can never come from different saves.
        files.renameFile("SavedQuilmartemp.txt", "SavedQuilmar.txt");
    };
    saveBoth(1);
    int steps = 0;
    // Counts the step and lets it go ahead. The total tells the loop below how many places there
    // are to break off.
    storage.setHook([&](StorageStep, const std::string&) { return ++steps, true; });
    saveBoth(2);
    const int total = steps;
    ASSERT_GE(total, 9);
    EXPECT_EQ(files.load<Level>("SavedQuilmar.txt?tag=LocalInfo"), (Level{2, "l"}));

    for (int killAt = 1; killAt <= total; ++killAt) {
        SCOPED_TRACE(killAt);
        storage.setHook(nullptr);
        // Puts the known old save back with no hook set, so each round starts from the same state.
        saveBoth(1);
        int step = 0;
        storage.setHook([&](StorageStep, const std::string&) {
            // The exception stands for the process dying at this step and has to pass through the
            // save unchanged, as the check below expects.
            if (++step == killAt) throw std::runtime_error("killed");
            return true;
        });
        EXPECT_THROW(saveBoth(2), std::runtime_error);
        storage.setHook(nullptr);

        // New objects over the same folder, as after a restart, so the result comes from the disk
        // and not from anything kept in memory.
        Storage restarted(storage.root());
        SaveFiles after(restarted, types);
        const Level player = after.load<Level>("SavedQuilmar.txt?tag=PlayerInfo");
        const Level local = after.load<Level>("SavedQuilmar.txt?tag=LocalInfo");
        // Every step comes before the rename that publishes the new save.
        EXPECT_EQ(player, (Level{1, "p"}));
        EXPECT_EQ(local, (Level{1, "l"}));
    }
}

}  // namespace
