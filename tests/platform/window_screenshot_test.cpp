#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"
#include "platform/texture/Png.h"
#include "screens/GameScene.h"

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
// it. Half a second in, the game shows its launch screen alone (the launch
// gate opens later): its colour at the centre and the corners, and the
// screen's full size however small the window.
TEST(WindowScreenshot, TheGameDrawsItsScreenInAWindowUnderAVirtualDisplay) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
        << "xvfb-run is not installed (the xvfb package, installed by scripts/setup)";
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
    const Color32 launch = Color32::from(GameScene::LAUNCH_BACKGROUND);
    expectPixel(shot, 540, 960, launch);
    expectPixel(shot, 5, 5, launch);
    expectPixel(shot, 1074, 1914, launch);
}
