// The shared popup panel and the dialogs of level play, in the game's scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Board.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "cat/CatAvatar.h"
#include "cat/ChestWon.h"
#include "data/ContentManager.h"
#include "platform/texture/Sprite.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "screens/LevelSelection.h"
#include "screens/MultiLangText.h"
#include "screens/Painting.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"
#include "support/RecordingLauncher.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

// A missing button counts as hidden. Only the button's own flag is read, so it can be true while
// the panel around it is closed.
bool buttonShown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

// The count covers all triggers fired so far, so tests take it before an action and compare
// afterwards. Without a cat or its animator it is 0.
int triggerCount(const std::string& name) {
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat || !cat->animator) return 0;
    const auto fired = cat->animator->firedTriggers();
    return static_cast<int>(std::count(fired.begin(), fired.end(), name));
}

// A returning player's game, on the title screen.
struct OnTitle {
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    OnTitle() {
        {
            // This game lives only long enough to write a save past the tutorial; it is gone
            // before the second one loads that save from the same folder.
            TestGame first(folder.path());
            first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
            first.game->saves->Save();
        }
        game = std::make_unique<TestGame>(folder.path());
        EXPECT_TRUE(game->launchToTitle());
        game->runFor(1);
    }
    TestGame& operator*() { return *game; }
    TestGame* operator->() { return game.get(); }
};

// A failed ASSERT here returns from this helper only. The calling test is marked as failed but
// goes on.
void intoFirstLevel(TestGame& t) {
    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    const auto& wall = t.game->levelSelection->listOfPainting;
    ASSERT_FALSE(wall.empty());
    // The tiles are children of the first painting's grid, and the first child is its first level.
    engine::GameObject& tiles = wall.front()->thumbnailImage->gridLayoutGroup->gameObject();
    ASSERT_TRUE(t.click(tiles.children().front()->getComponent<engine::Button>()));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
}

}  // namespace

TEST(PopupManager, ADialogOverAnotherReplacesItsPartsAndKeepsTheCatsWords) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    popups.displayPopupInfoNotif("first words");
    ASSERT_TRUE(g->popupShown());
    EXPECT_EQ(g->catWords(), "first words");
    EXPECT_TRUE(buttonShown(g->game->widgets.popupOk));
    // Opened without closing the first dialog. The panel's parts change to the chest's, but the
    // cat goes on with the words it already speaks.
    popups.displayChestScreen(2, "second words", 3);
    EXPECT_EQ(g->catWords(), "first words");
    EXPECT_TRUE(g->shown(popups.popupInfo->chestWonUI.get()));
    ChestWon& chest = *popups.chestWon;
    EXPECT_TRUE(chest.QtyText->gameObject().activeSelf());
    // The last argument is the number of chests, 3 giving "x3"; the first picks the picture, 2
    // being the gold one.
    EXPECT_EQ(chest.QtyText->text, "x3");
    ASSERT_TRUE(chest.chestImage->sprite);
    EXPECT_EQ(chest.chestImage->sprite->name(), "Chests/gold_closed");
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    EXPECT_FALSE(g->popupShown()) << "the chest dialog's Ok closes through the scene's binding";
}

TEST(PopupManager, AChestDialogAfterARewardShowsTheChestPictureAgain) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    ChestWon& chest = *popups.chestWon;
    const CustomisationSO::CommonItemClass* hat = nullptr;
    // Runs through the whole list without stopping, so the last locked hat is used. It must be
    // locked, or the unlock checked below would prove nothing.
    for (const auto& item : g->game->content->customisationSO.listOfHats)
        if (!g->profile().IsTheItemUnlocked(&item)) hat = &item;
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(popups.displayRewardScreen(*hat, "a reward"));
    // The reward takes the chest picture's place in the same ChestWon object, so the next chest
    // dialog has to put the picture back itself.
    EXPECT_FALSE(chest.isChestImageShown());
    EXPECT_TRUE(chest.reward->gameObject().activeSelf());
    EXPECT_TRUE(g->profile().IsTheItemUnlocked(hat));
    popups.closePopup();
    popups.displayChestScreen(0, "a chest", 1);
    EXPECT_TRUE(chest.isChestImageShown());
    EXPECT_FALSE(chest.reward->gameObject().activeSelf());
    EXPECT_FALSE(chest.QtyText->gameObject().activeSelf()) << "no count for one chest";
}

TEST(PopupManager, TheMadnessWinPopupShowsItsButtonsByCase) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    PlayerInfo& player = g->profile();
    player.isRandomPro = true;
    player.randomTurn = 1;
    // Zero time on turn 1 is the case that makes the cat unhappy. The trigger must fire exactly
    // once, hence the comparison with the count taken before.
    g->game->game->timeFromStartValue = 0;
    const int badBefore = triggerCount("badOnce");
    popups.displayWinPopup(true);
    EXPECT_EQ(g->catWords(), "") << "no text in a madness run";
    EXPECT_EQ(triggerCount("badOnce"), badBefore + 1) << "no time left on an early turn: an unhappy cat";
    EXPECT_FALSE(buttonShown(g->game->widgets.popupOk));
    EXPECT_TRUE(buttonShown(g->game->widgets.popupNext));
    popups.closePopup();

    // A training run offers both buttons, while the plain run above offered only Next.
    player.isRandomProTraining = true;
    g->game->game->timeFromStartValue = 12;
    popups.displayWinPopup(true);
    EXPECT_TRUE(buttonShown(g->game->widgets.popupOk));
    EXPECT_TRUE(buttonShown(g->game->widgets.popupNext));
    popups.closePopup();

    // The training flag is still set here, so this also shows that outside a madness run it does
    // not bring the Next button back.
    player.isRandomPro = false;
    popups.displayWinPopup(false);
    EXPECT_TRUE(buttonShown(g->game->widgets.popupOk));
    EXPECT_FALSE(buttonShown(g->game->widgets.popupNext));
}

TEST(PopupManager, TheFishBoxGivesOneBigFishOrFiveLittleOnesAndShowsThatPicture) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    // The gift can differ from round to round, so the test reads which picture is shown and works
    // out the stock from that. With 2 little fish owned, a round showing the little ones must
    // leave 7 and the big count unchanged. Stocks are read anew each round because gifts add up.
    for (int round = 0; round < 6; ++round) {
        const int big = g->profile().getFoodQty(1), little = g->profile().getFoodQty(0);
        popups.displaySardineChest();
        g->frames(1);
        ASSERT_TRUE(g->popupShown());
        const bool bigShown = g->shown(popups.bigFish.get());
        EXPECT_NE(bigShown, g->shown(popups.littleFish.get())) << "exactly one picture";
        EXPECT_EQ(g->profile().getFoodQty(1), big + (bigShown ? 1 : 0));
        EXPECT_EQ(g->profile().getFoodQty(0), little + (bigShown ? 0 : 5));
        ASSERT_TRUE(g->click(g->game->widgets.popupOk));
        EXPECT_FALSE(g->popupShown());
    }
}

TEST(PopupManager, ClosingWithoutTheCatOverALevelDoesNotResumeIt) {
    OnTitle g;
    intoFirstLevel(*g);
    ASSERT_TRUE(g->click(g->game->widgets.pauseButton));
    ASSERT_TRUE(g->game->game->pause);
    // Closes the panel only: the level keeps its pause flag, so the caller has to resume play. The
    // half second gives a late resume time to show itself.
    g->game->popups->closePopupWithoutShowingCat();
    g->runFor(0.5);
    EXPECT_FALSE(g->popupShown());
    EXPECT_TRUE(g->game->game->pause);
}

TEST(PopupManager, AClassicPauseMakesRestartUsableAfterAMadnessPause) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    PlayerInfo& player = g->profile();
    engine::Button& restart = *g->game->widgets.pauseRestart;
    player.isRandomPro = true;
    // Turn 4 is the first on which Restart is refused. The same button serves the classic pause,
    // so the refusal would stick if displayPause did not set interactable both ways.
    player.randomTurn = 4;
    popups.displayPause();
    EXPECT_FALSE(restart.interactable) << "no new run from turn 4 on";
    EXPECT_EQ(popups.popupInfo->restartText->text, g->context.text("start_new_game"));
    popups.closePopup();
    player.isRandomPro = false;
    popups.displayPause();
    EXPECT_TRUE(restart.interactable);
    EXPECT_EQ(popups.popupInfo->quitText->text, g->context.text("pause_quit"));
}

TEST(PopupManager, RestartFromThePausePopupClearsTheBoardAndTheCatCheersAfterHalfASecond) {
    OnTitle g;
    intoFirstLevel(*g);
    ASSERT_TRUE(g->selectColor(1));
    // Puts something on the board first, so that the all-'9' check after the restart cannot pass
    // on a board that was never touched.
    g->stroke(0, 0, 0, 1);
    ASSERT_TRUE(g->click(g->game->widgets.pauseButton));
    const int happyBefore = triggerCount("happy");
    ASSERT_TRUE(g->click(g->game->widgets.pauseRestart));
    EXPECT_FALSE(g->popupShown());
    EXPECT_FALSE(g->game->game->pause);
    // npos means that no character other than '9' was found, so each slot is cleared.
    EXPECT_EQ(g->game->board->getSlotsInStrings().find_first_not_of('9'), std::string::npos);
    // Just past the half second the cheer waits; the trigger count is compared because earlier
    // cheers stay in it.
    g->runFor(0.6);
    EXPECT_GT(triggerCount("happy"), happyBefore);
}

TEST(PopupManager, ADialogReplacingThePauseDoesNotInheritItsBackAction) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    TopHeader& header = *g->game->screens->TopUI;
    popups.displayPause();
    // HideAll takes the pause away without closing it through closePopup, so its back action is
    // still set when the next dialog opens. That dialog must replace it, or Back would resume a
    // level that is not there.
    popups.popupInfo->HideAll();
    popups.displayLabelAndText("a title", "some words");
    ASSERT_TRUE(g->popupShown());
    g->back();
    EXPECT_FALSE(g->popupShown());
    EXPECT_TRUE(g->shown(header.menuUI.get())) << "the pause's resume would have put the level's header up";
    EXPECT_FALSE(g->shown(header.gameUI.get()));
}

TEST(PopupManager, ATapOnAPopupsLinkOpensItsAddressAndATapBesideItDoesNot) {
    OnTitle g;
    // Stands in for the system's opener and records each launch, so that no browser starts during
    // the test.
    zarnikel::testing::OpenerSeam opener;
    PopupManager& popups = *g->game->popups;
    popups.displayLabelAndTextWithLink("help", "Questions? Read ", "https://example.org/faq", "our answers");
    g->runFor(0.5);
    engine::Label& words = *popups.popupInfo->labelTextContent;
    // The link's area is measured from the laid-out text, so the layout has to be current before
    // it is read.
    engine::Canvas::forceUpdateCanvases(g->scene);
    const auto links = engine::textLinkAreas(words);
    ASSERT_EQ(links.size(), 1u);
    const engine::Rect link = links[0].area;
    EXPECT_TRUE(engine::Rect(words.transform().worldRect()).contains(link.center()));

    // 30 units left of the link's edge at the same height: still on the words before it. A label
    // that treated its whole surface as the link would fail here.
    clickAt(g->scene, {link.x - 30, link.center().y});
    EXPECT_TRUE(opener.recorder->launched.empty()) << "on \"Read\"";
    clickAt(g->scene, link.center());
    ASSERT_EQ(opener.recorder->launched.size(), 1u);
    // Each recorded launch is a list of words with the address last.
    EXPECT_EQ(opener.recorder->launched[0].back(), "https://example.org/faq");
    EXPECT_TRUE(g->popupShown()) << "the dialog stays for the player to close";
}

TEST(PopupManager, AKeyLabelShowsItsTextAndAnUnknownKeyStaysAsWritten) {
    OnTitle g;
    engine::GameObject& known = g->scene.createObject("Known", &g->game->title->gameObject());
    // The label starts with a key as its text, and MultiLangText swaps it for the translation
    // within the next frame. A key without a translation must stay readable as it is.
    known.addComponent<engine::Label>().text = "pause_title";
    known.addComponent<MultiLangText>();
    engine::GameObject& unknown = g->scene.createObject("Unknown", &g->game->title->gameObject());
    unknown.addComponent<engine::Label>().text = "no_such_key";
    unknown.addComponent<MultiLangText>();
    g->frames(1);
    EXPECT_EQ(known.getComponent<engine::Label>()->text, g->context.text("pause_title"));
    // Guards the check above, which would also pass if the lookup simply gave the key back.
    EXPECT_NE(g->context.text("pause_title"), "pause_title");
    EXPECT_EQ(unknown.getComponent<engine::Label>()->text, "no_such_key");
}

TEST(PopupManager, TheBackKeyOnTheHypothesisQuestionCancels) {
    OnTitle g;
    PopupManager& popups = *g->game->popups;
    std::vector<std::string> answers;
    // Both answers go into one list, so the final comparison checks their order and that each came
    // exactly once.
    popups.acceptHypothese = [&] { answers.push_back("accept"); };
    popups.cancelHypothese = [&] { answers.push_back("cancel"); };
    popups.displayPopupHypothese();
    ASSERT_TRUE(g->popupShown());
    // If this opened a second question, one Back would not be enough to close the panel or would
    // add an extra cancel to the answers.
    popups.displayPopupHypothese();  // guarded: a second question is not asked
    g->back();
    EXPECT_FALSE(g->popupShown());
    popups.displayPopupHypothese();
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "accept"}));
}

TEST(PopupManager, ErasingAPaintingAfterTheConfirmationIsSaved) {
    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        // Gives the first level a finished time of 42. That makes its tile zoom the painting
        // instead of starting the level, which is the way to the replay button.
        first.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].SetLevelTime(0, 42);
        first.game->saves->Save();
    }
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
        t.runFor(1);
        Painting* first = t.game->levelSelection->listOfPainting.front().get();
        engine::GameObject& tiles = first->thumbnailImage->gridLayoutGroup->gameObject();
        ASSERT_TRUE(t.click(tiles.children().front()->getComponent<engine::Button>()));
        t.runFor(0.5);
        EXPECT_FALSE(t.levelShown()) << "a finished tile zooms its painting";
        ASSERT_EQ(t.game->levelSelection->CurrentSelectedLevel(), first);
        ASSERT_TRUE(t.click(t.game->widgets.replayButton));
        ASSERT_TRUE(t.popupShown());
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        // -1 is the time of a level without a result, so the 42 is gone from the running profile.
        EXPECT_EQ(t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(0), -1);
        EXPECT_EQ(t.game->levelSelection->CurrentSelectedLevel(), first) << "the erased painting stays zoomed";
    }
    // A third game reads the folder afresh: the check above saw memory only, this one shows that
    // the erasure reached the save.
    TestGame later(folder.path());
    EXPECT_EQ(later.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(0), -1);
}
