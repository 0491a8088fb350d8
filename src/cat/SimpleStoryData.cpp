/*
 * Turns the JSON description in a story's archive into a checked SimpleStoryData, or into a reason
 * why it cannot be used. fromArchive makes sure the archive is the wanted story, takes the text
 * stored under assetName and passes it to fromJson, which checks the fields and has helpers read
 * the paintings and the reward kind. The first failed check ends the reading, and the caller gets
 * no half-filled story.
 */
#include "cat/SimpleStoryData.h"

#include "platform/assets/ContentArchive.h"
#include "platform/formats/Json.h"

using engine::Json;

namespace {

// Returns false so that a bool reader can store the reason and leave in one statement. Callers
// that return an optional ignore the result and return none themselves.
bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// A group by its number or its name.
std::optional<Constants_quilmar::PAINTING_GROUP> readGroup(const Json& value) {
    if (value.isNumber()) {
        // The fallback -1 lies outside the range checked next, so a value that yields it ends as
        // no group.
        const int group = value.asInt(-1);
        if (group >= 0 && group < static_cast<int>(Constants_quilmar::PAINTING_GROUP_NAMES.size()))
            return static_cast<Constants_quilmar::PAINTING_GROUP>(group);
        return std::nullopt;
    }
    const std::string name = value.asString();
    for (std::size_t i = 0; i < Constants_quilmar::PAINTING_GROUP_NAMES.size(); ++i)
        if (Constants_quilmar::PAINTING_GROUP_NAMES[i] == name) return static_cast<Constants_quilmar::PAINTING_GROUP>(i);
    return std::nullopt;
}

// Null means Coins, the default of the struct as well. A number or name outside ITEM_TYPE_NAMES
// gives none. A name's position in that table becomes the enum value, so the table must keep the
// enum's order.
std::optional<Constants_quilmar::ITEM_TYPE> readItemType(const Json& value) {
    if (value.isNull()) return Constants_quilmar::Coins;
    if (value.isNumber()) {
        const int kind = value.asInt(-1);
        if (kind >= 0 && kind < static_cast<int>(Constants_quilmar::ITEM_TYPE_NAMES.size()))
            return static_cast<Constants_quilmar::ITEM_TYPE>(kind);
        return std::nullopt;
    }
    const std::string name = value.asString();
    for (std::size_t i = 0; i < Constants_quilmar::ITEM_TYPE_NAMES.size(); ++i)
        if (Constants_quilmar::ITEM_TYPE_NAMES[i] == name) return static_cast<Constants_quilmar::ITEM_TYPE>(i);
    return std::nullopt;
}

// Appends to the list as it goes, so after a failure the entries before the bad one remain in it;
// fromJson then drops the whole story. Messages count from 0: a negative index in the third entry
// is reported for "story painting 2".
bool readPaintings(const Json& list, std::vector<StoryPaintingData>& into, std::string& error) {
    if (!list.isArray()) return fail(error, "the story has no painting list");
    if (list.size() != SimpleStoryData::STORY_PAINTINGS)
        return fail(error, "the story has " + std::to_string(list.size()) + " paintings, not " +
                               std::to_string(SimpleStoryData::STORY_PAINTINGS));
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Json entry = list.at(k);
        const std::string which = "story painting " + std::to_string(k);
        const Json index = entry.get("paintingIDs");
        if (!index.isNumber() || index.asInt(-1) < 0)
            return fail(error, which + " has no painting index from 0");
        const std::optional<Constants_quilmar::PAINTING_GROUP> group = readGroup(entry.get("PaintingGroup"));
        if (!group) return fail(error, which + " names no painting group (0 to 4)");
        into.push_back({index.asInt(), *group});
    }
    return true;
}

}  // namespace

std::string SimpleStoryData::assetName(int n) { return "assets/Story/StoryDATA/story" + std::to_string(n) + ".asset"; }

std::string SimpleStoryData::bundleName(int n) { return "story" + std::to_string(n); }

std::optional<SimpleStoryData> SimpleStoryData::fromJson(std::string_view text, std::string& error) {
    const engine::JsonParseResult parsed = Json::parse(text, 8);
    if (!parsed.ok() || !parsed.value.isObject()) {
        fail(error, "the story description is not a JSON object");
        return std::nullopt;
    }
    const Json& record = parsed.value;
    SimpleStoryData story;
    story.ID = record.getInt("ID");
    story.CatName = record.getString("CatName");
    story.textDB_radical = record.getString("textDB_radical");
    // The cat name and the dialogue prefix both start language keys, so a story without them could
    // not find its texts.
    if (story.CatName.empty()) {
        fail(error, "the story has no cat name");
        return std::nullopt;
    }
    if (story.textDB_radical.empty()) {
        fail(error, "the story has no dialogue prefix (textDB_radical)");
        return std::nullopt;
    }
    // The same key is used at two levels: here it names the list, and inside each entry the
    // painting's index.
    if (!readPaintings(record.get("paintingIDs"), story.paintingIDs, error)) return std::nullopt;
    story.isChest = record.getBool("isChest");
    story.rewardIndex = record.getInt("rewardIndex");
    // Checked although the chat does not use it: an unknown kind rejects the whole story.
    const std::optional<Constants_quilmar::ITEM_TYPE> kind = readItemType(record.get("eventualSpecificRewardType"));
    if (!kind) {
        fail(error, "the story's reward kind is no item kind");
        return std::nullopt;
    }
    story.eventualSpecificRewardType = *kind;
    return story;
}

std::optional<SimpleStoryData> SimpleStoryData::fromArchive(const engine::ContentArchive& archive, int n,
                                                            std::string& error) {
    // Compared before the text is looked up, so that an archive of another week or kind is
    // reported as such and not as a missing asset.
    if (archive.kind() != ARCHIVE_KIND || archive.number() != n) {
        fail(error, "the archive holds " + archive.kind() + " " + std::to_string(archive.number()) + ", not story " +
                        std::to_string(n));
        return std::nullopt;
    }
    const std::optional<std::string> text = archive.text(assetName(n));
    if (!text) {
        fail(error, "the archive has no " + assetName(n));
        return std::nullopt;
    }
    return fromJson(*text, error);
}
