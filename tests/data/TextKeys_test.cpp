/*
 * Collects text keys into one map from key to the place that names it, then looks each up in the
 * UI table. Keys come from three sources: regular expressions run over the source files,
 * hand-written values for keys assembled at run time, and names held in the catalogue and painting
 * files. The first place to name a key is the one kept, since emplace ignores a key already
 * present. Missing rows and empty texts are reported one by one, so a single run lists them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/Achievements.h"
#include "data/BuiltInContent.h"

// Every text key the game names, in its code or in its data files, has a text
// in each of the six languages of the UI table: a key missing from the table
// shows as the raw key on the player's screen.

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = ZARNIKEL_ASSETS_DIR;
// The sources are found beside the assets folder. The macro must not end in a slash, as
// parent_path would then strip only the slash and stay inside the assets.
const fs::path SOURCES = fs::path(ZARNIKEL_ASSETS_DIR).parent_path() / "src";

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// T is deduced from the reader passed in. Failure throws, because a function returning a value
// cannot use ASSERT; GoogleTest reports the exception as a failure of the running test.
template <class T>
T readAsset(std::optional<T> (*reader)(std::string_view, std::string&), std::string_view file) {
    std::string error;
    const std::optional<std::string> text = BuiltInContent::readFile(ASSETS / file);
    if (!text) throw std::runtime_error("cannot read " + std::string(file));
    std::optional<T> asset = reader(*text, error);
    if (!asset) throw std::runtime_error(std::string(file) + ": " + error);
    return *asset;
}

// Key -> where it was named.
using Named = std::map<std::string, std::string>;

// The ways the code names a key: a text look-up, a label or button built
// with a key, a title shown, the cat's words, a key constant.
const std::regex KEY_PATTERNS[] = {
    std::regex(R"re(\btext\(\s*"([A-Za-z0-9_]+)"\s*[,)])re"),
    std::regex(R"re(\b(?:textKey|button|toggle)\([^;]*?,\s*"[^"]*",\s*"([A-Za-z0-9_]+)")re"),
    std::regex(R"re(\b(?:showTitle|speak|Speak|SpeakError)\(\s*"([A-Za-z0-9_]+)")re"),
    std::regex(R"re(\b[A-Z_]+_KEY\s*=\s*"([A-Za-z0-9_]+)")re"),
    std::regex(R"re(defaultTitleTxt\s*=\s*"([A-Za-z0-9_]+)")re"),
    std::regex(R"re(\bentry\("[^"]*",\s*"([A-Za-z0-9_]+)")re"),
};
// A key built at run time: its fixed start.
const std::regex KEY_PREFIX_PATTERN(R"re(\btext\(\s*"([A-Za-z0-9_]+)"\s*\+)re");

// Prefixes stay apart because they are not whole keys: text("tuto1") yields the key tuto1, while
// text("tuto" + ...) yields only the prefix tuto, which is completed by hand in the test.
struct CodeKeys {
    Named keys;
    Named prefixes;
};

CodeKeys keysOfTheCode() {
    CodeKeys found;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCES)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string where = fs::relative(entry.path(), SOURCES).string();
        std::istringstream lines(readAll(entry.path()));
        // Line by line: a key is named on the line of its call, and the
        // patterns stay cheap to match.
        for (std::string line; std::getline(lines, line);) {
            if (line.find('"') == std::string::npos) continue;
            bool candidate = false;
            // A cheap filter before the regular expressions. Each pattern needs its token here, or
            // its lines are never tried. "peak(" covers both speak( and Speak(, but not
            // SpeakError(, which has its own.
            for (const char* token : {"text(", "textKey(", "button(", "toggle(", "showTitle(", "peak(", "SpeakError(",
                                      "_KEY", "defaultTitleTxt", "entry("})
                candidate = candidate || line.find(token) != std::string::npos;
            if (!candidate) continue;
            // The match is copied into the map with str(), since the next getline overwrites the
            // text it points into.
            for (const std::regex& pattern : KEY_PATTERNS)
                for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                    found.keys.emplace((*it)[1].str(), where);
            for (std::sregex_iterator it(line.begin(), line.end(), KEY_PREFIX_PATTERN), end; it != end; ++it)
                found.prefixes.emplace((*it)[1].str(), where);
        }
    }
    return found;
}

}  // namespace

TEST(TextKeys, EveryKeyTheCodeAndTheDataNameHasAllSixLanguages) {
    const TextDataSO table = readAsset(&BuiltInContent::readTexts, BuiltInContent::UI_TEXTS);
    // The pointers lead into table, which must stay alive and unchanged; of two rows with one name
    // the first is used.
    std::map<std::string, const LanguageStructClass*> rows;
    for (const LanguageStructClass& row : table.listOfLanguageStruct) rows.emplace(row.Name, &row);

    const CodeKeys code = keysOfTheCode();
    // A scan that matched almost nothing would let the final loop pass with little checked.
    ASSERT_GT(code.keys.size(), 50u) << "the scan of " << SOURCES << " found too little";
    Named named = code.keys;

    // Keys built at run time, with every value the game gives them.
    std::set<std::string> families;
    for (const auto& [prefix, where] : code.prefixes) families.insert(prefix);
    // The sets must be equal, so a family that disappears from the code fails as well as a new
    // one.
    EXPECT_EQ(families, (std::set<std::string>{"Achievements_title_", "fresco_title_", "season_", "story_title_", "tuto",
                                               "years_painting_title_"}))
        << "a new family of keys built at run time: list its values here";
    for (int step = 1; step <= 6; ++step) named.emplace("tuto" + std::to_string(step), "the tutorial steps");
    for (const char* season : {"beta", "ColdWinter", "Pirate", "Spring", "no_season"})
        named.emplace(std::string("season_") + season, "the madness board's season");
    // Keys are numbered one above the ids, and the loop needs the ids from PERFECT to PRO to be
    // consecutive.
    for (int id = Achievements::PERFECT; id <= Achievements::PRO; ++id)
        named.emplace("Achievements_title_" + std::to_string(id + 1), "the achievements");

    // The data files: catalogue names are text keys, and the painting tables name theirs.
    const CustomisationSO catalogue = readAsset(&BuiltInContent::readCatalogue, BuiltInContent::CATALOGUE);
    // A generic lambda, so it takes lists of different item types; all it needs is a name.
    auto items = [&](const auto& list) {
        for (const auto& item : list) named.emplace(item.name, "catalogue.json");
    };
    items(catalogue.listOfHats), items(catalogue.listOfCollars), items(catalogue.listOfAnimations);
    items(catalogue.listOfCoins), items(catalogue.listOfMagicBrushes), items(catalogue.listOfFood);
    items(catalogue.listOfThemes), items(catalogue.listOfCats), items(catalogue.listOfBoxes);
    items(catalogue.listOfGlasses), items(catalogue.listOfTickets);
    for (std::string_view file : {BuiltInContent::BASIC_PAINTINGS, BuiltInContent::YEARS_PAINTINGS,
                                  BuiltInContent::FRESCO_PAINTINGS, BuiltInContent::BRIMSEL_PAINTINGS,
                                  BuiltInContent::STORY_PAINTINGS}) {
        const PaintingsSO database = readAsset(&BuiltInContent::readPaintings, file);
        const std::string where(file);
        // Difficulties count from 1: with three of them, keys ending in _1, _2 and _3 are wanted.
        for (int d = 1; d <= database.numberOfDifficulties; ++d)
            named.emplace(database.groupDifficultyTextKey + "_" + std::to_string(d), where);
        for (const PaintingStructClass& painting : database.listOfPainting) {
            // The suffix differs by group: a basic painting with id 1 asks for _0, while fresco
            // and story paintings use the id itself, so id 1 asks for fresco_title_1 or
            // story_title_1. Other groups add no title key here.
            switch (database.getPaintingGroup()) {
                case Constants_quilmar::BASIC_PAINTING:
                    named.emplace(database.textKey + "_" + std::to_string(painting.id - 1), where);
                    break;
                case Constants_quilmar::FRESCO_PAINTING:
                    named.emplace("fresco_title_" + std::to_string(painting.id), where);
                    break;
                case Constants_quilmar::STORY_PAINTING:
                    named.emplace("story_title_" + std::to_string(painting.id), where);
                    break;
                default: break;
            }
        }
    }

    for (const auto& [key, where] : named) {
        const auto row = rows.find(key);
        if (row == rows.end()) {
            ADD_FAILURE() << "\"" << key << "\" (named in " << where << ") is not in the UI text table";
            continue;
        }
        const LanguageStructClass& r = *row->second;
        for (const auto& [language, text] : std::initializer_list<std::pair<const char*, const std::string*>>{
                 {"Fr", &r.Fr}, {"En", &r.En}, {"Sp", &r.Sp}, {"Ge", &r.Ge}, {"Du", &r.Du}, {"No", &r.No}})
            EXPECT_FALSE(text->empty()) << "\"" << key << "\" (named in " << where << ") has no " << language << " text";
    }
}
