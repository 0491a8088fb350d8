// The share of the win popup and the support corner: the capture as PNG files
// opened once on the desktop, the bug button and the support mail draft.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/ScreenCapture.h"
#include "platform/core/Log.h"
#include "platform/texture/Png.h"
#include "screens/BugReport.h"
#include "screens/PopupManager.h"
#include "screens/shareOnSocialMedia.h"
#include "support/RecordingLauncher.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::OpenerSeam;
using zarnikel::testing::TestGame;

namespace {

// Red repeats every 251 columns and green every 241 rows, while blue rises by one for every 16
// steps of x + y, so a shift by one whole period along an axis still shows in blue. For example
// (35, 810) gives red 35, green 810 - 723 = 87 and blue 845 / 16 = 52.
engine::Color32 pixelAt(int x, int y) {
    return {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241), static_cast<std::uint8_t>((x + y) / 16 % 256), 255};
}

// A screen whose every pixel tells where it is.
struct PatternScreen : engine::Backend {
    int width, height;
    std::function<void()> onCapture;  // sees the scene as the capture does
    PatternScreen(int w, int h) : width(w), height(h) {}
    bool realTime() const override { return false; }
    void pollInput(engine::Scene&) override {}
    void present(engine::Scene&) override {}
    std::optional<engine::Texture2D> captureScreen() override {
        // The hook runs before the pixels are made, so a test can note which objects are active at
        // the moment of the capture.
        if (onCapture) onCapture();
        engine::Texture2D shot(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) shot.setPixel32(x, y, pixelAt(x, y));
        return shot;
    }
    void setScreenMaySleep(bool) override {}
    void setTargetFrameRate(int) override {}
};

// Alpha is left out of the comparison; only the three channels that carry the position count.
bool samePixel(engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that can't be opened yields an empty list instead of an
    // exception, so a missing folder shows up as a wrong count in the test. The order of the
    // entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

// A returning player's first level, won: the win popup shows its share button.
struct AtTheWin : testing::Test {
    // Both folders are declared before the game, so they are destroyed after it and their paths
    // stay valid for as long as it lives.
    TempFolder folder, pictures;
    std::unique_ptr<TestGame> g;
    PatternScreen screen{1080, 1920};
    shareOnSocialMedia* share = nullptr;

    void SetUp() override {
        g = zarnikel::testing::returningPlayerOnTitle(folder.path());
        ASSERT_TRUE(g->click(g->game->widgets.basicGallery));
        g->runFor(1);
        ASSERT_TRUE(g->click(g->levelTile(1, 0)));
        g->runFor(1);
        g->solveLevel();
        g->runFor(2);
        ASSERT_TRUE(g->popupShown());
        // The pattern screen is installed only once the popup is up, so the steps leading to the
        // win run without it.
        engine::ScreenCapture::of(g->scene).setBackend(&screen);
        share = g->game->popups->popupInfo->gameObject().getComponent<shareOnSocialMedia>();
        ASSERT_TRUE(share);
        // Shares go to a temporary folder of their own, apart from the one that holds the player's
        // save.
        share->folder = pictures.path();
    }
    // The screen member is declared after the game and so is destroyed first; detaching it here
    // keeps the scene from holding a pointer to a dead backend. This runs even when SetUp stopped
    // at a failed assertion, hence the check on the game.
    void TearDown() override {
        if (g) engine::ScreenCapture::of(g->scene).setBackend(nullptr);
    }
};

}  // namespace

TEST_F(AtTheWin, AShareWritesTheUpperFourFifthsAndTheProfilePictureAndOpensTheCaptureOnce) {
    OpenerSeam opener;
    // One entry is added per capture, so comparing with a single false proves two things at once:
    // the second tap caused no other capture, and both buttons were hidden when it was taken.
    std::vector<bool> buttonsAtCapture;
    screen.onCapture = [&] {
        buttonsAtCapture.push_back(g->game->widgets.shareButton->gameObject().activeSelf() ||
                                   g->game->widgets.popupOk->gameObject().activeSelf());
    };
    share->shareTestScreenshot();
    share->shareTestScreenshot();  // a second tap in the same frame
    EXPECT_TRUE(share->isTakingScreenshot);
    // The capture is completed over later frames, which is why the flag is still up just before
    // this and must be down after it.
    g->frames(6);
    EXPECT_EQ(buttonsAtCapture, std::vector<bool>{false}) << "one capture, without the buttons in the picture";
    EXPECT_FALSE(share->isTakingScreenshot);
    EXPECT_TRUE(g->game->widgets.shareButton->gameObject().activeSelf());
    EXPECT_TRUE(g->game->widgets.popupOk->gameObject().activeSelf());

    const auto captures = filesIn(pictures.path() / shareOnSocialMedia::SHARE_FOLDER);
    // The count has to be exact before going on, because the first entry is read and compared
    // below.
    ASSERT_EQ(captures.size(), 1u);
    const engine::PngDecodeResult capture = engine::readPngFile(captures[0]);
    ASSERT_TRUE(capture) << capture.error;
    ASSERT_EQ(capture.texture->width(), 1080);
    // Four fifths of 1920 is 1536.
    ASSERT_EQ(capture.texture->height(), 1536);
    // Rows count from the bottom, so the cut-off lowest fifth is 1920 - 1536 = 384 rows and row 0
    // of the file is row 384 of the screen. The point (17, 1200) must therefore match (17, 1584)
    // on the screen. Two opposite corners and two inner points are sampled.
    for (const auto [x, y] : {std::pair{0, 0}, {1079, 1535}, {540, 700}, {17, 1200}})
        EXPECT_TRUE(samePixel(capture.texture->getPixel32(x, y), pixelAt(x, y + 1920 - 1536))) << x << "," << y;

    const engine::PngDecodeResult profile = engine::readPngFile(pictures.path() / shareOnSocialMedia::PROFILE_PICTURE);
    ASSERT_TRUE(profile) << profile.error;
    EXPECT_EQ(profile.texture->width(), 300);
    EXPECT_EQ(profile.texture->height(), 300);
    // The profile picture is a 300 pixel square starting 35 columns from the left and centred on
    // the screen's height: 960 - 150 = 810 is its lowest row.
    EXPECT_TRUE(samePixel(profile.texture->getPixel32(0, 0), pixelAt(35, 1920 / 2 - 150)));

    ASSERT_EQ(opener.recorder->launched.size(), 1u);
    EXPECT_EQ(opener.recorder->launched[0], (std::vector<std::string>{"xdg-open", captures[0].string()}));

    // A second share: the folder holds only the new capture.
    ASSERT_TRUE(g->click(g->game->widgets.shareButton));
    g->frames(6);
    EXPECT_EQ(filesIn(pictures.path() / shareOnSocialMedia::SHARE_FOLDER).size(), 1u);
    // Two launches in total, one for each share.
    EXPECT_EQ(opener.recorder->launched.size(), 2u);
}

TEST_F(AtTheWin, ACaptureThatCannotBeWrittenIsNotSharedAndThePlayerIsTold) {
    OpenerSeam opener;
    engine::LogCapture log;
    // The pictures folder is a file: nothing can be written under it.
    const std::filesystem::path blocked = pictures.path() / "blocked";
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // share tries to use its path as a folder.
    std::ofstream(blocked) << "x";
    share->folder = blocked;
    ASSERT_TRUE(g->click(g->game->widgets.shareButton));
    g->frames(6);
    EXPECT_TRUE(opener.recorder->launched.empty());
    EXPECT_EQ(g->catWords(), g->context.text("share_failed"));
    // A failed share must also lower the flag and bring the button back, or the player would be
    // left with the share stuck halfway.
    EXPECT_FALSE(share->isTakingScreenshot);
    EXPECT_TRUE(g->game->widgets.shareButton->gameObject().activeSelf());
}

TEST(BugReport, TheFifthTapShowsTheBugButtonUntilTheCornerIsHidden) {
    engine::Scene scene;
    engine::GameObject& corner = scene.createObject("Corner");
    engine::GameObject& bug = scene.createObject("Bug");
    bug.setActive(false);
    auto& report = corner.addComponent<BugReport>();
    report.bugButton = &bug;
    // The second round repeats the first on the same component, which shows that hiding the corner
    // starts the count again: four taps are once more too few.
    for (int round = 0; round < 2; ++round) {
        for (int tap = 1; tap <= 4; ++tap) report.IncrementBugReportCounter();
        EXPECT_FALSE(bug.activeSelf()) << "four taps";
        report.IncrementBugReportCounter();
        EXPECT_TRUE(bug.activeSelf());
        // A sixth tap leaves the button shown; the taps don't switch it back off.
        report.IncrementBugReportCounter();
        EXPECT_TRUE(bug.activeSelf());
        // The bug button is not a child of the corner, and activeSelf reads its own flag, so it
        // goes dark only because the component reacts to being hidden.
        corner.setActive(false);
        EXPECT_FALSE(bug.activeSelf());
        EXPECT_EQ(report.clickCounter, 0);
        corner.setActive(true);
    }
}

TEST(BugReport, TheMailDraftEscapesSpacesPlusAmpersandAndNonAscii) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"[BUG REPORT] v3.2.1", "%5BBUG%20REPORT%5D%20v3.2.1"},
        {"a+b", "a%2Bb"},
        {"fish & chips", "fish%20%26%20chips"},
        {"café ü", "caf%C3%A9%20%C3%BC"},
        {"x=1?y", "x%3D1%3Fy"},
        {"line\nbreak", "line%0Abreak"},
    };
    // Escaping works on UTF-8 bytes, so é becomes the two escapes %C3%A9, while letters, digits
    // and the dots of a version number pass through unchanged.
    for (const auto& c : cases) EXPECT_EQ(BugReport::EscapeURLFunction(c.text), c.escaped) << c.text;

    const std::string draft = BugReport::mailDraft("help@example.org", "3.2.1", "Tue 29 Dec 2026 10:00", "Vendor Model+ & Co");
    EXPECT_EQ(draft, "mailto:help@example.org?subject=%5BBUG%20REPORT%5D%20v3.2.1&body="
                     "%28v3.2.1%2C%20date%20%3A%20Tue%2029%20Dec%202026%2010%3A00%2C%20device%20model%20%3A%20"
                     "Vendor%20Model%2B%20%26%20Co%29%20Please%20describe%20here%20your%20issue%20%3A%20");
    EXPECT_EQ(draft.find(' '), std::string::npos);
    EXPECT_EQ(draft.find('&'), draft.find("&body=")) << "one separator: the body's & is escaped";

    OpenerSeam opener;
    BugReport report;
    EXPECT_TRUE(report.SendEMailToSingleRecipient());
    ASSERT_EQ(opener.recorder->launched.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The remainder of the draft holds the version, date and device, which vary with the machine
    // and the day.
    EXPECT_EQ(opener.recorder->launched[0][1].rfind("mailto:" + std::string(BugReport::DEFAULT_SUPPORT_ADDRESS) + "?subject=", 0), 0u);
}

TEST(ReimportOldSaveButton, OffersTheReimportAndItsOkRebuildsTheProfileFromTheFirstVersionsPreferences) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    TestGame& t = *game;
    auto& button = t.scene.createObject("Reimport").addComponent<ReimportOldSaveButton>();
    button.ReimportSave();
    ASSERT_TRUE(t.popupShown());
    EXPECT_EQ(t.catWords(), t.context.text("info_reinitOldSave"));
    // Cancelling must close the popup and leave the profile alone, which the tutorial step
    // confirms.
    ASSERT_TRUE(t.click(t.game->widgets.popupCancel));
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(t.profile().tutoState, Constants_quilmar::MAGIC_BRUSH);

    // The first version's preferences: 4242 experience and its tutorial step.
    t.oldSave.setInt("sardines", 4242);
    t.oldSave.setInt("tutoState", Constants_quilmar::MAGIC_BRUSH);
    button.ReimportSave();
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    EXPECT_FALSE(t.popupShown());
    EXPECT_EQ(t.profile().sardines, 4242);
    // A second game opened on the same folder has to read the profile from disk, so it can't
    // succeed on the first game's memory.
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().sardines, 4242) << "the reimported profile is saved";
}
