#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"
#include "platform/texture/Png.h"

using namespace engine;

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void expectPixel(const Texture2D& shot, int x, int y, Color32 expected) {
    const Color32 p = shot.getPixel32(x, y);
    EXPECT_NEAR(p.r, expected.r, 1) << "at " << x << "," << y;
    EXPECT_NEAR(p.g, expected.g, 1) << "at " << x << "," << y;
    EXPECT_NEAR(p.b, expected.b, 1) << "at " << x << "," << y;
    EXPECT_EQ(p.a, 255) << "at " << x << "," << y;
}

}  // namespace

// The game in a real window on a virtual X display, captured as a player sees
// it. The picture is the placeholder boot scene's (app/PlaceholderBootScene.h):
// its panel's colour at the centre, its background at the corners, and the
// screen's full size however small the window.
TEST(WindowScreenshot, TheGameDrawsItsScreenInAWindowUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    TempFolder folder;
    const auto shotPath = folder.path() / "shot.png";
    const auto logPath = folder.path() / "game.log";
    // A small display: the window is fitted to it, the screenshot is not.
    const std::string command = "xvfb-run -a -s '-screen 0 800x600x24' '" + std::string(ZARNIKEL_GAME_BINARY) +
                                "' --screenshot '" + shotPath.string() + "' --after 0.5 >'" + logPath.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = readAll(logPath);
    ASSERT_EQ(status, 0) << log;

    const PngDecodeResult png = readPngFile(shotPath);
    ASSERT_TRUE(png) << png.error << "\n" << log;
    const Texture2D& shot = *png.texture;
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    const Color32 panel(0xF2, 0xA5, 0x41);
    const Color32 background = Color32::from({0.17f, 0.18f, 0.26f, 1});
    expectPixel(shot, 540, 960, panel);
    expectPixel(shot, 5, 5, background);
    expectPixel(shot, 1074, 1914, background);
    // The button sits in the panel's lower part, in the background's colour, with light text on it.
    expectPixel(shot, 300, 660, background);
}
