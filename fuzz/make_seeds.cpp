// Writes the seeds of every fuzz target into <folder>/<target>/: the assets
// as shipped and files written by the game's own writers, so each run starts
// from inputs the parsers really see. Run by the fuzz tree's build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/BuiltInContent.h"
#include "data/MadnessSave.h"
#include "data/PlayerInfo.h"
#include "data/LocalInfo.h"
#include "data/SaveTypeRegistry.h"
#include "data/SimpleStoryDataSave.h"
#include "madness/SeedBuilder.h"
#include "platform/storage/BinaryWriter.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/SaveTypes.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/Storage.h"
#include "platform/texture/Png.h"
#include "support/FuzzSupport.h"
#include "support/SaveManagerHarness.h"

namespace fs = std::filesystem;

namespace {

// Set by main before the first seed() call; seed() joins the target's folder onto it.
fs::path out;

// Makes the target's folder when it is missing and replaces a file of the same name, so a second
// run refreshes the seeds. Two seeds of one target need different names, or the later one wins.
void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(out / target);
    std::ofstream(out / target / name, std::ios::binary) << bytes;
}

// A file that cannot be read counts as empty text, so the run goes on.
std::string fileText(const fs::path& file) {
    return BuiltInContent::readFile(file).value_or(std::string());
}

// T needs its entry in `types`, so main calls SaveTypeRegistry::Register before the first
// encode().
template <class T>
std::string encode(const engine::SaveTypes& types, const T& record) {
    engine::SaveWriter writer(types);
    types.get<T>().Write(record, writer);
    return writer.bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds <folder>\n";
        return 2;
    }
    out = argv[1];
    fuzz::QuietLog quiet;
    const fs::path assets = ZARNIKEL_ASSETS_DIR;
    const fs::path fixtures = fs::path(ZARNIKEL_SOURCE_DIR) / "tests" / "fixtures" / "server";
    engine::SaveTypes types;
    SaveTypeRegistry::Register(types);

    // Level databases as shipped, for the records, the database consumers and the thumbnails.
    std::vector<PaintingsSO> databases;
    // A database that fails to parse is left out and its error text is dropped. The numbers in the
    // seed names count the ones that loaded: if the second file fails, the third becomes
    // database1.
    for (std::string_view file : {BuiltInContent::BASIC_PAINTINGS, BuiltInContent::YEARS_PAINTINGS,
                                  BuiltInContent::FRESCO_PAINTINGS, BuiltInContent::STORY_PAINTINGS}) {
        std::string error;
        if (auto database = BuiltInContent::readPaintings(fileText(assets / file), error)) databases.push_back(*database);
    }
    for (std::size_t i = 0; i < databases.size(); ++i) {
        const std::string body = encode(types, databases[i]);
        // The same body serves two targets: plain here, and behind a leading byte for fuzz_records
        // below. That byte differs by record type: 0 PlayerInfo, 1 LocalInfo, 2 a whole database,
        // 3 one painting, 4 one level, 7 the texts.
        seed("fuzz_painting_database", "database" + std::to_string(i), body);
        seed("fuzz_records", "database" + std::to_string(i), std::string(1, '\x02') + body);
        if (!databases[i].listOfPainting.empty()) {
            const PaintingStructClass& painting = databases[i].listOfPainting.front();
            seed("fuzz_records", "painting" + std::to_string(i), std::string(1, '\x03') + encode(types, painting));
            if (!painting.levelsStruct.empty()) {
                const LevelStructClass& level = painting.levelsStruct.front();
                seed("fuzz_records", "level" + std::to_string(i), std::string(1, '\x04') + encode(types, level));
                // One byte for the columns, one for the number of colours, the slots, a bar, then
                // one '9' per slot. With 5 columns, 3 colours and 25 slot characters that makes 2
                // + 25 + 1 + 25 = 53 bytes.
                seed("fuzz_board_level", "level" + std::to_string(i),
                     std::string(1, static_cast<char>(level.numberOfColumns)) +
                         std::string(1, static_cast<char>(level.colors.size())) + level.slots + "|" +
                         std::string(level.slots.size(), '9'));
                // The code can come back empty; such a level gives no seed for this target.
                const std::string code = SeedBuilder::levelCodeOf(level.slots, level.numberOfColumns);
                if (!code.empty()) seed("fuzz_level_code", "level" + std::to_string(i), code);
            }
        }
    }
    // The byte is built with a count because a plain "\x00" literal would turn into an empty
    // string, and the record would lose its leading byte.
    seed("fuzz_records", "profile", std::string(1, '\x00') + encode(types, PlayerInfo()));
    seed("fuzz_records", "settings", std::string(1, '\x01') + encode(types, LocalInfo()));
    {
        std::string error;
        if (auto texts = BuiltInContent::readTexts(fileText(assets / BuiltInContent::UI_TEXTS), error))
            seed("fuzz_records", "texts", std::string(1, '\x07') + encode(types, *texts));
    }

    // A save folder as a start and a save leave it, file by file, and one of its tagged files.
    {
        SaveManagerHarness harness;
        SaveManager& saves = harness.start();
        harness.scene->step(0.016f);
        saves.saveMemory("0a1b2c3d4e", "mine");
        saves.saveCatMemory("1;2;3;4;5;6", "tabby");
        saves.Save();
        harness.scene->step(0.016f);
        // Must hold the same names in the same order as FILES in fuzz_startup_load.cpp, which
        // gives the pieces to files by position alone.
        const char* files[] = {"SavedQuilmar.txt", "BackUp.txt", "safetyNet.txt", "BasicQuilmar.txt",
                               "YearQuilmar.txt", "FrescoQuilmar.txt", "StoryQuilmar.txt", "TextQuilmar.txt",
                               "grid_memories.dat", "cats.dat", "MadnessSave.dat", "SavedQuilmartemp.txt",
                               "prefs.kv"};
        std::string folder;
        for (std::size_t i = 0; i < std::size(files); ++i) {
            // The mark is written next to an empty file too, so the 13 files are joined by 12
            // marks and later files keep their places.
            if (i > 0) folder += fuzz::PART_MARK;
            folder += harness.raw(files[i]);
        }
        seed("fuzz_startup_load", "saved", folder);
        seed("fuzz_tagged_file", "saved", harness.raw("SavedQuilmar.txt"));
        seed("fuzz_cat_looks", "cats", harness.raw("cats.dat"));
        seed("fuzz_cat_looks", "look", "1;2;3;4;5;6");
        // Set after the folder seed is put together, so these two values reach only the key-value
        // seed.
        harness.oldSave.setInt("coins", 120);
        harness.oldSave.setString("name", "Zarnikel");
        harness.oldSave.save();
        seed("fuzz_key_value", "prefs", harness.raw("prefs.kv"));
    }

    engine::BinaryWriter madness;
    MadnessSave().write(madness);
    // The first byte picks the reader in fuzz_side_files: even for MadnessSave, odd for
    // SimpleStoryDataSave. The rest is the file itself.
    seed("fuzz_side_files", "madness", std::string(1, '\x00') + madness.bytes());
    engine::BinaryWriter story;
    SimpleStoryDataSave().write(story);
    seed("fuzz_side_files", "story", std::string(1, '\x01') + story.bytes());

    seed("fuzz_borders", "borders.json", fileText(assets / "sprites" / "borders.json"));
    seed("fuzz_text_table", "ui.json", fileText(assets / BuiltInContent::UI_TEXTS));
    seed("fuzz_text_table", "server.json", fileText(fixtures / "quilmar" / "Text" / "QuilmarDBTexts.json"));
    seed("fuzz_remote_config", "remote_config.json", fileText(fixtures / "quilmar" / "remote_config.json"));
    for (const char* picture : {"ui/logo.png", "board/tools/brush_on.png"})
        seed("fuzz_png", fs::path(picture).filename().string(), fileText(assets / "sprites" / picture));
    engine::Texture2D small(3, 2);
    small.setPixel32(1, 1, engine::Color32(10, 200, 30, 128));
    const std::vector<std::uint8_t> encoded = engine::encodeToPNG(small);
    seed("fuzz_png", "written.png", std::string(encoded.begin(), encoded.end()));

    // A reply of the level server: its leading piece, then two documents.
    std::string reply = "levels:";
    // The two documents differ in one place: the second colour entry holds 3 in the first document
    // and 4 in the second.
    for (int tag = 0; tag < 2; ++tag) {
        reply += R"(<?xml version="1.0"?><level><backgroundColor r="0.2" g="0.4" b="0.6"/>)";
        reply += R"(<colors r="0" g="0" b="0">0,1,2</colors><colors r="1" g="0" b="0">)" + std::to_string(tag + 3) +
                 "</colors>";
        for (int i = 0; i < 5; ++i) reply += "<line/><column/>";
        reply += "</level>";
    }
    seed("fuzz_level_documents", "reply", reply);
    seed("fuzz_level_documents", "error", "Error: no gallery 99");
    return 0;
}
