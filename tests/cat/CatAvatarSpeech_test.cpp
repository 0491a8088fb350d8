/*
 * Makes the cat speak and follows its bubble: the text shown, how long it stays, the pop-in, and
 * what hiding it sets off. Speak changes the state and opens the bubble, and hideBubble closes it
 * and runs the follow-ups: resuming the level, the old player's chest, the next tutorial text. The
 * fakes in CatTestScene record pauses, saves and chests, so whole lists can be compared and an
 * extra call shows up too.
 */
#include <gtest/gtest.h>

#include "CatTestScene.h"
#include "platform/core/Log.h"

using STATES = CatAvatar::STATES;

TEST(CatAvatarSpeech, TheBubbleShowsTheTextInThePlayersLanguageForTheGivenTime) {
    CatTestScene t;
    t.showCat();
    t.cat->Speak(t.data.context.text("hello"), 2);
    EXPECT_EQ(t.cat->currentState, STATES::speakShort);
    EXPECT_TRUE(t.bubbleShown());
    EXPECT_EQ(t.bubbleText(), "Bonjour");
    EXPECT_EQ(t.bubble().realTxt->text, "Bonjour");
    // 1.9 and then 2.1 seconds bracket the 2 seconds asked for, with a margin for the frame steps.
    t.runFor(1.9);
    EXPECT_TRUE(t.bubbleShown());
    t.runFor(0.2);
    EXPECT_FALSE(t.bubbleShown());
}

TEST(CatAvatarSpeech, ASecondSpeechReplacesTheFirstAndItsTimer) {
    CatTestScene t;
    t.showCat();
    t.cat->Speak("Bonjour", 1);
    t.runFor(0.5);
    // Said at 0.5 for 3 seconds, this ends at 3.5. The check at 1.5 is past the first text's end
    // at 1, so an old timer left running would have hidden the bubble; at 3.6 it must be gone.
    t.cat->Speak("Au revoir", 3);
    EXPECT_EQ(t.bubbleText(), "Au revoir");
    t.runFor(1.0);  // past the first one's time
    EXPECT_TRUE(t.bubbleShown());
    EXPECT_EQ(t.bubbleText(), "Au revoir");
    t.runFor(2.1);
    EXPECT_FALSE(t.bubbleShown());

    // A text that stays is replaced as well, and the new one's time counts.
    t.cat->Speak("Bonjour", -1);
    // A time of -1 sets no end: the bubble stays until it is replaced or hidden.
    t.runFor(30);
    EXPECT_TRUE(t.bubbleShown());
    t.cat->Speak("Au revoir", 1);
    t.runFor(1.1);
    EXPECT_FALSE(t.bubbleShown());
}

TEST(CatAvatarSpeech, TheBubblePopsInOnlyWhenItWasHidden) {
    CatTestScene t;
    t.showCat();
    engine::Transform& bubble = t.bubble().transform();
    t.cat->Speak("Bonjour", -1);
    EXPECT_EQ(bubble.localScale.x, 0);
    t.runFor(0.15);
    EXPECT_GT(bubble.localScale.x, 0);
    t.runFor(0.2);
    EXPECT_FLOAT_EQ(bubble.localScale.x, 1);
    EXPECT_FLOAT_EQ(bubble.localScale.y, 1);
    // A new pop would start from scale 0 again, so reading 1 with no time run proves there was
    // none.
    t.cat->Speak("Au revoir", -1);  // already up: no new pop
    EXPECT_FLOAT_EQ(bubble.localScale.x, 1);
}

TEST(CatAvatarSpeech, AHiddenCatSaysNothingAndAnEmptyTextOnlyChangesTheState) {
    CatTestScene t;
    t.cat->setState(STATES::sleep);
    // It is the avatar's own scale that makes it count as hidden; the holder's would not do. The
    // state stays asleep because Speak gives up before changing it.
    t.cat->transform().localScale.x = 0;
    t.cat->Speak("Bonjour", 2);
    EXPECT_EQ(t.cat->currentState, STATES::sleep);
    EXPECT_FALSE(t.bubbleShown());

    t.cat->transform().localScale.x = 1;
    t.cat->Speak("", 2);
    EXPECT_EQ(t.cat->currentState, STATES::speakShort);
    EXPECT_FALSE(t.bubbleShown());
}

TEST(CatAvatarSpeech, ErrorsAreSpokenInRed) {
    CatTestScene t;
    t.showCat();
    t.cat->SpeakError("wrong password", 2);
    // The colour is a tag inside the text, so code that needs the bare words has to use plainText.
    EXPECT_EQ(t.bubbleText(), "<color=#FF5656>wrong password</color>");
    EXPECT_EQ(t.bubble().txt->plainText(), "wrong password");
    t.runFor(2.1);
    EXPECT_FALSE(t.bubbleShown());
}

TEST(CatAvatarSpeech, ATutorialPausesTheLevelUntilItsBubbleGoes) {
    CatTestScene t;
    engine::GameObject& place = t.scene.createObject("catBaground", t.canvasObject);
    t.level.place = &place;
    t.level.shown = true;

    // Without a delay the tutorial opens at once, pauses the level and has no time limit. The cat
    // also leaves the board for the bottom corner of the canvas.
    t.cat->DisplayTuto("tap a cell");
    EXPECT_EQ(t.level.pauses, std::vector<bool>{true});
    t.runFor(60);
    EXPECT_TRUE(t.bubbleShown());
    EXPECT_EQ(t.holder().parent(), t.canvasObject);
    EXPECT_EQ(t.holder().transform().anchoredPosition(), (engine::Vec2{130, 280}));

    t.cat->hideBubble();
    EXPECT_EQ(t.level.pauses, (std::vector<bool>{true, false}));
    t.runFor(0.5);
    EXPECT_EQ(t.holder().parent(), &place);  // back beside the board
}

TEST(CatAvatarSpeech, TheBubbleLeavesTheLevelPausedUnderAPopupTheOptionsOrTheStory) {
    // Each round has one reason not to resume: 0 a popup, 1 the quick options, 2 the story, 3 no
    // level on screen. The list must stay at the single pause, with no false after it.
    for (int covered = 0; covered < 4; ++covered) {
        CatTestScene t;
        t.level.shown = covered != 3;
        t.screens.popup = covered == 0;
        t.screens.quickOptions = covered == 1;
        t.screens.story = covered == 2;
        t.cat->DisplayTuto("tap a cell");
        t.cat->hideBubble();
        EXPECT_EQ(t.level.pauses, std::vector<bool>{true}) << covered;
    }
}

TEST(CatAvatarSpeech, TheRoutineTutorialWaitsItsDelay) {
    CatTestScene t;
    // The form with a delay returns a routine, which is handed to startRoutine to be run.
    t.cat->startRoutine(t.cat->DisplayTuto("welcome", 1));
    t.runFor(0.9);
    EXPECT_FALSE(t.bubbleShown());
    t.runFor(0.2);
    EXPECT_TRUE(t.bubbleShown());
    EXPECT_EQ(t.bubbleText(), "welcome");
}

TEST(CatAvatarSpeech, HidingTheBubbleGivesTheOldPlayersChestOnce) {
    CatTestScene t;
    t.showCat();
    t.profile->oldPlayer = true;
    const int chests = t.profile->chestOwned[1];
    t.cat->Speak("welcome back", -1);
    // Hiding gives the chest, clears oldPlayer and saves once. The cleared flag is what keeps the
    // later hide, after a new text, from giving a second one.
    t.cat->hideBubble();
    EXPECT_EQ(t.profile->chestOwned[1], chests + 1);
    EXPECT_FALSE(t.profile->oldPlayer);
    EXPECT_EQ(t.data.chestsShown, (std::vector<RecordingDataContext::Chest>{{1, "tuto_old_player_2", 1}}));
    EXPECT_EQ(t.data.saves, 1);

    t.cat->hideBubble();  // already hidden: nothing
    t.cat->Speak("again", -1);
    t.cat->hideBubble();
    EXPECT_EQ(t.profile->chestOwned[1], chests + 1);
}

TEST(CatAvatarSpeech, HidingTheBubbleAtTheSecondTutorialStepShowsTheNextText) {
    CatTestScene t;
    t.texts["tuto2"] = "Each number counts one colour";
    t.showCat();
    t.profile->tutoState = Constants_quilmar::COLOR_NUMBER;
    t.cat->Speak("first tip", -1);
    // Hiding moves the step from COLOR_NUMBER to GROUP and opens the next text itself, so the
    // bubble is up again right after the call and the level is paused.
    t.cat->hideBubble();
    EXPECT_EQ(t.profile->tutoState, Constants_quilmar::GROUP);
    EXPECT_TRUE(t.bubbleShown());
    EXPECT_EQ(t.bubbleText(), "Each number counts one colour");
    EXPECT_EQ(t.level.pauses, std::vector<bool>{true});
}

TEST(CatAvatarSpeech, RedressingSwitchesTheBubbleOffWithoutItsFollowUps) {
    CatTestScene t;
    t.showCat();
    t.profile->oldPlayer = true;
    t.cat->Speak("look at me", -1);
    // Redressing closes the bubble without the follow-ups of hideBubble. The flag survives, so the
    // chest is not lost and is still due.
    t.cat->SetDefaultPlayerCat(false);
    EXPECT_FALSE(t.bubbleShown());
    EXPECT_TRUE(t.profile->oldPlayer);
    EXPECT_TRUE(t.data.chestsShown.empty());
}

TEST(CatAvatarSpeech, ACopyWithoutBubbleStillChangesState) {
    CatTestScene t;
    SpawnableBehaviour& owner = t.scene.createObject("Tile", t.canvasObject).addComponent<SpawnableBehaviour>();
    CatAvatar* copy = t.cat->SpawnCopy(owner);
    ASSERT_NE(copy, nullptr);
    t.runFor(0.05);
    // A copy has no bubble, so speaking and hiding must both get by without one while the state
    // still changes.
    copy->Speak("meow", 2);
    EXPECT_EQ(copy->currentState, STATES::speakShort);
    copy->hideBubble();
    copy->BeHappyOnce();
    EXPECT_EQ(copy->currentState, STATES::happy);
}
