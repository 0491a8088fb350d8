/*
 * Places the cat's holder around the screen and checks its parent, anchors, position and scale
 * once the tweens have run. Two transforms matter: the holder carries place and size, while the
 * avatar inside it has its own scale, which alone decides IsDisplayed. Movement and scaling need
 * runFor before they can be read, whereas states and the box group are in places checked straight
 * after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CatTestScene.h"
#include "platform/tween/Tweens.h"

using engine::Vec2;
using STATES = CatAvatar::STATES;

TEST(CatAvatarPlacement, AppearAndDisappearReturnTheirDurations) {
    CatTestScene t;
    t.cat->targetScale = 0.7f;
    // The returned time includes the delay: 0.5 of waiting and 0.33 of appearing make 0.83. So the
    // holder is still at 0 after 0.5 seconds and at its full 0.7 after 0.9.
    EXPECT_FLOAT_EQ(t.cat->Appear(0.5f, false), 0.83f);
    EXPECT_EQ(t.cat->currentState, STATES::happy);
    t.runFor(0.5);
    EXPECT_EQ(t.holder().transform().localScale.x, 0) << "the holder waits its delay";
    t.runFor(0.4);
    EXPECT_FLOAT_EQ(t.holder().transform().localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(t.holder().transform().localScale.z, 0.7f);
    EXPECT_EQ(t.cat->transform().localPosition, t.cat->initialPosition) << "the punch ends where it started";

    t.cat->DisplayBoxAndBody(true);
    // The box group goes at once, but the holder's scale reaches 0 only when time runs.
    EXPECT_FLOAT_EQ(t.cat->Disappear(), 0.01f);
    EXPECT_FALSE(t.cat->boxAndBodyGroup->activeSelf());
    t.runFor(0.05);
    EXPECT_EQ(t.holder().transform().localScale.x, 0);

    t.cat->setState(STATES::sleep);
    // True keeps the current state, where the earlier call with false made the cat happy.
    t.cat->Appear(0, true);
    EXPECT_EQ(t.cat->currentState, STATES::sleep);
}

TEST(CatAvatarPlacement, EachPlacementPutsTheHolderInItsPlace) {
    // One row per placement. A row is called with a fresh cat and a button, and the other fields
    // are what the holder must look like half a second later.
    struct Case {
        const char* name;
        std::function<void(CatAvatar&, engine::GameObject& shopButton)> place;
        // Tells which parent is expected: the shop button passed to the call, or the canvas.
        bool underShopButton;
        Vec2 anchor;
        Vec2 position;
        float scale;
        // Kept apart from scale because the two can differ: at the shop button the holder is shown
        // at 0.55 while targetScale stays 1.
        float targetScale;
        bool boxAndBody;
        // False means merely "not happy"; the state the cat does end in is not checked by the
        // table.
        bool happy;
    };
    // The unused button is taken as auto& so that the lambdas fit the common signature. The menu
    // and shop corner rows expect the same spot as the bottom corner, (130, 280) at 0.8.
    const std::vector<Case> cases{
        {"MoveToLeftBottomCorner", [](CatAvatar& c, auto&) { c.MoveToLeftBottomCorner(false); }, false, {0, 0},
         {130, 280}, 0.8f, 0.8f, true, true},
        {"MoveToLeftBottomCorner quiet", [](CatAvatar& c, auto&) { c.MoveToLeftBottomCorner(true); }, false, {0, 0},
         {130, 280}, 0.8f, 0.8f, true, false},
        {"MoveToLeftTopCornerMenu", [](CatAvatar& c, auto&) { c.MoveToLeftTopCornerMenu(); }, false, {0, 0},
         {130, 280}, 0.8f, 0.8f, true, true},
        {"MoveToLeftTopCornerShop", [](CatAvatar& c, auto&) { c.MoveToLeftTopCornerShop(); }, false, {0, 0},
         {130, 280}, 0.8f, 0.8f, true, true},
        {"MoveToCenterLaunch", [](CatAvatar& c, auto&) { c.MoveToCenterLaunch(); }, false, {0.5f, 0}, {0, 60}, 1, 1,
         false, false},
        {"MoveToCenterOption", [](CatAvatar& c, auto&) { c.MoveToCenterOption(); }, false, {0, 0}, {170, 640}, 1, 1,
         true, true},
        {"moveForPicture", [](CatAvatar& c, auto&) { c.moveForPicture(); }, false, {0, 0}, {200, 625}, 1, 1, true,
         false},
        {"MoveToCustoShopButton", [](CatAvatar& c, auto& b) { c.MoveToCustoShopButton(&b); }, true, {0, 1},
         {130, -150}, 0.55f, 1, true, true},
        {"MoveToLeftTopCornerPopup", [](CatAvatar& c, auto&) { c.MoveToLeftTopCornerPopup(); }, false, {0.5f, 1},
         {-150, -175}, 0.8f, 0.8f, false, true},
        {"MoveToCenterDirect", [](CatAvatar& c, auto&) { c.MoveToCenterDirect(); }, false, {0.5f, 0.5f}, {30, 130},
         1, 1, false, false},
    };
    for (const Case& c : cases) {
        // A new scene for every row keeps the parent, scale and tweens of one placement out of the
        // next.
        CatTestScene t;
        engine::GameObject& shopButton = t.scene.createObject("ShopButton", t.canvasObject);
        // Starting from stop means that a happy cat can only have been made so by the placement.
        t.cat->setState(STATES::stop);
        c.place(*t.cat, shopButton);
        t.runFor(0.5);
        const engine::Transform& h = t.holder().transform();
        EXPECT_EQ(t.holder().parent(), c.underShopButton ? &shopButton : t.canvasObject) << c.name;
        EXPECT_EQ(h.anchorMin, c.anchor) << c.name;
        EXPECT_EQ(h.anchorMax, c.anchor) << c.name;
        // Positions and scales are the end values of tweens, hence the tolerance. The name is
        // added to every check because all rows fail on the same lines.
        EXPECT_NEAR(h.anchoredPosition().x, c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(h.anchoredPosition().y, c.position.y, 1e-3) << c.name;
        EXPECT_NEAR(h.localScale.x, c.scale, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(t.cat->targetScale, c.targetScale) << c.name;
        EXPECT_EQ(t.cat->boxAndBodyGroup->activeSelf(), c.boxAndBody) << c.name;
        if (c.happy)
            EXPECT_EQ(t.cat->currentState, STATES::happy) << c.name;
        else
            EXPECT_NE(t.cat->currentState, STATES::happy) << c.name;
    }
}

TEST(CatAvatarPlacement, TheLaunchPlacementEndsInTheIntroState) {
    CatTestScene t;
    // No time runs before the check, so the state has to be set within the call itself.
    t.cat->MoveToCenterLaunch();
    EXPECT_EQ(t.cat->currentState, STATES::intro);
}

TEST(CatAvatarPlacement, BesideTheBoardTheCatTakesTheBoardsScaleWithoutBoxAndBody) {
    CatTestScene t;
    t.showCat();
    engine::GameObject& place = t.scene.createObject("catBaground", t.canvasObject);
    // The level supplies the parent and the cell width, the screens supply the position. A cell
    // width of 160 must give a scale of 0.5, and the viewport point (0.4, 0.6) becomes the
    // anchored position.
    t.level.place = &place;
    t.level.cellWidth = 160;
    t.screens.viewport = {0.4f, 0.6f};
    t.cat->MoveToLeftTopCornerGame(0, 0, 0, true);
    t.runFor(0.5);
    EXPECT_EQ(t.holder().parent(), &place);
    EXPECT_EQ(t.holder().transform().anchorMin, (Vec2{0.5f, 0.5f}));
    EXPECT_NEAR(t.holder().transform().anchoredPosition().x, 0.4f, 1e-4);
    EXPECT_NEAR(t.holder().transform().anchoredPosition().y, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(t.cat->targetScale, 0.5f);
    EXPECT_NEAR(t.holder().transform().localScale.x, 0.5f, 1e-4);
    EXPECT_FALSE(t.cat->boxAndBodyGroup->activeSelf());
}

TEST(CatAvatarPlacement, DisplayedFollowsTheAvatarsOwnScale) {
    CatTestScene t;
    EXPECT_EQ(t.holder().transform().localScale.x, 0) << "the cat starts out of view";
    EXPECT_TRUE(t.cat->IsDisplayed());  // only its own scale counts
    t.cat->transform().localScale.x = 0;
    EXPECT_FALSE(t.cat->IsDisplayed());
}

TEST(CatAvatarPlacement, BoxAndBodyShowWithTheirShadow) {
    CatTestScene t;
    t.cat->DisplayBoxAndBody(true);
    EXPECT_TRUE(t.cat->boxAndBodyGroup->activeSelf());
    EXPECT_TRUE(t.cat->body->gameObject().activeSelf());
    EXPECT_TRUE(t.cat->shadow->gameObject().activeSelf());
    t.cat->DisplayBoxAndBody(false);
    EXPECT_FALSE(t.cat->boxAndBodyGroup->activeSelf());
    EXPECT_FALSE(t.cat->shadow->gameObject().activeSelf());
}

TEST(CatAvatarPlacement, TheDummyHeadHidesTheFaceAndStops) {
    CatTestScene t;
    t.cat->displayDummyHead(true);
    // These six parts make up the face. The head itself must stay, or there would be no dummy to
    // show.
    for (auto* part : {t.cat->earL.get(), t.cat->earR.get(), t.cat->eyeL.get(), t.cat->eyeR.get(), t.cat->nose.get(),
                       t.cat->mouth.get()})
        EXPECT_FALSE(part->gameObject().activeSelf()) << part->gameObject().name();
    EXPECT_TRUE(t.cat->cat->gameObject().activeSelf());
    EXPECT_EQ(t.cat->currentState, STATES::stop);
    t.cat->displayDummyHead(false);
    EXPECT_TRUE(t.cat->nose->gameObject().activeSelf());
}

TEST(CatAvatarPlacement, AppearAndStopDirectShowsAtOnceAndIdlesLater) {
    CatTestScene t;
    t.cat->targetScale = 0.7f;
    // Happy is set first so that idle below is the work of the call and not a leftover.
    t.cat->setState(STATES::happy);
    t.cat->AppearAndStopDirect(true);
    EXPECT_FLOAT_EQ(t.holder().transform().localScale.x, 0.7f);
    EXPECT_EQ(t.cat->currentState, STATES::idle);
    // Besides being idle now, the cat has a delayed call to idle still pending, which a test that
    // runs time would see arrive.
    EXPECT_TRUE(t.cat->isInvoking("idle"));
    EXPECT_FALSE(t.cat->boxAndBodyGroup->activeSelf());
}

TEST(CatAvatarPlacement, DisablingTheCatKillsItsTweens) {
    CatTestScene t;
    // Speak is needed for the bubble's tween and Appear for the holder's and the avatar's, so that
    // all three have something to stop. The text stays up (-1), so no timer interferes.
    t.cat->Speak("Bonjour", -1);
    t.cat->Appear(0, false);
    t.holder().setActive(false);
    EXPECT_FALSE(t.cat->parentTransformTween.isActive());
    EXPECT_FALSE(t.cat->transformTween.isActive());
    EXPECT_FALSE(t.cat->bubbleTween.isActive());
}
