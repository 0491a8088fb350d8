/*
 * Checks how a kit is read from an archive, which records are refused, and when a kit's pieces
 * clash with the catalogue. The tests build archives in memory, mostly from a good record with one
 * piece of text swapped by replaced, and pass the bytes to read, which opens the archive and then
 * parses the record. Both stages report through the same error string, so a test can look for the
 * reason without knowing which stage refused. Clashes are a separate, later question, put to a kit
 * that has already been read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cat/DezOva.h"
#include "data/BuiltInContent.h"
#include "platform/assets/ContentArchive.h"
#include "platform/texture/Sprite.h"
#include "support/KitArchives.h"

namespace {

using C = Constants_quilmar;

// The number is the kit the caller expects and is passed apart from the bytes, so an archive made
// for one kit can be read as another. When the archive itself doesn't open, its error is left in
// place and the record is never parsed.
std::optional<DezOva> read(const std::vector<std::uint8_t>& bytes, int number, std::string& error) {
    std::optional<engine::ContentArchive> archive = engine::ContentArchive::fromBytes(bytes, error);
    if (!archive) return std::nullopt;
    return DezOva::fromArchive(*archive, number, error);
}

// Changes the first occurrence and leaves later ones alone. If the text isn't found, the test is
// marked as failed and the input comes back unchanged; calling replace with npos would throw
// instead.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(DezOvaRecord, AKitArchiveGivesEveryPieceInItsSlot) {
    std::string error;
    std::optional<DezOva> kit = read(kit_archives::archive(5, kit_archives::record(5, "dezova_spring")), 5, error);
    ASSERT_TRUE(kit) << error;
    EXPECT_EQ(kit->name, "dezova_spring");
    EXPECT_EQ(kit->price, 5000);
    EXPECT_EQ(kit->Box.type, C::Boxes);
    EXPECT_EQ(kit->Cat.name, "cat_kit5");
    EXPECT_EQ(kit->Cat.type, C::Cats);
    EXPECT_EQ(kit->Theme.id, 45);
    EXPECT_EQ(kit->themeStruct.id, 45);
    EXPECT_EQ(kit->themeStruct.name, "theme_kit5");
    // An ASSERT, because the next line dereferences the picture.
    ASSERT_NE(kit->corner, nullptr);
    EXPECT_EQ(kit->corner->rect().width, 1);

    // A kit without hat or glasses.
    std::string text = replaced(kit_archives::record(5, "k"), R"("name":"hat_kit5")", R"("name":"")");
    // Works on the result of the first replacement, so both the hat and the glasses end up with an
    // empty name, which is how a record says that the kit has no such piece.
    text = replaced(text, R"("name":"glasses_kit5")", R"("name":"")");
    kit = read(kit_archives::archive(5, text), 5, error);
    ASSERT_TRUE(kit) << error;
    EXPECT_TRUE(kit->Hat.name.empty());
    EXPECT_TRUE(kit->Glasses.name.empty());
}

TEST(DezOvaRecord, ARecordOutOfItsRangesIsRefusedWithTheReason) {
    const std::string good = kit_archives::record(5, "k");
    // The reason is a fragment of the expected message. Checking it, and not just the refusal,
    // shows that the record failed for the fault planted in it and not for another.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int number;
        const char* reason;
    };
    const Case cases[] = {
        {"id 999", kit_archives::archive(5, replaced(good, R"("id":45)", R"("id":999)")), 5, "has the id 999"},
        {"id -1", kit_archives::archive(5, replaced(good, R"("id":45)", R"("id":-1)")), 5, "has the id -1"},
        {"wrong kind", kit_archives::archive(5, replaced(good, R"("type":"Collars")", R"("type":"Hats")")), 5,
         "is of the kind \"Hats\""},
        {"unknown kind", kit_archives::archive(5, replaced(good, R"("type":"Boxes")", R"("type":"Boks")")), 5,
         "is of the kind \"Boks\""},
        {"no record", kit_archives::archive(6, good, 5), 5, "no dezova5 record"},
        {"another kit", kit_archives::archive(6, good), 5, "not kit 5"},
        {"no cat", kit_archives::archive(5, replaced(good, R"("Cat":)", R"("Kat":)")), 5, "has no Cat"},
        {"price", kit_archives::archive(5, replaced(good, R"("price":5000)", R"("price":-5)")), 5, "price -5"},
        {"colour", kit_archives::archive(5, replaced(good, "#FFEEDD", "pink")), 5, "lightColor"},
        {"picture", kit_archives::archive(5, replaced(good, R"("corner.png")", R"("nothing.png")")), 5,
         "corner picture \"nothing.png\" is missing"},
        {"piece picture", [&] {
             // The archive is written entry by entry so that a single one can be bad: the record,
             // the corner and the frame are good, while the hat's picture holds plain text.
             engine::ContentArchiveWriter writer("dezova", 5);
             writer.add("dezova5", good);
             writer.add("corner.png", kit_archives::picture());
             writer.add("frame.png", kit_archives::picture());
             writer.add("Items/hat_kit5.png", std::string_view("not a png"));
             std::string error;
             return writer.write(error);
         }(), 5, "picture Items/hat_kit5 does not read"},
        {"not json", kit_archives::archive(5, "{\"name\":"), 5, "not a JSON object"},
        {"number 999", kit_archives::archive(999, good), 999, "outside 1..998"},
        {"number 0", kit_archives::archive(0, good), 0, "outside 1..998"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(read(c.bytes, c.number, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(DezOvaRecord, APieceMayNotTakeAnotherItemsIdOrName) {
    std::string error;
    auto text = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::CATALOGUE);
    std::optional<CustomisationSO> catalogue = BuiltInContent::readCatalogue(*text, error);
    ASSERT_TRUE(catalogue) << error;
    const std::string good = kit_archives::record(5, "k");
    std::optional<DezOva> kit = read(kit_archives::archive(5, good), 5, error);
    ASSERT_TRUE(kit) << error;
    EXPECT_EQ(kit->clashWith(*catalogue), "");
    // A clash needs a different item behind the same id or name. Here both match the same hat, so
    // reading a kit again after its pieces have joined the catalogue is allowed.
    catalogue->listOfHats.push_back(kit->Hat);  // loaded before: the same item again is fine
    EXPECT_EQ(kit->clashWith(*catalogue), "");

    // The first pair keeps the hat's name and takes a used id; the second takes a used name across
    // two kinds of item.
    const std::pair<std::string, std::string> spoils[] = {
        {R"("name":"hat_kit5","type":"Hats","id":45)", R"("name":"hat_kit5","type":"Hats","id":2)"},  // hat_top's
        {R"("name":"collar_kit5")", R"("name":"hat_top")"},  // a hat's name on a collar
    };
    for (const auto& [from, to] : spoils) {
        std::optional<DezOva> spoilt = read(kit_archives::archive(5, replaced(good, from, to)), 5, error);
        // Both spoilt records still read well, since each value is valid by itself; it takes the
        // catalogue to show the conflict.
        ASSERT_TRUE(spoilt) << error;
        CustomisationSO fresh = *catalogue;
        EXPECT_NE(spoilt->clashWith(fresh), "") << to;
    }
}
