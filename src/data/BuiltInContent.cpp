/*
 * Turns the JSON asset files of one folder into the game's content objects. Each reader takes a
 * file's text and returns a filled object, or nothing plus the reason in an error string; load
 * opens the files, logs the failures and stores the results in the content manager. Most readers
 * refuse a whole file at its first bad entry, but the chest reader drops unusable draw records and
 * goes on. A failed painting or text file is replaced by an empty object, while a failed file of
 * another kind leaves the content manager's current value alone. The cat characters are checked
 * against the item catalogue, so the catalogue has to be loaded first.
 */
#include "data/BuiltInContent.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "data/ContentManager.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/formats/JsonRowMapper.h"

using engine::Json;

namespace {

// Collects the first problem met while reading one file.
struct Reader {
    // Refers to the caller's string, which has to start empty: fail keeps text that is already
    // there and would drop the real reason.
    std::string& error;
    // Returns false every time, so a bool reader can record the reason and give up in one
    // statement. Later calls do not overwrite the first reason, which is the one closest to the
    // cause.
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool ok() const { return error.empty(); }
};

// Shared entry of the readers whose file has an object at the top. Text that is not JSON and JSON
// of another shape get different messages, and both end in an empty result that the caller passes
// on.
std::optional<Json> parseObject(std::string_view text, Reader& reader) {
    engine::JsonParseResult parsed = Json::parse(text);
    if (!parsed.ok()) {
        reader.fail("not JSON: " + parsed.error);
        return std::nullopt;
    }
    if (!parsed.value.isObject()) {
        reader.fail("not a JSON object");
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// On failure the target colour is left untouched and the message quotes the raw JSON value, with
// the caller's label in front to tell which entry is meant.
bool readColor(const Json& value, engine::Color& color, const std::string& what, Reader& reader) {
    std::optional<engine::Color> parsed = BuiltInContent::parseColor(value.asString());
    if (!parsed) return reader.fail(what + ": '" + value.dump() + "' is not a colour (#RRGGBB)");
    color = *parsed;
    return true;
}

// Builds one level from its palette and rows. The rows are joined into a single string, so "010"
// and "111" become slots "010111" with 3 columns, and the cell at row r, column c sits at r * 3 +
// c, counted from 0.
bool readLevel(const Json& json, LevelStructClass& level, Reader& reader) {
    level.id = json.getInt("id", 0);
    const std::string what = "level " + std::to_string(level.id);
    // A missing id reads as 0 and is refused here as well.
    if (level.id < 1) return reader.fail("a level without a positive id");
    if (!readColor(json.get("background"), level.backgroundColor, what + " background", reader)) return false;

    const Json palette = json.get("palette");
    // At most four colours means that a cell is one digit, '0' to '3'. The palette has to be
    // complete before the rows are read, because its size sets the highest digit allowed.
    if (!palette.isArray() || palette.size() < 1 || palette.size() > 4)
        return reader.fail(what + ": the palette must hold 1 to 4 colours");
    for (const Json& entry : palette.elements()) {
        engine::Color colour;
        if (!readColor(entry, colour, what + " palette", reader)) return false;
        level.colors.push_back(colour);
    }

    const Json rows = json.get("rows");
    if (!rows.isArray() || rows.size() == 0) return reader.fail(what + ": no rows");
    // Zero means that no row has been seen yet. The first row sets the width and the others must
    // match it; an empty first row leaves the width at 0 and is refused by the empty test below.
    std::size_t columns = 0;
    for (const Json& row : rows.elements()) {
        const std::string cells = row.asString();
        if (columns == 0) columns = cells.size();
        if (cells.empty() || cells.size() != columns) return reader.fail(what + ": rows of different lengths");
        // With three colours '0', '1' and '2' pass and '3' is refused, so each stored cell, once
        // '0' is subtracted, indexes the level's own colours.
        for (char cell : cells)
            if (cell < '0' || cell >= static_cast<char>('0' + level.colors.size()))
                return reader.fail(what + ": cell '" + std::string(1, cell) + "' is not a palette index");
        level.slots += cells;
    }
    level.numberOfColumns = static_cast<std::int16_t>(columns);
    return true;
}

// Fills the fields that all item kinds share. The kind comes from the list being read, not from
// the file, so an entry cannot claim another type.
template <class Item>
bool readItem(const Json& json, Item& item, Constants_quilmar::ITEM_TYPE type, Reader& reader) {
    item.name = json.getString("name");
    if (item.name.empty()) return reader.fail("an item without a name");
    item.availableInShop = json.getBool("availableInShop");
    item.levelUnlocked = json.getInt("levelUnlocked");
    item.price = json.getInt("price");
    item.rarity = Constants_quilmar::getRarity(json.getString("rarity"));
    item.quantity = json.getInt("quantity");
    item.sprite = json.getString("sprite");
    item.type = type;
    item.lootable = json.getBool("lootable");
    // The default of -1 lies outside the range tested below, so an item without an id is refused
    // instead of quietly becoming item 0.
    item.id = json.getInt("id", -1);
    item.hidden = json.getBool("hidden");
    // Food ids run 0 to 8 and the ids of the other kinds 0 to 998; the limit itself is already out
    // of range.
    const int limit = type == Constants_quilmar::Food ? 9 : 999;
    if (item.id < 0 || item.id >= limit)
        return reader.fail("item " + item.name + ": id " + std::to_string(item.id) + " outside 0.." +
                           std::to_string(limit - 1));
    return true;
}

// Appends the items of one catalogue list in file order and stops at the first bad one. The list
// then still holds the items before it, which does no harm because readCatalogue throws the whole
// catalogue away on false.
template <class Item>
bool readItems(const Json& catalogue, const char* key, std::vector<Item>& list, Constants_quilmar::ITEM_TYPE type,
               Reader& reader) {
    for (const Json& json : catalogue.get(key).elements()) {
        Item item;
        if (!readItem(json, item, type, reader)) return false;
        // Decided at compile time: for other item types this block is discarded, so they need no
        // part fields. The same holds for the animation name below.
        if constexpr (std::is_same_v<Item, CustomisationSO::CatClass>) {
            const Json parts = json.get("parts");
            item.cat = parts.getString("cat");
            item.ear_l = parts.getString("ear_l");
            item.ear_r = parts.getString("ear_r");
            item.nose = parts.getString("nose");
            item.body = parts.getString("body");
            item.paw_l = parts.getString("paw_l");
            item.paw_r = parts.getString("paw_r");
        }
        if constexpr (std::is_same_v<Item, CustomisationSO::AnimationsClass>) item.animation = json.getString("animation");
        list.push_back(std::move(item));
    }
    return true;
}

// The position found is cast straight to an enum by the callers, so the order of a name table has
// to follow the values of its enum. The match is exact, including case, and -1 means no match.
template <std::size_t N>
int indexOfName(const std::array<std::string_view, N>& names, const std::string& text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<int>(i);
    return -1;
}

void logFailure(std::string_view file, const std::string& error) {
    engine::Log::error("built-in asset " + std::string(file) + " not read: " + error);
}

}  // namespace

// Accepts '#' with six or eight hex digits in either case; the last two of eight are alpha, which
// is otherwise 1. "#FF8000" gives red 1, green 128 / 255 or about 0.502, blue 0 and alpha 1.
std::optional<engine::Color> BuiltInContent::parseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Channel c starts at character 1 + 2c. Seven characters give c = 0 to 2 and nine give 0 to 3,
    // so the four channel slots are never overrun.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int value = 0;
        for (char digit : text.substr(1 + c * 2, 2)) {
            // Shifts the first digit up before the second is added: "80" becomes 8 * 16 + 0 = 128.
            value *= 16;
            if (digit >= '0' && digit <= '9') value += digit - '0';
            else if (digit >= 'a' && digit <= 'f') value += digit - 'a' + 10;
            else if (digit >= 'A' && digit <= 'F') value += digit - 'A' + 10;
            else return std::nullopt;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// Gives nothing only when the file cannot be opened. An empty file comes back as an empty string
// and is left for the parser to judge.
std::optional<std::string> BuiltInContent::readFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, with no line-end conversion on platforms that do one.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads one painting group. The result is all or nothing: an unknown group, a bad level, a
// painting without levels, a repeated level id or a gap in the painting ids refuses the file.
std::optional<PaintingsSO> BuiltInContent::readPaintings(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;

    PaintingsSO database;
    const int group = indexOfName(Constants_quilmar::PAINTING_GROUP_NAMES, json->getString("paintingGroup"));
    if (group < 0) {
        reader.fail("paintingGroup '" + json->getString("paintingGroup") + "' names no painting group");
        return std::nullopt;
    }
    // The cast relies on the check above, since -1 must not reach the enum.
    database.paintingGroup = static_cast<Constants_quilmar::PAINTING_GROUP>(group);
    database.textKey = json->getString("textKey");
    database.groupDifficultyTextKey = json->getString("groupDifficultyTextKey");
    database.galleryTextKey = json->getString("galleryTextKey");
    database.numberOfPaintingPerGallery = json->getInt("numberOfPaintingPerGallery");
    database.numberOfDifficulties = json->getInt("numberOfDifficulties");
    database.numberOfGalleries = json->getInt("numberOfGalleries");
    database.numberOfPaintingLineOnGallery = json->getInt("numberOfPaintingLineOnGallery");
    database.defaultPaintingPixelSize = json->getFloat("defaultPaintingPixelSize");
    database.selectedPaintingPixelSize = json->getFloat("selectedPaintingPixelSize");

    // Kept outside the painting loop, so a level id has to be unique in the whole file and not
    // just within its painting. Other painting files are not compared.
    std::set<int> levelIds;
    for (const Json& entry : json->get("paintings").elements()) {
        PaintingStructClass painting;
        painting.id = entry.getInt("id", 0);
        // A missing column count means one column; only an explicit 0 or negative value is
        // refused.
        painting.numberOfColumn = entry.getInt("numberOfColumn", 1);
        if (painting.numberOfColumn < 1) {
            reader.fail("painting " + std::to_string(painting.id) + ": numberOfColumn must be 1 or more");
            return std::nullopt;
        }
        for (const Json& levelJson : entry.get("levels").elements()) {
            LevelStructClass level;
            if (!readLevel(levelJson, level, reader)) return std::nullopt;
            // The insert does the test and the bookkeeping together: second is false when the id
            // was already in the set.
            if (!levelIds.insert(level.id).second) {
                reader.fail("level id " + std::to_string(level.id) + " is used twice");
                return std::nullopt;
            }
            painting.levelsStruct.push_back(std::move(level));
        }
        if (painting.levelsStruct.empty()) {
            reader.fail("painting " + std::to_string(painting.id) + " has no levels");
            return std::nullopt;
        }
        database.listOfPainting.push_back(std::move(painting));
    }
    // Must come before the position check, which compares each id with its place in the sorted
    // list. Ids 3, 1, 2 in the file therefore pass. Ids 1, 3 fail at position 2, and the duplicate
    // in 1, 2, 2 fails at position 3.
    database.sortById();
    // The game finds a painting at position id - 1.
    for (std::size_t p = 0; p < database.listOfPainting.size(); ++p)
        if (database.listOfPainting[p].id != static_cast<int>(p) + 1) {
            reader.fail("painting ids must run 1, 2, 3 ... without gaps; painting " +
                        std::to_string(database.listOfPainting[p].id) + " sits at position " + std::to_string(p + 1));
            return std::nullopt;
        }
    return database;
}

// Reads the eleven item lists, then checks names across lists. Both stages have to pass before a
// catalogue is returned, so a caller never sees a partly read one.
std::optional<CustomisationSO> BuiltInContent::readCatalogue(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    CustomisationSO catalogue;
    using C = Constants_quilmar;
    // The chain stops at the first list that fails, so later lists are not read and the reported
    // reason belongs to that list.
    const bool read = readItems(*json, "hats", catalogue.listOfHats, C::Hats, reader) &&
                      readItems(*json, "collars", catalogue.listOfCollars, C::Collars, reader) &&
                      readItems(*json, "animations", catalogue.listOfAnimations, C::Animations, reader) &&
                      readItems(*json, "coins", catalogue.listOfCoins, C::Coins, reader) &&
                      readItems(*json, "magicBrushes", catalogue.listOfMagicBrushes, C::MagicBrushes, reader) &&
                      readItems(*json, "food", catalogue.listOfFood, C::Food, reader) &&
                      readItems(*json, "themes", catalogue.listOfThemes, C::Themes, reader) &&
                      readItems(*json, "cats", catalogue.listOfCats, C::Cats, reader) &&
                      readItems(*json, "boxes", catalogue.listOfBoxes, C::Boxes, reader) &&
                      readItems(*json, "glasses", catalogue.listOfGlasses, C::Glasses, reader) &&
                      readItems(*json, "tickets", catalogue.listOfTickets, C::Tickets, reader);
    if (!read) return std::nullopt;

    // Names double as text keys and look-up keys across these kinds.
    std::set<std::string> names;
    // Calls share one name set, so a hat and a collar with the same name clash just as two hats
    // do. It is generic because the lists hold different item types.
    auto unique = [&](const auto& list) {
        for (const auto& item : list)
            if (!names.insert(item.name).second) return reader.fail("item name " + item.name + " is used twice");
        return true;
    };
    // Animations, coins, magic brushes and tickets are left out, so a name may recur there without
    // refusing the file.
    if (!(unique(catalogue.listOfHats) && unique(catalogue.listOfCollars) && unique(catalogue.listOfBoxes) &&
          unique(catalogue.listOfThemes) && unique(catalogue.listOfGlasses) && unique(catalogue.listOfCats) &&
          unique(catalogue.listOfFood)))
        return std::nullopt;
    return catalogue;
}

// Copies the tuning numbers as they stand in the file. Apart from text that is not a JSON object,
// only an achievement reward with an id out of range makes it fail.
std::optional<ConstantsDataSO> BuiltInContent::readConstants(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    ConstantsDataSO constants;
    constants.paintingPixelRatio5xColumns = json->getInt("paintingPixelRatio5xColumns");
    constants.paintingPixelRatio10xColumns = json->getInt("paintingPixelRatio10xColumns");
    constants.paintingPixelRatio15xColumns = json->getInt("paintingPixelRatio15xColumns");
    constants.paintingPixelRatio5xColumnsZoom = json->getInt("paintingPixelRatio5xColumnsZoom");
    constants.paintingPixelRatio10xColumnsZoom = json->getInt("paintingPixelRatio10xColumnsZoom");
    constants.paintingPixelRatio15xColumnsZoom = json->getInt("paintingPixelRatio15xColumnsZoom");
    constants.xpLevel1 = json->getInt("xpLevel1");
    constants.xpLevel2 = json->getInt("xpLevel2");
    constants.xpLevel3 = json->getInt("xpLevel3");
    constants.xpLevel4 = json->getInt("xpLevel4");
    constants.xpLevel5 = json->getInt("xpLevel5");
    // File order is kept, so the position in the list carries over.
    for (const Json& value : json->get("xpBasicLevels").elements()) constants.xpBasicLevels.push_back(value.asInt());
    constants.xpBrimselLevels = json->getInt("xpBrimselLevels");
    constants.xpFrescoLevels = json->getInt("xpFrescoLevels");
    constants.xpYearsLevels = json->getInt("xpYearsLevels");
    for (const Json& entry : json->get("achievementRewards").elements()) {
        ConstantsDataSO::AchievementReward reward;
        // Despite its key, "name" holds the achievement's number, from 0 to ACHIEVEMENTS_NUMBER -
        // 1. The default of -1 makes a reward without one fail the check.
        reward.name = entry.getInt("name", -1);
        if (reward.name < 0 || reward.name >= Constants_quilmar::ACHIEVEMENTS_NUMBER) {
            // Prints the raw JSON value, not the parsed number, so a value of the wrong type shows
            // up as it was written.
            reader.fail("achievement reward for id " + entry.get("name").dump() + ": no such achievement");
            return std::nullopt;
        }
        reward.rewardType = Constants_quilmar::getItemType(entry.getString("rewardType"));
        reward.rewardName = entry.getString("rewardName");
        reward.threshHoldValue = entry.getInt("threshHoldValue");
        constants.achievementRewards.push_back(std::move(reward));
    }
    return constants;
}

// Each theme needs all five colours, and a single unreadable one refuses the file. The sprite
// names and the price are taken unchecked.
std::optional<ThemesSO> BuiltInContent::readThemes(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    ThemesSO themes;
    for (const Json& entry : json->get("themes").elements()) {
        ThemesSO::ThemeStruct theme;
        theme.name = entry.getString("name");
        theme.id = entry.getInt("id");
        const std::string what = "theme " + theme.name;
        if (!(readColor(entry.get("lightColor"), theme.lightColor, what, reader) &&
              readColor(entry.get("darkColor"), theme.darkColor, what, reader) &&
              readColor(entry.get("buttonColor"), theme.buttonColor, what, reader) &&
              readColor(entry.get("catavatarBackgroundColor"), theme.catavatarBackgroundColor, what, reader) &&
              readColor(entry.get("completionColor"), theme.completionColor, what, reader)))
            return std::nullopt;
        theme.headerSprite = entry.getString("headerSprite");
        theme.frameSprite = entry.getString("frameSprite");
        theme.labelSprite = entry.getString("labelSprite");
        theme.price = entry.getInt("price");
        themes.listOfThemes.push_back(std::move(theme));
    }
    // An empty list counts as a failure so that load keeps the themes it already has instead of
    // replacing them with none.
    if (themes.listOfThemes.empty()) {
        reader.fail("no themes");
        return std::nullopt;
    }
    return themes;
}

// Season and power are written as names in the file and become enum values through the name tables
// of SeasonsSO. One unknown name or unreadable colour refuses all seasons.
std::optional<SeasonsSO> BuiltInContent::readSeasons(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    SeasonsSO seasons;
    for (const Json& entry : json->get("seasons").elements()) {
        SeasonsSO::SeasonStruct season;
        const int name = indexOfName(SeasonsSO::SEASON_NAMES, entry.getString("season"));
        const int bonus = indexOfName(SeasonsSO::BONUS_NAMES, entry.getString("bonusName"));
        // Both look-ups are done before this test, so one message can show both names whichever of
        // them is wrong.
        if (name < 0 || bonus < 0) {
            reader.fail("season '" + entry.getString("season") + "' or its power '" + entry.getString("bonusName") +
                        "' is unknown");
            return std::nullopt;
        }
        season.season = static_cast<SeasonsSO::SeasonNames>(name);
        season.bonusName = static_cast<SeasonsSO::bonusName>(bonus);
        for (const Json& colour : entry.get("randomColors").elements()) {
            engine::Color value;
            if (!readColor(colour, value, "season " + entry.getString("season"), reader)) return std::nullopt;
            season.randomColors.push_back(value);
        }
        season.width = entry.getInt("width");
        season.height = entry.getInt("height");
        // The values are placed by position, so their order here has to match the order of the
        // block's members: width, height, number.
        for (const Json& block : entry.get("pMaps").elements())
            season.pMaps.push_back({block.getInt("width"), block.getInt("height"), block.getInt("number")});
        season.numberOfPaintings = entry.getInt("numberOfPaintings");
        seasons.listOfSeasons.push_back(std::move(season));
    }
    // As with themes, an empty list is refused so that it cannot replace the seasons already held.
    if (seasons.listOfSeasons.empty()) {
        reader.fail("no seasons");
        return std::nullopt;
    }
    return seasons;
}

// Works in two passes, and the order matters: the drop records come first because chests refer to
// them by name. Problems in a single record are logged and skipped, while a draw from a name that
// was never listed refuses the file.
std::optional<ChestSO> BuiltInContent::readChests(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    ChestSO chests;
    // A drop record that cannot be drawn from is left out (logged), and so is
    // every chest's draw from it: the chest opens with its other draws.
    std::vector<std::string> refused;
    // Only logs and leaves the error string alone, so reading carries on after it.
    auto warn = [](const std::string& problem) { engine::Log::error("built-in asset " + std::string(CHESTS) + ": " + problem); };
    for (const Json& entry : json->get("drops").elements()) {
        ChestSO::dropClass drop;
        drop.name = entry.getString("name");
        for (const Json& share : entry.get("rarityPercent").elements())
            drop.rarityPercent.push_back({Constants_quilmar::getRarity(share.getString("rarity")), share.getInt("percent")});
        // An empty answer means that the record can be used. A refused one is remembered by name,
        // for the chests that draw from it.
        if (const std::string problem = ChestSO::dropProblem(drop); !problem.empty()) {
            warn("the drop record '" + drop.name + "' is left out: " + problem);
            refused.push_back(drop.name);
            continue;
        }
        chests.listOfDrops.push_back(std::move(drop));
    }
    // Reached with an empty list both when the file has no records and when every one was refused.
    if (chests.listOfDrops.empty()) {
        reader.fail("no drop record to draw from");
        return std::nullopt;
    }
    for (const Json& entry : json->get("chests").elements()) {
        ChestSO::ChestClass chest;
        chest.name = entry.getString("name");
        for (const Json& drop : entry.get("dropElement").elements()) {
            const std::string name = drop.asString();
            // Has to come before findDrop: a refused record is not in listOfDrops, so the look-up
            // would take its name for an unknown one and refuse the whole file.
            if (std::find(refused.begin(), refused.end(), name) != refused.end()) {
                warn("the chest '" + chest.name + "' loses its draw from the refused record '" + name + "'");
                continue;
            }
            if (!chests.findDrop(name)) {
                reader.fail("chest " + chest.name + " names the unknown drop " + name);
                return std::nullopt;
            }
            chest.dropElement.push_back(name);
        }
        chest.openSprite = entry.getString("openSprite");
        chest.closeSprite = entry.getString("closeSprite");
        chests.listOfChests.push_back(std::move(chest));
    }
    // A missing chest type is reported but does not stop the load, and surplus chests below are
    // likewise logged and kept in the list.
    for (int type : ChestSO::GIVEN_TYPES)
        if (!chests.chestOfType(type))
            warn("it has no chest of type " + std::to_string(type) + ", which the game hands out");
    if (chests.listOfChests.size() > static_cast<std::size_t>(ChestSO::CHEST_TYPES))
        warn("chests past type " + std::to_string(ChestSO::CHEST_TYPES - 1) + " can never be owned");
    return chests;
}

// Thresholds are read before the factions because every faction's rank list is measured against
// them.
std::optional<FactionSO> BuiltInContent::readFactions(std::string_view text, std::string& error) {
    Reader reader{error};
    std::optional<Json> json = parseObject(text, reader);
    if (!json) return std::nullopt;
    FactionSO table;
    for (const Json& threshold : json->get("thresholdValuesForRanks").elements())
        table.thresholdValuesForRanks.push_back(threshold.asInt());
    for (const Json& entry : json->get("listOfFactions").elements()) {
        FactionSO::FactionStruct faction;
        const int number = entry.getInt("faction", -1);
        // Taken before the range check so that the message can name the faction.
        faction.factionName = entry.getString("factionName");
        if (number < FactionSO::High_Society_Cats || number > FactionSO::Cats_From_The_World) {
            reader.fail("faction " + faction.factionName + " has the number " + std::to_string(number));
            return std::nullopt;
        }
        faction.faction = static_cast<FactionSO::factionNames>(number);
        for (const Json& rank : entry.get("factionRanks").elements())
            faction.factionRanks.push_back({rank.getString("rankName"), rank.getString("Reward_name")});
        // The thresholds are common to all factions, so each faction needs exactly one rank per
        // threshold: with five thresholds, a faction with four ranks refuses the file.
        if (faction.factionRanks.size() != table.thresholdValuesForRanks.size()) {
            reader.fail("faction " + faction.factionName + " has " + std::to_string(faction.factionRanks.size()) +
                        " ranks for " + std::to_string(table.thresholdValuesForRanks.size()) + " thresholds");
            return std::nullopt;
        }
        table.listOfFactions.push_back(std::move(faction));
    }
    return table;
}

// Uses the row mapper instead of parseObject, so the failure text is the mapper's own and is
// handed on as it is.
std::optional<TextDataSO> BuiltInContent::readTexts(std::string_view text, std::string& error) {
    engine::JsonRows rows = engine::JsonRowMapper::fromText(text);
    if (!rows.ok()) {
        error = rows.error;
        return std::nullopt;
    }
    TextDataSO table;
    table.DoSomethingWithTheData(TextDataSO::rowsFrom(rows.rows));
    return table;
}

// Reads every built-in asset from the folder. No failure stops it: each one is logged with its
// file name and the next asset is tried.
void BuiltInContent::load(const std::filesystem::path& folder, ContentManager& content) {
    // Opens, reads and reports for all assets, whatever they hold. The return type is spelled out
    // as the reader's own optional, because nullopt in one branch and the asset in the other would
    // not deduce to a single type.
    auto readAsset = [&folder](std::string_view file, auto reader) -> decltype(reader(std::string_view{},
                                                                                     std::declval<std::string&>())) {
        std::optional<std::string> text = readFile(folder / file);
        if (!text) {
            logFailure(file, "missing from " + folder.string());
            return std::nullopt;
        }
        // A fresh string for each file, since a reason left over from an earlier one would hide
        // the new one.
        std::string error;
        auto asset = reader(*text, error);
        if (!asset) logFailure(file, error);
        return asset;
    };

    // Gives a database in every case, never a null pointer: a file that is missing, unreadable or
    // of the wrong group yields an empty one.
    auto paintings = [&](std::string_view file, Constants_quilmar::PAINTING_GROUP group) {
        std::optional<PaintingsSO> database = readAsset(file, &BuiltInContent::readPaintings);
        // A readable file can still belong to another slot, for example a fresco file under the
        // name of the years file. It is dropped here so that its paintings do not appear in the
        // wrong group.
        if (database && database->getPaintingGroup() != group) {
            logFailure(file, "it holds the group " + std::string(Constants_quilmar::toString(database->paintingGroup)));
            database.reset();
        }
        auto result = std::make_shared<PaintingsSO>(database ? std::move(*database) : PaintingsSO{});
        // Needed for the empty fallback, which would otherwise not carry the group of its slot;
        // for a file that was read it changes nothing.
        result->paintingGroup = group;
        return result;
    };
    content.defaultBasicPaintingSO = paintings(BASIC_PAINTINGS, Constants_quilmar::BASIC_PAINTING);
    content.defaultYearsPaintingSO = paintings(YEARS_PAINTINGS, Constants_quilmar::YEARS_PAINTING);
    content.defaultFrescoPaintingSO = paintings(FRESCO_PAINTINGS, Constants_quilmar::FRESCO_PAINTING);
    content.defaultBrimselPaintingSO = paintings(BRIMSEL_PAINTINGS, Constants_quilmar::BRIMSEL_PAINTING);
    content.defaultStoryPaintingSO = paintings(STORY_PAINTINGS, Constants_quilmar::STORY_PAINTING);

    // Here and in the lines below, the member is replaced only after a successful read, so a
    // failure leaves what it held before.
    if (auto catalogue = readAsset(CATALOGUE, &BuiltInContent::readCatalogue)) content.customisationSO = std::move(*catalogue);
    if (auto constants = readAsset(CONSTANTS, &BuiltInContent::readConstants)) content.constantsDataSO = std::move(*constants);
    if (auto themes = readAsset(THEMES, &BuiltInContent::readThemes)) content.themesSO = std::move(*themes);
    if (auto seasons = readAsset(SEASONS, &BuiltInContent::readSeasons)) content.seasonSO = std::move(*seasons);
    if (auto chests = readAsset(CHESTS, &BuiltInContent::readChests)) content.chestSO = std::move(*chests);
    if (auto factions = readAsset(FACTIONS, &BuiltInContent::readFactions)) content.factionSO = std::move(*factions);
    // Wrapped in a lambda because this reader also needs the catalogue. It must stay after the
    // catalogue line above: the pieces are looked up in whatever customisationSO holds at this
    // moment.
    if (auto characters = readAsset(CAT_CHARACTERS, [&content](std::string_view text, std::string& error) {
            return readCatCharacters(text, content.customisationSO, error);
        }))
        content.catCharacterSO = std::move(*characters);

    // As with the paintings, the pointer is never null; a failed file gives a table with no rows
    // loaded.
    auto texts = [&](std::string_view file) {
        std::optional<TextDataSO> table = readAsset(file, &BuiltInContent::readTexts);
        return std::make_shared<TextDataSO>(table ? std::move(*table) : TextDataSO{});
    };
    content.defaultTextDataSO = texts(UI_TEXTS);
    content.defaultStoryTextDataSO = texts(STORY_TEXTS);
}

// Resolves the item names of each character against the catalogue. This file has a list at the
// top, so it does not go through parseObject. One character without a name or with an unresolved
// item refuses the whole list.
std::optional<CatCharacterSO> BuiltInContent::readCatCharacters(std::string_view text, const CustomisationSO& catalogue,
                                                                std::string& error) {
    const engine::JsonParseResult parsed = engine::Json::parse(text);
    if (!parsed.ok() || !parsed.value.isArray()) {
        error = "the cat characters are not a JSON list";
        return std::nullopt;
    }
    CatCharacterSO characters;
    for (const engine::Json& entry : parsed.value.elements()) {
        CatCharacter character;
        character.CatCharacterName = entry.getString("CatCharacterName");
        if (character.CatCharacterName.empty()) {
            error = "a cat character has no name";
            return std::nullopt;
        }
        // Resolves one optional piece. A field that is absent or empty succeeds and leaves the
        // target unset. The kind must match too, so a collar named under "Hat" is refused, with
        // the same message as an unknown name.
        auto piece = [&](const char* field, Constants_quilmar::ITEM_TYPE kind,
                         std::optional<CustomisationSO::CommonItemClass>& into) {
            const std::string name = entry.getString(field);
            if (name.empty()) return true;
            const CustomisationSO::CommonItemClass* item = catalogue.getItem(name);
            if (!item || item->type != kind) {
                error = character.CatCharacterName + "'s " + field + " \"" + name + "\" is not in the catalogue";
                return false;
            }
            // Stores a copy, so the character does not depend on the catalogue staying in place.
            into = *item;
            return true;
        };
        // Cats are searched in their own list because the character needs the full cat record with
        // its part sprites, while getItem hands back only the common item fields.
        if (const std::string cat = entry.getString("Cat"); !cat.empty()) {
            const CustomisationSO::CatClass* item = nullptr;
            for (const CustomisationSO::CatClass& candidate : catalogue.listOfCats)
                if (candidate.name == cat) item = &candidate;
            if (!item) {
                error = character.CatCharacterName + "'s cat \"" + cat + "\" is not in the catalogue";
                return std::nullopt;
            }
            character.Cat = *item;
            // The cat's picture is its "cat" part, not the sprite field that the other pieces use
            // below. Both spellings of the member get the same value.
            character.catSprite = character.CatSprite = item->cat;
            character.CatName = item->name;
        }
        // Stops at the first piece that fails, so the error names that piece and the later ones
        // are not looked up.
        if (!piece("Hat", Constants_quilmar::Hats, character.Hat) ||
            !piece("Glasses", Constants_quilmar::Glasses, character.Glasses) ||
            !piece("Collar", Constants_quilmar::Collars, character.Collar) ||
            !piece("Box", Constants_quilmar::Boxes, character.Box) ||
            !piece("Theme", Constants_quilmar::Themes, character.Theme))
            return std::nullopt;
        // The pictures as the editor would have resolved them.
        auto pictures = [](const std::optional<CustomisationSO::CommonItemClass>& item, std::string& chosen,
                           std::string& resolved, std::string& name) {
            // A character without this piece keeps its picture and name strings as they were
            // constructed.
            if (!item) return;
            chosen = resolved = item->sprite;
            name = item->name;
        };
        pictures(character.Hat, character.HatSprite, character.hatSprite, character.HatName);
        pictures(character.Glasses, character.GlassesSprite, character.glassesSprite, character.GlassesName);
        pictures(character.Collar, character.CollarSprite, character.collarSprite, character.CollarName);
        pictures(character.Box, character.BoxSprite, character.boxSprite, character.BoxName);
        pictures(character.Theme, character.ThemeSprite, character.themeSprite, character.ThemeName);
        // Comes straight from the file and is not checked against the catalogue.
        character.ButtonSprite = entry.getString("ButtonSprite");
        characters.listOfCatCharacters.push_back(std::move(character));
    }
    return characters;
}
