// The story's data as it comes in: the description in a story bundle, the
// sample story and its texts, the story cats of the cat characters asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cat/SimpleStoryData.h"
#include "cat/StoryTitleText.h"
#include "data/BuiltInContent.h"
#include "data/PaintingsSO.h"
#include "data/TextDataSO.h"
#include "platform/assets/ContentArchive.h"

namespace {

using C = Constants_quilmar;

// A valid description that the refusal cases spoil one piece at a time. It gives painting groups
// both as numbers and as a name, since both forms are accepted. The replacements search for its
// exact text, spaces included, so reformatting it means changing them too.
const std::string GOOD = R"({"ID": 7, "CatName": "Mimosa", "textDB_radical": "Mimosa_Picnic",
    "paintingIDs": [{"paintingIDs": 0, "PaintingGroup": 4}, {"paintingIDs": 1, "PaintingGroup": "STORY_PAINTING"},
                    {"paintingIDs": 5, "PaintingGroup": 0}, {"paintingIDs": 2, "PaintingGroup": 4}],
    "isChest": false, "rewardIndex": 3, "eventualSpecificRewardType": "Hats"})";

// Packs a bundle whose description is filed under number, while the manifest carries
// manifestNumber, or number again when that is negative. Setting them apart builds a bundle that
// contradicts itself. An empty asset leaves the description out, and the readme still gives the
// archive an entry.
std::vector<std::uint8_t> bundle(int number, const std::string& asset, const std::string& kind = "story",
                                 int manifestNumber = -1) {
    engine::ContentArchiveWriter writer(kind, manifestNumber < 0 ? number : manifestNumber);
    if (!asset.empty()) writer.add(SimpleStoryData::assetName(number), asset);
    writer.add("readme.txt", std::string_view("a bundle"));
    std::string error;
    return writer.write(error);
}

// Reading can fail at two stages, opening the archive or taking the story from it. Both end in an
// empty result with the reason in error.
std::optional<SimpleStoryData> read(const std::vector<std::uint8_t>& bytes, int n, std::string& error) {
    std::optional<engine::ContentArchive> archive = engine::ContentArchive::fromBytes(bytes, error);
    if (!archive) return std::nullopt;
    return SimpleStoryData::fromArchive(*archive, n, error);
}

// Changes the first occurrence only. If the text to replace is not found, the test fails here, so
// a case cannot go on unnoticed with the description unspoiled.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(StoryBundle, ReadsTheDescriptionItCarries) {
    std::string error;
    const std::optional<SimpleStoryData> story = read(bundle(7, GOOD), 7, error);
    ASSERT_TRUE(story) << error;
    EXPECT_EQ(story->ID, 7);
    EXPECT_EQ(story->CatName, "Mimosa");
    EXPECT_EQ(story->textDB_radical, "Mimosa_Picnic");
    // The second painting came in by name and the first by the number 4, and both become
    // STORY_PAINTING; number 0 becomes BASIC_PAINTING. The order of the description is kept, as
    // each painting belongs to a step.
    const std::vector<StoryPaintingData> paintings{
        {0, C::STORY_PAINTING}, {1, C::STORY_PAINTING}, {5, C::BASIC_PAINTING}, {2, C::STORY_PAINTING}};
    EXPECT_EQ(story->paintingIDs, paintings);
    EXPECT_FALSE(story->isChest);
    EXPECT_EQ(story->rewardIndex, 3);
    EXPECT_EQ(story->eventualSpecificRewardType, C::Hats);
}

// Story 7 is asked for in each case, and the error has to contain the given fragment. That shows
// the bundle was refused for the intended reason and not for another fault on the way.
TEST(StoryBundle, RefusesWhatTheChatCannotPlay) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each of the three paintings is valid by itself, so it is their number that is refused.
    const std::string three = R"({"CatName": "Mimosa", "textDB_radical": "Mimosa_Picnic", "paintingIDs": [
        {"paintingIDs": 0, "PaintingGroup": 4}, {"paintingIDs": 1, "PaintingGroup": 4}, {"paintingIDs": 2, "PaintingGroup": 4}]})";
    // Three cases turn on the bundle's identity. With the manifest at 7 and the description filed
    // as story 8, the lookup by name finds nothing. With the manifest at 8, the bundle is refused
    // although story 7's description is inside. The right number under another kind is refused
    // with that same reason.
    const Case cases[] = {
        {"three paintings", bundle(7, three), "3 paintings"},
        {"a group past the story group", bundle(7, replaced(GOOD, R"("PaintingGroup": 0)", R"("PaintingGroup": 5)")), "group"},
        {"an unknown group name", bundle(7, replaced(GOOD, "\"STORY_PAINTING\"", "\"WEEKLY\"")), "group"},
        {"a negative index", bundle(7, replaced(GOOD, R"("paintingIDs": 5)", R"("paintingIDs": -1)")), "index"},
        {"no cat name", bundle(7, replaced(GOOD, R"("CatName": "Mimosa")", R"("CatName": "")")), "cat name"},
        {"no dialogue prefix", bundle(7, replaced(GOOD, R"("textDB_radical": "Mimosa_Picnic",)", "")), "prefix"},
        {"no description", bundle(7, ""), "has no assets/Story/StoryDATA/story7.asset"},
        {"another story's description", bundle(8, GOOD, "story", 7), "has no assets/Story/StoryDATA/story7.asset"},
        {"another story's bundle", bundle(7, GOOD, "story", 8), "not story 7"},
        {"a kit", bundle(7, GOOD, "dezova"), "not story 7"},
        {"not JSON", bundle(7, "{\"CatName\": "), "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh string for each case, so a reason left by the previous one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(read(c.bytes, 7, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(StoryTitle, ShowsThePrefixWithoutTheCatsNameOrWholeWhenShorter) {
    struct Case {
        std::string cat, prefix, shown;
    };
    // The cut is the name's length plus one for the underscore, 7 for "Mimosa". "Mimosa_Picnic"
    // leaves "Picnic", and "Mimosa_" has exactly 7 characters and leaves nothing. "Mimosa" with 6
    // and "Mim" with 3 are shorter than the cut and stay whole.
    const Case cases[] = {
        {"Mimosa", "Mimosa_Picnic", "Picnic"},
        {"Mimosa", "Mimosa_", ""},
        {"Mimosa", "Mimosa", "Mimosa"},  // shorter than the cut: whole
        {"Mimosa", "Mim", "Mim"},
    };
    for (const Case& c : cases) {
        SimpleStoryData story;
        story.CatName = c.cat;
        story.textDB_radical = c.prefix;
        EXPECT_EQ(StoryTitleText::storyPart(story), c.shown) << c.prefix;
    }
}

// ---- The sample story as the build packs it, against the built-in content.

std::filesystem::path assets() { return ZARNIKEL_ASSETS_DIR; }

std::optional<std::string> file(const std::filesystem::path& path) { return BuiltInContent::readFile(path); }

// The story refers to its paintings by index and to its texts by key, and both live in other
// assets. This test follows those references, so renaming a key or shortening the painting list
// breaks here first.
TEST(SampleStory, ItsBundlePlaysBuiltInPaintingsWithEveryTextInSixLanguages) {
    std::string error;
    std::optional<engine::ContentArchive> archive =
        engine::ContentArchive::fromFile(std::filesystem::path(ZARNIKEL_BUILT_IN_STORIES_DIR) / "story1", error);
    ASSERT_TRUE(archive) << error;
    const std::optional<SimpleStoryData> story = SimpleStoryData::fromArchive(*archive, 1, error);
    ASSERT_TRUE(story) << error;

    const auto paintings = BuiltInContent::readPaintings(*file(assets() / BuiltInContent::STORY_PAINTINGS), error);
    ASSERT_TRUE(paintings) << error;
    for (const StoryPaintingData& painting : story->paintingIDs) {
        EXPECT_EQ(painting.PaintingGroup, C::STORY_PAINTING);
        // Checked before the indexing below. A negative id would turn into a huge unsigned value
        // in the cast and fail here as well.
        ASSERT_LT(static_cast<std::size_t>(painting.paintingIDs), paintings->listOfPainting.size());
        EXPECT_FALSE(paintings->listOfPainting[static_cast<std::size_t>(painting.paintingIDs)].levelsStruct.empty());
    }

    const auto texts = BuiltInContent::readTexts(*file(assets() / BuiltInContent::STORY_TEXTS), error);
    ASSERT_TRUE(texts) << error;
    const std::string radical = story->textDB_radical;
    // The cat's name and the keys of the chat's steps: greeting and inquiry for step 0, three
    // speeches and the outro. The spelling has to match exactly, down to the capital in
    // "_level_Outro".
    for (const std::string& key : {story->CatName, story->CatName + "_hello", radical + "_inquiry",
                                   radical + "_level_speech_1", radical + "_level_speech_2",
                                   radical + "_level_speech_3", radical + "_level_Outro"}) {
        // Null when the table lacks the key, so the check has to stop the test before the row is
        // read.
        const LanguageStructClass* row = texts->find(key);
        ASSERT_NE(row, nullptr) << key;
        for (const std::string* text : {&row->Fr, &row->En, &row->Sp, &row->Ge, &row->Du, &row->No})
            EXPECT_FALSE(text->empty()) << key;
    }
    // The sample content's bundle is the one packed from the story's source.
    std::optional<engine::ContentArchive> served = engine::ContentArchive::fromFile(
        std::filesystem::path(ZARNIKEL_SERVER_CONTENT_DIR) / "quilmar/Stories/Android/SimpleStory/story1", error);
    ASSERT_TRUE(served) << error;
    // The two bundles are compared by the description read from them, so a difference in packing
    // alone does not matter. The text files below are compared by their full contents.
    EXPECT_EQ(SimpleStoryData::fromArchive(*served, 1, error), story) << error;
    EXPECT_EQ(file(assets() / BuiltInContent::STORY_TEXTS),
              file(std::filesystem::path(ZARNIKEL_SERVER_CONTENT_DIR) / "quilmar/Text/QuilmarStoriesTexts.json"));
}

// The characters name their items by catalogue id, so the catalogue is read first and passed in to
// resolve them.
TEST(CatCharacters, TheStoryCatsWearCatalogueItems) {
    std::string error;
    const auto catalogue = BuiltInContent::readCatalogue(*file(assets() / BuiltInContent::CATALOGUE), error);
    ASSERT_TRUE(catalogue) << error;
    const auto characters =
        BuiltInContent::readCatCharacters(*file(assets() / BuiltInContent::CAT_CHARACTERS), *catalogue, error);
    ASSERT_TRUE(characters) << error;
    ASSERT_FALSE(characters->listOfCatCharacters.empty());
    const CatCharacter& mimosa = characters->listOfCatCharacters.front();
    EXPECT_EQ(mimosa.CatCharacterName, "Mimosa");
    EXPECT_EQ(mimosa.GetCatIndex(), 4);  // cat_ginger
    EXPECT_EQ(mimosa.GetHatIndex(), 4);  // hat_beret
    // The character file names just the item; the sprite comes from the catalogue entry it
    // resolved to.
    EXPECT_EQ(mimosa.HatSprite, mimosa.Hat->sprite);
    // A part the file leaves out is no error and reads as index 0.
    EXPECT_EQ(mimosa.GetBoxIndex(), 0);  // not set

    // One name missing from the catalogue refuses the list, and the error repeats that name so the
    // entry can be found.
    const std::string unknown = R"([{"CatCharacterName": "Ghost", "Hat": "hat_of_nobody"}])";
    EXPECT_FALSE(BuiltInContent::readCatCharacters(unknown, *catalogue, error));
    EXPECT_NE(error.find("hat_of_nobody"), std::string::npos) << error;
    // An item named under the wrong part, here a collar as a hat, is refused as well.
    const std::string wrongKind = R"([{"CatCharacterName": "Ghost", "Hat": "collar_red"}])";
    EXPECT_FALSE(BuiltInContent::readCatCharacters(wrongKind, *catalogue, error));
}

}  // namespace
