// The dialogs of the catalogue, the play menu and the gallery lists in a
// real window, as a player sees them: drawn, the panel in the middle with
// the cat saying its words on the screen, every text inside its box in every
// language and on the screen, and no text key shown in place of its text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cat/ItemManager.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Log.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/window/SdlBackend.h"
#include "cat/CatAvatar.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "screens/BubbleTextUI.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/ReadableLabels.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// A returning player's game on the title screen, drawn in a window on a display of the test's own.
struct GameInAWindow {
    VirtualDisplay display{"1280x1024x24"};
    EnvironmentOverride environment;
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    std::unique_ptr<engine::SdlBackend> window;
    std::unique_ptr<engine::GameLoop> loop;

    ::testing::AssertionResult open() {
        if (!display.running()) return ::testing::AssertionFailure() << "no X server: " << display.error();
        environment.useDisplay(display.name());
        game = zarnikel::testing::returningPlayerOnTitle(folder.path());
        game->profile().level = 7;  // the years and weekly galleries open when the title shows again
        std::string whyNot;
        window = engine::SdlBackend::create(game->scene.screen(), whyNot);
        if (!window) return ::testing::AssertionFailure() << "no window on " << display.name() << ": " << whyNot;
        window->attach(game->scene);
        loop = std::make_unique<engine::GameLoop>(game->scene, *window);
        return ::testing::AssertionSuccess();
    }
    // The frame after `seconds` of play; kept as a PNG file when ZARNIKEL_KEEP_SHOTS names a folder.
    std::optional<engine::Texture2D> shot(double seconds, const std::string& name) {
        loop->runFor(seconds);
        std::optional<engine::Texture2D> frame = window->captureScreen();
        if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOTS"); keep && frame)
            engine::writePngFile(*frame, std::filesystem::path(keep) / (name + ".png"));
        return frame;
    }
};

// The frame shows more than a plain page: texts and pictures are drawn.
int colours(const engine::Texture2D& frame) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7) {
            const engine::Color32 p = frame.getPixel32(x, y);
            seen.insert((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
        }
    return static_cast<int>(seen.size());
}

using Opener = std::function<void(PopupManager&, TestGame&)>;

// Each dialog opened in turn: drawn, the panel in the middle with the cat
// saying its words, every label of the panel and of the bubble readable.
void expectDialogsReadable(const std::vector<std::pair<std::string, Opener>>& dialogs) {
    GameInAWindow w;
    ASSERT_TRUE(w.open());
    TestGame& t = *w.game;
    PopupManager& popups = *t.game->popups;
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        open(popups, t);
        const std::optional<engine::Texture2D> frame = w.shot(0.6, "dialog " + name);
        ASSERT_TRUE(frame);
        ASSERT_TRUE(t.popupShown());
        EXPECT_GT(colours(*frame), 12) << "the panel and its texts are drawn";
        EXPECT_TRUE(zarnikel::testing::popupSpeaks(t.scene, *popups.popupInfo, *t.game->cat));
        EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, popups.popupInfo->gameObject()));
        EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, t.game->cat->bubbleTxt->gameObject()));
        popups.closePopup();
        w.loop->runFor(0.3);
        ASSERT_FALSE(t.popupShown());
    }
}

}  // namespace

TEST(DialogsWindow, TheOptionsSupportAndMadnessDialogsAreReadable) {
    expectDialogsReadable({
        {"team", [](PopupManager& p, TestGame&) { p.displayPopupTeam(); }},
        {"support", [](PopupManager& p, TestGame&) { p.displayPopupSupp(); }},
        {"thanks", [](PopupManager& p, TestGame&) { p.displayThanks(); }},
        {"ticket", [](PopupManager& p, TestGame&) { p.displayTicketinformation(); }},
        {"rules", [](PopupManager& p, TestGame&) { p.displayMadnessRules(); }},
        {"chest", [](PopupManager& p, TestGame&) { p.displayChestContent(0); }},
        {"backup", [](PopupManager& p, TestGame&) { p.displayBackup(); }},
        {"weekly", [](PopupManager& p, TestGame&) { p.displayBrimselForceUpdate(); }},
        {"old save", [](PopupManager& p, TestGame&) { p.displayReinitOldSave(); }},
    });
}

TEST(DialogsWindow, TheConfirmationsNoticesAndTutorialPagesAreReadable) {
    expectDialogsReadable({
        {"erase save", [](PopupManager& p, TestGame&) { p.displayPopupConfirmEraseSave(); }},
        {"erase account", [](PopupManager& p, TestGame&) { p.displayPopupConfirmEraseAccount(); }},
        {"erase painting", [](PopupManager& p, TestGame&) { p.displayPopupConfirmErasePainting(); }},
        {"sign-in", [](PopupManager& p, TestGame&) { p.displayPopupConnexionPanel(); }},
        {"connected", [](PopupManager& p, TestGame&) { p.displayPopupInfoConnexion(); }},
        {"notice", [](PopupManager& p, TestGame& t) { p.displayPopupInfoNotif(t.context.text("need_connection")); }},
        {"tutorial 1", [](PopupManager& p, TestGame&) { p.displayTutorialResume(0); }},
        {"tutorial 2", [](PopupManager& p, TestGame&) { p.displayTutorialResume(1); }},
        {"tutorial 3", [](PopupManager& p, TestGame&) { p.displayTutorialResume(2); }},
        {"farewell", [](PopupManager& p, TestGame&) { p.displayPopupNewsGoodByeTwitter(); }},
    });
}

// The separate news popup: the madness tooltip puts its own picture into the
// news picture and shows it, drawn, above the cat; its close button hides it
// and its page button opens only a web address (none offline).
TEST(DialogsWindow, TheMadnessTooltipShowsItsPictureInTheNewsPopup) {
    GameInAWindow w;
    ASSERT_TRUE(w.open());
    TestGame& t = *w.game;
    PopupManager& popups = *t.game->popups;
    engine::GameObject& news = *popups.popupNews;
    EXPECT_FALSE(news.activeSelf());
    popups.displayPopupNewsMadnessTooltip();
    const std::optional<engine::Texture2D> frame = w.shot(0.5, "news tooltip");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(t.shown(&news));
    const engine::Image& picture = *news.find("Picture")->getComponent<engine::Image>();
    ASSERT_TRUE(picture.sprite && picture.sprite->texture());
    EXPECT_EQ(picture.sprite->name(), "news/madness_tooltip");
    EXPECT_EQ(picture.sprite->texture()->width(), 384) << "the drawn picture, not a placeholder";
    EXPECT_EQ(t.game->items->newsImage, picture.sprite) << "the item manager's news picture";
    // The tooltip's purple card is drawn where the picture stands.
    const engine::Rect area = picture.transform().worldRect();
    int purple = 0, sampled = 0;
    for (float y = area.y; y < area.y + area.height; y += 9)
        for (float x = area.x; x < area.x + area.width; x += 9, ++sampled) {
            const engine::Color32 p = frame->getPixel32(static_cast<int>(x), static_cast<int>(y));
            if (p.b > p.g + 60 && p.r > p.g + 20) ++purple;
        }
    EXPECT_GT(purple * 4, sampled) << purple << " purple of " << sampled;
    EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, news));
    const engine::Rect panel = news.transform().worldRect();
    EXPECT_TRUE(zarnikel::testing::rectInside(panel, zarnikel::testing::screenRect(t.scene)));
    EXPECT_FALSE(zarnikel::testing::rectsOverlap(panel, zarnikel::testing::catRect(*t.game->cat)));

    engine::LogCapture log;
    ASSERT_TRUE(t.click(news.find("More")->getComponent<engine::Button>()));
    EXPECT_TRUE(log.contains("no web address")) << "offline there is no news page";
    ASSERT_TRUE(t.click(news.find("Close")->getComponent<engine::Button>()));
    EXPECT_FALSE(news.activeSelf());

    // An event's news shows the picture it downloaded.
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    const auto downloaded = engine::Sprite::create(texture, {0.5f, 0.5f}, 100, "newsPicture7");
    t.game->items->newsImage = downloaded;
    t.game->items->newsHooks.showNewsPopup(downloaded);
    EXPECT_TRUE(news.activeSelf());
    EXPECT_EQ(picture.sprite, downloaded);
}

TEST(DialogsWindow, ThePlayMenuAndTheGalleryListsAreReadable) {
    GameInAWindow w;
    ASSERT_TRUE(w.open());
    TestGame& t = *w.game;
    ScreensManager& screens = *t.game->screens;
    auto check = [&](engine::GameObject& screen, const std::string& name) {
        const std::optional<engine::Texture2D> frame = w.shot(2.5, name);  // slid in, every button popped
        ASSERT_TRUE(frame);
        ASSERT_TRUE(t.shown(&screen)) << name;
        EXPECT_GT(colours(*frame), 12) << name;
        int checked = 0;
        EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, screen, &checked)) << name;
        EXPECT_GT(checked, 0) << name;
        // Every button of the screen is on it, clear of the cat in its corner.
        const engine::Rect cat = zarnikel::testing::catRect(*t.game->cat);
        for (engine::Button* button : screen.getComponentsInChildren<engine::Button>(false)) {
            const engine::Rect r = button->transform().worldRect();
            if (screen.getComponentInChildren<engine::Mask>() == nullptr)
                EXPECT_TRUE(zarnikel::testing::rectInside(r, zarnikel::testing::screenRect(t.scene)))
                    << name << ": " << button->gameObject().name();
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(r, cat)) << name << ": the cat covers " << button->gameObject().name();
        }
    };

    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    check(*screens.playMenu, "play menu");
    t.back(1);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    // The basic paintings as seven galleries of three in two difficulties:
    // a row of five and one of two, the second gallery of each row locked.
    PaintingsSO& basic = *t.settings().basicPaintingSo;
    basic.numberOfDifficulties = 2;
    basic.numberOfGalleries = 7;
    basic.numberOfPaintingPerGallery = 3;
    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    check(screens.galleryMenu->gameObject(), "basic galleries");
    // The list opens on its first row, whole and in the middle of the screen.
    ASSERT_FALSE(screens.galleryMenu->listOfObjectsToRemove.empty());
    const engine::Rect row = screens.galleryMenu->listOfObjectsToRemove.front()->transform().worldRect();
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    EXPECT_TRUE(zarnikel::testing::rectInside(row, screen));
    EXPECT_NEAR(row.center().x, screen.center().x, 2);
}
