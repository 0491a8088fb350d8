/*
 * Follows sprite borders from a JSON file beside the pictures to the sprites that Resources loads.
 * The folder tests fill a temporary folder, start a LogCapture and only then create Resources and
 * load by name, so both the borders and the logged lines can be checked. Bad data costs a picture
 * its border and logs a warning, but the picture still loads. The last two tests need no folder:
 * one sends borders through text and back, the other asks Sprite::create directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/texture/Png.h"
#include "platform/texture/Resources.h"
#include "platform/texture/SpriteBorders.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

void writeText(const std::filesystem::path& file, const std::string& text) {
    // An output stream does not create missing folders, so they are made first. The unnamed stream
    // closes at the end of its statement, which leaves the file complete on return.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A pictures folder with three 32 x 16 pictures and the given border file.
void picturesFolder(const std::filesystem::path& root, const std::string* borders) {
    for (const char* name : {"ui/button", "ui/panel", "ui/icon"}) {
        const auto file = root / (std::string(name) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(writePngFile(Texture2D(32, 16), file));
    }
    // Null means that no border file exists at all, which is a different case from a file with bad
    // content.
    if (borders) writeText(root / SpriteBorders::FILE_NAME, *borders);
}

}  // namespace

TEST(SpriteBorders, PicturesLoadWithTheBordersTheirFileGives) {
    TempFolder folder;
    // One key has the .png ending and the other does not; both must find their picture. ui/icon
    // has no entry, which is normal and logs nothing.
    const std::string borders = R"({
        "ui/button": {"left": 4, "bottom": 2, "right": 6, "top": 3},
        "ui/panel.png": {"left": 8, "bottom": 8, "right": 8, "top": 8}
    })";
    picturesFolder(folder.path(), &borders);
    LogCapture log;
    Resources resources(folder.path());
    const auto button = resources.loadSprite("ui/button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->border(), (SpriteBorder{4, 2, 6, 3}));
    ASSERT_TRUE(resources.loadSprite("ui/panel"));
    EXPECT_EQ(resources.loadSprite("ui/panel")->border(), (SpriteBorder{8, 8, 8, 8}));
    ASSERT_TRUE(resources.loadSprite("ui/icon"));
    EXPECT_FALSE(resources.loadSprite("ui/icon")->hasBorder());
    EXPECT_TRUE(log.lines().empty());
}

TEST(SpriteBorders, ABadEntryIsLoggedAndSkippedTheRestStays) {
    struct Case {
        const char* entry;
        const char* said;
    };
    const Case cases[] = {
        {R"("ui/panel": {"left": -1, "bottom": 2, "right": 2, "top": 2})", "\"left\" is below 0"},
        {R"("ui/panel": {"left": 1, "bottom": 2, "right": 2})", "\"top\" is missing"},
        {R"("ui/panel": {"left": "4", "bottom": 2, "right": 2, "top": 2})", "\"left\" is missing or not a number"},
        {R"("ui/panel": [4, 4, 4, 4])", "not an object"},
        {R"("ui/panel": {"left": 1, "bottom": 1, "right": 1, "top": 1, "middle": 2})", "unknown member \"middle\""},
        // Fine as data, too wide for the 32-pixel picture: the picture loads plain.
        {R"("ui/panel": {"left": 20, "bottom": 2, "right": 20, "top": 2})", "does not fit its 32 x 16 picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TempFolder folder;
        // The good button entry comes first and the case's entry is spliced in behind it, so the
        // outer object stays well formed and only the panel entry is at fault.
        const std::string borders =
            std::string(R"({"ui/button": {"left": 4, "bottom": 2, "right": 6, "top": 3}, )") + c.entry + "}";
        picturesFolder(folder.path(), &borders);
        LogCapture log;
        Resources resources(folder.path());
        // The last case can only be judged against the picture: 20 + 20 = 40 is more than its
        // width of 32. Even then a sprite comes back, without a border.
        const auto panel = resources.loadSprite("ui/panel");
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->hasBorder());
        ASSERT_TRUE(resources.loadSprite("ui/button"));
        EXPECT_EQ(resources.loadSprite("ui/button")->border(), (SpriteBorder{4, 2, 6, 3}));
        // The count is exact: loading the button twice must not repeat the panel's warning.
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_EQ(log.count(LogLevel::Error), 0);
        EXPECT_TRUE(log.contains(c.said));
        EXPECT_TRUE(log.contains("ui/panel"));
    }
}

TEST(SpriteBorders, AMissingOrBrokenFileIsAWarningAndPicturesLoadPlain) {
    // The first text stops in the middle of an object. The second is valid JSON, but has an array
    // at the top where an object is expected.
    const std::string broken = R"({"ui/button": {"left": 4,)";
    const std::string notAnObject = R"([{"ui/button": {"left": 4, "bottom": 2, "right": 6, "top": 3}}])";
    // The cast gives all list elements one type; a bare nullptr beside string pointers would not
    // compile here.
    for (const std::string* file : {static_cast<const std::string*>(nullptr), &broken, &notAnObject}) {
        SCOPED_TRACE(file ? *file : "no file");
        TempFolder folder;
        picturesFolder(folder.path(), file);
        LogCapture log;
        Resources resources(folder.path());
        const auto button = resources.loadSprite("ui/button");
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->hasBorder());
        ASSERT_TRUE(resources.loadSprite("ui/panel"));  // read once, said once
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains("pictures load without borders"));
    }
}

TEST(SpriteBorders, TheWrittenFileReadsBackAsWritten) {
    SpriteBorders borders;
    borders.set("ui/button", {32, 32, 32, 32});
    borders.set("cat/bubble", {44, 56, 44, 44});
    borders.set("odd", {1.5f, 0, 2, 0});
    LogCapture log;
    const SpriteBorders read = SpriteBorders::parse(borders.toText(), "test");
    EXPECT_EQ(read.all(), borders.all());
    EXPECT_TRUE(log.lines().empty());
}

TEST(SpriteBorders, ASpriteRefusesABorderThatDoesNotFitItsRectangle) {
    auto texture = std::make_shared<Texture2D>(32, 16);
    LogCapture log;
    // Borders may use up the whole rectangle: 16 + 16 = 32 across and 8 + 8 = 16 up. The next one
    // needs 17 + 16 = 33 and is refused, as is a negative side. Each refusal logs one error.
    EXPECT_TRUE(Sprite::create(texture, Rect{0, 0, 32, 16}, {0.5f, 0.5f}, 100, "fits", {16, 8, 16, 8}));
    EXPECT_FALSE(Sprite::create(texture, Rect{0, 0, 32, 16}, {0.5f, 0.5f}, 100, "wide", {17, 0, 16, 0}));
    EXPECT_FALSE(Sprite::create(texture, Rect{0, 0, 32, 16}, {0.5f, 0.5f}, 100, "negative", {0, -1, 0, 0}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}
