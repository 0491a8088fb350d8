/*
 * Checks that the shipped pictures and the data that names them agree, by loading both the way the
 * game does. One test gathers the paths from the catalogue, themes and chests and loads each
 * through engine::Resources; the others cover pictures addressed by number, the size limits of the
 * PNG files and the border file. Tests that watch the log create the LogCapture before the
 * Resources, so messages from the loading are caught.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/BuiltInContent.h"
#include "platform/core/Log.h"
#include "platform/texture/Png.h"
#include "platform/texture/Resources.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets{ZARNIKEL_ASSETS_DIR};
// Built from kAssets, so it must stay below it: constants in one file are initialised in the order
// they are written.
const fs::path kSprites = kAssets / "sprites";

struct Named {
    std::string owner;  // who names the picture, for the failure message
    std::string path;
};

// Every picture path the built-in data files give, read as the game reads them.
std::vector<Named> picturesNamedByTheData() {
    std::vector<Named> named;
    std::string error;
    const auto catalogueText = BuiltInContent::readFile(kAssets / BuiltInContent::CATALOGUE);
    const auto catalogue = BuiltInContent::readCatalogue(catalogueText.value_or(""), error);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A catalogue that
    // fails to parse is reported, and the themes and chests are still read.
    EXPECT_TRUE(catalogue) << error;
    if (catalogue) {
        for (const auto* list : {&catalogue->listOfHats, &catalogue->listOfCollars, &catalogue->listOfCoins,
                                 &catalogue->listOfMagicBrushes, &catalogue->listOfFood, &catalogue->listOfThemes,
                                 &catalogue->listOfBoxes, &catalogue->listOfGlasses, &catalogue->listOfTickets})
            for (const auto& item : *list) named.push_back({item.name, item.sprite});
        for (const auto& item : catalogue->listOfAnimations) named.push_back({item.name, item.sprite});
        for (const auto& cat : catalogue->listOfCats) {
            // A cat gives eight entries: its item picture here and its seven parts below.
            named.push_back({cat.name, cat.sprite});
            for (const std::string* part : {&cat.cat, &cat.ear_l, &cat.ear_r, &cat.nose, &cat.body, &cat.paw_l, &cat.paw_r})
                named.push_back({cat.name + " part", *part});
        }
    }
    const auto themes = BuiltInContent::readThemes(BuiltInContent::readFile(kAssets / BuiltInContent::THEMES).value_or(""), error);
    EXPECT_TRUE(themes) << error;
    if (themes)
        for (const auto& theme : themes->listOfThemes) {
            named.push_back({theme.name + " header", theme.headerSprite});
            named.push_back({theme.name + " frame", theme.frameSprite});
            named.push_back({theme.name + " label", theme.labelSprite});
        }
    const auto chests = BuiltInContent::readChests(BuiltInContent::readFile(kAssets / BuiltInContent::CHESTS).value_or(""), error);
    EXPECT_TRUE(chests) << error;
    if (chests)
        for (const auto& chest : chests->listOfChests) {
            named.push_back({chest.name + " open", chest.openSprite});
            named.push_back({chest.name + " closed", chest.closeSprite});
        }
    return named;
}

}  // namespace

TEST(ShippedSprites, EveryPictureTheDataFilesNameLoadsThroughTheGamesResources) {
    const std::vector<Named> named = picturesNamedByTheData();
    // 44 items, 7 cats of 7 parts, 4 themes of 3 pictures, 4 chests of 2.
    EXPECT_GE(named.size(), 44u + 49u + 12u + 8u);
    engine::LogCapture log;
    engine::Resources resources(kSprites);
    for (const Named& n : named) {
        SCOPED_TRACE(n.owner + ": \"" + n.path + "\"");
        EXPECT_FALSE(n.path.empty());
        const auto sprite = resources.loadSprite(n.path);
        // ASSERT because the sprite is used right after; the first picture that does not load ends
        // the test.
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->rect().width, 0);
        EXPECT_GT(sprite->rect().height, 0);
    }
    // An error logged on the way fails the test even when each sprite came back non-null.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST(ShippedSprites, TheBoardHasEveryDigitAndColourBlindSymbolItIndexes) {
    // Clue values show 0 to 15 (a 15-cell line), the palette has up to four
    // colours, and the other indexed sets are read by position.
    std::vector<std::string> needed;
    for (int n = 0; n <= 15; ++n) needed.push_back("board/digits/digit_" + std::to_string(n));
    for (int i = 0; i < 4; ++i) needed.push_back("board/colorblind/symbol_" + std::to_string(i));
    for (int i = 0; i < 4; ++i) needed.push_back("board/bonus/egg_" + std::to_string(i));
    // Both ends are included, so this asks for six flowers, 0 to 5, where the eggs above are four,
    // 0 to 3.
    for (int i = 0; i <= 5; ++i) needed.push_back("board/bonus/flower_" + std::to_string(i));
    for (int i = 0; i < 4; ++i) needed.push_back("board/block_grid_" + std::to_string(i));
    // Stars count from 1, so stars_0 is not asked for.
    for (int i = 1; i <= 3; ++i) needed.push_back("ui/stars_" + std::to_string(i));
    engine::Resources resources(kSprites);
    for (const std::string& path : needed) EXPECT_NE(resources.loadTexture(path), nullptr) << path;
}

TEST(ShippedSprites, EveryPictureFileDecodesAndStaysSmall) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSprites)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        ++files;
        SCOPED_TRACE(fs::relative(entry.path(), kSprites).string());
        const engine::PngDecodeResult png = engine::readPngFile(entry.path());
        ASSERT_TRUE(png) << png.error;
        EXPECT_GT(png.texture->width(), 0);
        EXPECT_LE(png.texture->width(), 512);
        EXPECT_LE(png.texture->height(), 512);
        // The limit is 65536 bytes on disk, apart from the 512 pixels allowed per side.
        EXPECT_LE(entry.file_size(), 64u * 1024);
    }
    // Without a minimum, a folder with no pictures would pass, as the loop would check nothing.
    EXPECT_GT(files, 200);
}

TEST(ShippedSprites, TheBorderFileNamesPicturesThatExistAndFitsEachOfThem) {
    engine::LogCapture log;
    engine::Resources resources(kSprites);
    const engine::SpriteBorders& borders = resources.borders();
    EXPECT_GE(borders.size(), 10u);
    for (const auto& [picture, border] : borders.all()) {
        SCOPED_TRACE(picture);
        const auto sprite = resources.loadSprite(picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->border(), border);
    }
    // A message of any level fails here, not just errors, and each becomes a failure of its own.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.message;
}
