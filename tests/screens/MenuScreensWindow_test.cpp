// The options, statistics and achievements screens in a real window, as a
// player sees them: drawn, every text inside its box and on the screen in
// every language, and no text key shown in place of its text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/ContentManager.h"
#include "data/PlayerInfo.h"
#include "data/TextDataSO.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/TextMeasure.h"
#include "platform/window/SdlBackend.h"
#include "online/AuthenticationManager.h"
#include "screens/LocalizedLabel.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/SignInPanels.h"
#include "screens/ScreensManager.h"
#include "screens/StatScreen.h"
#include "support/GameInAWindow.h"
#include "support/ReadableLabels.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::GameInAWindow;
using zarnikel::testing::TestGame;

namespace {

// Every shown label of the screen fits its box (in each language for a text
// key), lies on the screen and shows no raw key.
void expectReadable(TestGame& t, engine::GameObject& screen, const std::string& where) {
    int checked = 0;
    EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, screen, &checked)) << where;
    EXPECT_GT(checked, 5) << where;
}

// The frame shows more than a plain page: texts and pictures are drawn.
int colours(const engine::Texture2D& shot) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) {
            const engine::Color32 p = shot.getPixel32(x, y);
            seen.insert((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
        }
    return static_cast<int>(seen.size());
}

// The check box's dark frame and the green of its tick.
const engine::Color32 kOutline{0x3D, 0x2C, 0x2E, 255};
const engine::Color32 kTick{0x5F, 0xB0, 0x4C, 255};

bool holdsColour(const engine::Texture2D& shot, const engine::Rect& r, engine::Color32 colour) {
    int near = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const engine::Color32 p = shot.getPixel32(x, y);
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 40) ++near;
        }
    return near > 20;
}

}  // namespace

TEST(MenuScreensWindow, OptionsStatisticsAndAchievementsAreReadableInTheWindow) {
    GameInAWindow w;
    ASSERT_TRUE(w.open([](PlayerInfo& p) {
        p.achievementsArray[0].currentValue = p.achievementsArray[0].thresholdValue;
    }, 1.5));
    TestGame& t = *w.game;
    engine::SdlBackend* window = w.window.get();
    engine::GameLoop& loop = *w.loop;
    ScreensManager& screens = *t.game->screens;
    std::optional<engine::Texture2D> frame;
    auto shot = [&](engine::GameObject& screen, const char* where) {
        loop.runFor(2.5);  // the panel has slid in and its parts have popped
        ASSERT_TRUE(t.shown(&screen)) << where;
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(screen);
        frame = window->captureScreen();
        ASSERT_TRUE(frame) << where;
        EXPECT_EQ(frame->width(), 1080);
        EXPECT_GT(colours(*frame), 12) << where << " draws its texts and pictures";
        expectReadable(t, screen, where);
    };

    screens.DisplayOptionMenu();
    shot(*screens.optionsMenu, "options");
    // The cat in its corner covers no switch and no button; a switch shows
    // its box whether on (the green tick) or off (the empty frame).
    const engine::Rect cat = zarnikel::testing::catRect(*t.game->cat);
    for (engine::Selectable* control : screens.optionsMenu->getComponentsInChildren<engine::Selectable>(false))
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(control->transform().worldRect(), cat))
            << "the cat covers " << control->gameObject().name();
    int on = 0, off = 0;
    for (engine::Toggle* toggle : screens.optionsMenu->getComponentsInChildren<engine::Toggle>(false)) {
        const engine::Rect box = toggle->gameObject().find("Box")->transform().worldRect();
        const bool isOn = toggle->isOn();
        (isOn ? on : off)++;
        EXPECT_TRUE(holdsColour(*frame, box, kOutline)) << toggle->gameObject().name() << " shows its box's frame";
        EXPECT_EQ(holdsColour(*frame, box, kTick), isOn) << toggle->gameObject().name() << " ticked exactly when on";
    }
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
    screens.CloseScreen(screens.optionsMenu.get(), true);
    // Google signed in: the statistics show their Google scores button too, clear of the cat.
    AuthenticationManager::Instance->whatIsConnected[static_cast<int>(AuthenticationManager::ConnexionKind::Google)] = true;
    screens.displayStatMenu();
    shot(*screens.statScreen, "statistics");
    const engine::GameObject* google = screens.statScreen->find("GoogleScoreButton");
    ASSERT_TRUE(google && google->activeInHierarchy());
    EXPECT_FALSE(zarnikel::testing::rectsOverlap(google->transform().worldRect(), zarnikel::testing::catRect(*t.game->cat)));
    // Every figure's row is clear of the cat and of the footer's buttons.
    for (engine::GameObject* row : screens.statScreen->find("Figures")->children()) {
        if (!row->activeInHierarchy()) continue;
        const engine::Rect rect = row->transform().worldRect();
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(rect, zarnikel::testing::catRect(*t.game->cat)))
            << "the cat covers " << row->name();
        for (engine::Selectable* button : screens.statScreen->find("Footer")->getComponentsInChildren<engine::Selectable>(false))
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(rect, button->transform().worldRect()))
                << button->gameObject().name() << " covers " << row->name();
    }
    screens.statScreen->getComponent<StatScreen>()->detailOfItemOwned();
    shot(*screens.statScreen, "statistics details");
    for (int k = 0; k < 5; ++k) {
        const engine::GameObject* panel = screens.statScreen->find("Detail" + std::to_string(k));
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(panel->transform().worldRect(), zarnikel::testing::catRect(*t.game->cat)))
            << "the cat covers " << panel->name();
    }
    screens.displayAchievements();
    shot(*screens.achievScreen, "achievements");
    engine::GameObject* rows = screens.achievScreen->find("Rows");
    engine::GameObject* board = screens.achievScreen->find("Board");
    ASSERT_TRUE(rows && board && !board->children().empty());
    EXPECT_TRUE(zarnikel::testing::rectInside(board->children().front()->transform().worldRect(),
                                              rows->transform().worldRect()))
        << "the first row shows at the top of the list";
    // The first achievement is done: its row shows its badge, the green of a tick.
    const engine::GameObject* icon = board->children().front()->find("Icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(holdsColour(*frame, icon->transform().worldRect(), kTick)) << "the done achievement's badge is drawn";
}

TEST(MenuScreensWindow, TheSignInPanelIsReadableInTheWindow) {
    GameInAWindow w;
    ASSERT_TRUE(w.open({}, 1.5));
    TestGame& t = *w.game;
    engine::SdlBackend* window = w.window.get();
    engine::GameLoop& loop = *w.loop;
    PopupInfo& popup = *t.game->popups->popupInfo;
    for (const char* form : {"choice", "e-mail form", "registration", "reset"}) {
        SCOPED_TRACE(form);
        const std::string which = form;
        // Each form is reached from the open sign-in panel, as the player does.
        openSignInPanel();
        if (which == "e-mail form") t.game->popups->displayPopupEmailConnexion();
        if (which == "registration") t.game->popups->displayPopupEmailRegistration();
        if (which == "reset") t.game->popups->displayPopupResetPanel();
        loop.runFor(2);
        engine::GameObject& panel = which == "choice" ? *popup.connexionPanel
                                    : which == "e-mail form" ? *popup.connexionModule
                                    : which == "registration" ? *popup.registrationModule
                                                              : *popup.resetModule;
        ASSERT_TRUE(t.shown(&panel));
        const std::optional<engine::Texture2D> frame = window->captureScreen();
        ASSERT_TRUE(frame);
        EXPECT_GT(colours(*frame), 12);
        expectReadable(t, panel, form);
        if (which == "choice") {
            // Without a game server nor provider settings only the e-mail ways are offered.
            EXPECT_FALSE(panel.find("GoogleSignIn")->activeInHierarchy());
            EXPECT_TRUE(panel.find("MailSignIn")->activeInHierarchy());
        }
        t.game->popups->closePopupWithoutShowingCat();
        loop.runFor(1);
    }
}
