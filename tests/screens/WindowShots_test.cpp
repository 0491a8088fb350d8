// What the window shows a player: the cat's states, a popup's link drawn
// where a tap opens it, and the other-games popup.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/TextDataSO.h"
#include "online/AdManager.h"
#include "online/BrimselGamesManager.h"
#include "platform/ads/BuiltInAdService.h"
#include "screens/CookieHandler.h"
#include "platform/texture/Png.h"
#include "screens/GameScene.h"
#include "support/ScreenSight.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/window/SdlBackend.h"
#include "support/GameInAWindow.h"
#include "support/ReadableLabels.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::GameInAWindow;
using zarnikel::testing::TestGame;

namespace {

// How many pixels of the square of `radius` around `centre` differ between the shots.
int pixelsChanged(const engine::Texture2D& a, const engine::Texture2D& b, engine::Vec2 centre, int radius) {
    // The square has a side of 2 * radius + 1 pixels: a radius of 18 looks at 37 x 37 = 1369
    // pixels, which is the total the callers' thresholds are measured against.
    int changed = 0;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            // The centre is rounded to the nearest whole pixel, so a layout position such as 200.6
            // samples around 201 in both shots alike.
            const int px = static_cast<int>(std::lround(centre.x)) + x, py = static_cast<int>(std::lround(centre.y)) + y;
            const engine::Color32 p = a.getPixel32(px, py), q = b.getPixel32(px, py);
            // The three colour differences are summed and alpha is left out. A shift of 20 in each
            // channel sums to exactly 60 and does not count, while 21 in each gives 63 and does,
            // so slight shading differences pass as unchanged.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    return changed;
}

// Every text shown under `root` readable (no raw key, on the screen, inside its box); how many.
int readableLabels(TestGame& t, engine::GameObject& root) {
    // The check reports through EXPECT_TRUE, so an unreadable label marks the test failed but the
    // count still comes back for the caller's own expectation.
    int labels = 0;
    EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, root, nullptr, &labels));
    return labels;
}

}  // namespace

// Both states are shot in the same window, so the cat's state is the one thing the test changes
// between the two pictures.
TEST(CatFaceWindow, TheWindowShowsTheSleepingAndTheHappyCatDifferently) {
    GameInAWindow w;
    ASSERT_TRUE(w.open({}, 1.5));
    TestGame& t = *w.game;
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    CatAvatar& cat = *t.game->cat;
    // The state is set first and three frames run before the shot, so the picture shows the new
    // face and not the one drawn before it.
    auto shotIn = [&](CatAvatar::STATES state) {
        cat.setState(state);
        return w.shotAfterFrames(3);
    };

    const std::optional<engine::Texture2D> asleep = shotIn(CatAvatar::STATES::sleep);
    const std::optional<engine::Texture2D> happy = shotIn(CatAvatar::STATES::happy);
    ASSERT_TRUE(asleep && happy);
    // A shot 1080 pixels wide matches the screen's units, which lets positions from screenCenter
    // index its pixels directly.
    ASSERT_EQ(asleep->width(), 1080);
    const engine::Vec2 eye = screenCenter(cat.eyeL->gameObject());
    const engine::Vec2 mouth = screenCenter(cat.mouth->gameObject());
    // The eye must lie on the screen for the samples below to mean anything.
    ASSERT_GT(eye.x, 0);
    ASSERT_LT(eye.y, 1920);
    EXPECT_GT(pixelsChanged(*asleep, *happy, eye, 18), 40) << "closed eyes against happy ones";
    EXPECT_GT(pixelsChanged(*asleep, *happy, mouth, 18), 20) << "a shut mouth against an open one";
    // A control spot away from the face: no pixel may change here. Without it, a picture that
    // differed everywhere would pass the two checks above.
    EXPECT_EQ(pixelsChanged(*asleep, *happy, {540, 300}, 18), 0) << "the rest of the title stays as it was";
}

TEST(PopupLinkWindow, TheLinksWordsAreDrawnWhereTheirTapOpensThem) {
    GameInAWindow w;
    ASSERT_TRUE(w.open({}, 1.5));
    TestGame& t = *w.game;
    PopupManager& popups = *t.game->popups;
    popups.displayLabelAndText("help", "Questions?");
    // A reference to the live label, so the new text below appears in the popup already open
    // instead of in a second one.
    engine::Label& words = *popups.popupInfo->labelTextContent;
    // The long wait matters for the comparison: a shot taken while the popup still moves would
    // count its motion as changed pixels.
    const std::optional<engine::Texture2D> plain = w.shotAfterFrames(40);  // the popup has opened
    words.text = "Questions? <link=\"https://example.org/faq\"><u>Read our answers</u></link>";
    const std::optional<engine::Texture2D> linked = w.shotAfterFrames(3);
    ASSERT_TRUE(plain && linked);
    const auto links = engine::textLinkAreas(words);
    // Asserted before links[0] is read, and it also shows that the single link tag gives a single
    // area.
    ASSERT_EQ(links.size(), 1u);
    const engine::Rect area = links[0].area;
    const engine::Vec2 centre = area.center();  // screen units, as the shot's pixels (y up)
    // A third of the height as radius keeps the square inside the area from top to bottom: a
    // height of 48 gives a radius of 16, hence 33 rows of pixels.
    EXPECT_GT(pixelsChanged(*plain, *linked, centre, static_cast<int>(area.height / 3)), 20)
        << "the link's words are drawn inside its area";
    // With y pointing up, subtracting two heights moves down. The square then ends about 1.67
    // heights below the centre, while the area ends half a height below it, so the two cannot
    // overlap.
    EXPECT_EQ(pixelsChanged(*plain, *linked, {centre.x, centre.y - area.height * 2}, static_cast<int>(area.height / 3)),
              0)
        << "and nothing below them";
}

TEST(OtherGamesWindow, ThePopupShowsEachGameWithItsIconOnTheScreen) {
    GameInAWindow w;
    ASSERT_TRUE(w.open({}, 1.5));
    TestGame& t = *w.game;
    BrimselGamesManager& games = *t.game->otherGames;
    ASSERT_TRUE(t.click(t.game->titleMenu()->find("MoreGamesButton")->getComponent<engine::Button>()));
    // The baseline is taken with the popup already open and no icon built, so the later
    // differences come from the filling and not from the opening.
    const std::optional<engine::Texture2D> empty = w.shotAfterFrames(10);

    // As the list and the icons would fill it.
    games.title = "Painter's Walk";
    // The same picture serves all three places. That is enough, because each place is compared
    // with its own empty state and not with its neighbours.
    for (int i = 0; i < 3; ++i) {
        // The file is decoded again on each pass because the texture is moved out of the result
        // below.
        engine::PngDecodeResult icon = engine::readPngFile(std::string(ZARNIKEL_SERVER_CONTENT_DIR) + "/games/icons/photo_hunt.png");
        ASSERT_TRUE(icon) << icon.error;
        games.buildTheButton(std::make_shared<engine::Texture2D>(std::move(*icon.texture)), i);
    }
    const std::optional<engine::Texture2D> filled = w.shotAfterFrames(3);
    ASSERT_TRUE(empty && filled);
    // Each icon is looked for at its own image's centre, so one drawn in another's place leaves
    // its own square unchanged and fails by index.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(pixelsChanged(*empty, *filled, screenCenter(games.MoreGameImage[static_cast<std::size_t>(i)]->gameObject()), 30), 40)
            << "icon " << i << " is drawn";

    EXPECT_GE(readableLabels(t, *games.MoreGamesPopup), 2) << "the title and the featured game's name";
}

TEST(AdsWindow, ThePrivacyPanelAndAPromotionReadOnTheScreen) {
    GameInAWindow w;
    ASSERT_TRUE(w.open({}, 1.5));
    TestGame& t = *w.game;
    CookieHandler& privacy = *t.game->privacy;
    privacy.didAsk = false;
    privacy.ask();
    ASSERT_TRUE(w.shotAfterFrames(3));
    EXPECT_GE(readableLabels(t, *privacy.CookieObject), 5) << "title, text, two switches and the button";
    privacy.AcceptAndCloseAll();

    AdManager& ads = *t.game->ads;
    ads.LoadrewardedAd();
    w.shotAfterFrames(3);
    ads.showRewardedAd();
    // The panel may take a while to appear, so up to 30 single frames are run, stopping as soon as
    // it is there. The cast is unchecked and relies on the game running with the built-in ad
    // service.
    for (int i = 0; i < 30 && !static_cast<engine::BuiltInAdService&>(*ads.service).shownPanel(); ++i) w.shotAfterFrames(1);
    engine::GameObject* promotion = static_cast<engine::BuiltInAdService&>(*ads.service).shownPanel();
    // Stops the test when the 30 frames passed without a panel, before the pointer is
    // dereferenced.
    ASSERT_TRUE(promotion) << "the promotion shows";
    ASSERT_TRUE(w.shotAfterFrames(3));
    EXPECT_GE(readableLabels(t, *promotion), 2) << "its text and the countdown";
}
