// The mode carousel of the play menu: where a released drag goes, the glide
// of the pages and the header strip, and the icons' growth and wobble,
// driven by drags through the engine's pointer.
#include <gtest/gtest.h>

#include <cmath>

#include "madness/QuilmaniaScreen.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreensManager.h"
#include "support/MadnessDriver.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;
using zarnikel::testing::modeCarousel;
using zarnikel::testing::swipeCarousel;

TEST(ModeCarouselSnap, TheNearestPageUnlessTheDragCoveredMoreThanAFifthOfAPage) {
    struct Case {
        float released;
        int from;
        int page;
    };
    const Case cases[] = {
        {0.0f, 0, 0},  {0.15f, 0, 0}, {0.2f, 0, 0},  {0.25f, 0, 1}, {0.49f, 0, 1},
        {0.5f, 0, 1},  // rounds to page 0, then is more than 0.2 from it
        {0.51f, 0, 1}, {1.0f, 0, 1},  {1.0f, 1, 1},  {0.85f, 1, 1}, {0.8f, 1, 1},
        {0.75f, 1, 0}, {0.5f, 1, 0},  // rounds (to even) to page 0, which is not the current one
        {0.0f, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuilmaniaScreen::closestModePosition(c.released, 1, c.from, 0.2f), c.page)
            << "released at " << c.released << " from page " << c.from;
    EXPECT_EQ(QuilmaniaScreen::roundHalfToEven(0.5f), 0);
    EXPECT_EQ(QuilmaniaScreen::roundHalfToEven(1.5f), 2);
    EXPECT_EQ(QuilmaniaScreen::roundHalfToEven(2.5f), 2);
    EXPECT_EQ(QuilmaniaScreen::roundHalfToEven(0.51f), 1);
}

TEST(ModeCarousel, SwipesSnapTheCarouselAndTheHeaderAndTheChosenIconWobbles) {
    TempFolder folder;
    zarnikel::testing::makeMadnessPlayer(folder.path(), 0);
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    t.runFor(1.5);
    QuilmaniaScreen* carousel = modeCarousel(t);
    ASSERT_NE(carousel, nullptr);
    engine::GameObject& classicIcon = *carousel->Header->children()[0];
    engine::GameObject& madnessIcon = *carousel->Header->children()[1];
    auto headerShift = [&] {
        engine::Canvas::forceUpdateCanvases(t.scene);
        const engine::Rect header = carousel->Header->transform().worldRect();
        const engine::Rect bar = carousel->Header->parent()->transform().worldRect();
        // In layout units: the canvas scales the strip to the screen.
        return (header.center().x - bar.center().x) * carousel->Header->parent()->transform().rectSize().x / bar.width;
    };
    EXPECT_EQ(carousel->ModeMaxindex, 1);
    EXPECT_EQ(carousel->ActualIndex, 0);
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 0, 0.001);
    EXPECT_NEAR(classicIcon.transform().localScale.x, 1.25f, 1e-3);
    EXPECT_NEAR(headerShift(), 75, 0.5);  // the strip stands to the right on page 0

    // A short swipe comes back to the first page.
    swipeCarousel(t, 0.55f, 0.45f);
    EXPECT_EQ(carousel->ActualIndex, 0);
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 0, 0.001);

    // A third of a page is enough to turn it.
    swipeCarousel(t, 0.65f, 0.3f);
    EXPECT_EQ(carousel->ActualIndex, 1);
    t.runFor(0.5);
    EXPECT_FALSE(carousel->needToLerp);
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 1, 0.001);
    EXPECT_NEAR(headerShift(), -75, 0.5);
    EXPECT_NEAR(madnessIcon.transform().localScale.x, 1.25f, 1e-3);
    EXPECT_GT(madnessIcon.transform().localEulerAngles.z, 0.5f) << "the chosen icon wobbles";
    // The other icon shrank at once, stopped wobbling and turned back upright.
    EXPECT_NEAR(classicIcon.transform().localScale.x, 1, 1e-3);
    EXPECT_NEAR(classicIcon.transform().localEulerAngles.z, 0, 1e-3);
    // The madness page is the one on screen now.
    engine::GameObject* madnessButton = t.game->screens->playMenu->find("Madness");
    ASSERT_NE(madnessButton, nullptr);
    const engine::Rect view = carousel->transform().worldRect();
    EXPECT_TRUE(view.contains(madnessButton->transform().worldRect().center()));

    swipeCarousel(t, 0.3f, 0.62f);
    EXPECT_EQ(carousel->ActualIndex, 0);

    // Shown again, the carousel starts on its first page.
    swipeCarousel(t, 0.65f, 0.3f);
    ASSERT_EQ(carousel->ActualIndex, 1);
    t.back();
    ASSERT_FALSE(t.shown(t.game->screens->playMenu.get()));
    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    t.runFor(1.5);
    EXPECT_EQ(carousel->ActualIndex, 0);
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 0, 0.001);
    EXPECT_NEAR(classicIcon.transform().localScale.x, 1.25f, 1e-3);
}
