// The story chat as a player meets it, through the real scene: the steps
// already played are there at once, the next speech is typed behind dots with
// a notification per bubble and the reply offered once it ends; the outro and
// the reward close a finished story; a talk left while typing starts again.
#include "StoryChatGame.h"

using story_chat::StoryChatGame;
using story_chat::elementsBefore;
using zarnikel::testing::TestGame;

TEST(StoryChatScenario, AFirstOpeningShowsTheDoneStepsAtOnceThenTypesTheNextOne) {
    for (int done : {0, 2}) {
        SCOPED_TRACE(std::to_string(done) + " done");
        StoryChatGame g(done);
        TestGame& t = g.t();
        g.open(false);
        t.frames(2);
        std::vector<std::string> expected = g.readingOfDoneSteps(done);
        expected.push_back("talk");
        EXPECT_EQ(g.reading(), expected);
        for (engine::GameObject* child : g.chat().children())
            if (auto* answer = child->getComponent<ChatCell_Answer>()) {
                EXPECT_TRUE(answer->StoryStepPaintingButton->isDone);
                EXPECT_TRUE(t.shown(&answer->StoryStepPaintingButton->RevealPaintingImage->gameObject())) << "the solved picture";
            }
        EXPECT_FALSE(t.shown(g.story->rewardButton.get()));
        EXPECT_FALSE(t.shown(g.story->replyButton.get()));
        EXPECT_FALSE(t.shown(&CatAvatar::Instance->gameObject())) << "the main cat leaves the story to its cat";
        EXPECT_FLOAT_EQ(g.chat().transform().sizeDelta.y,
                        std::max(elementsBefore(done) * 360.f + 400, std::floor(0.8f * t.scene.screen().height)));
        g.expectTyped(done);
    }
}

TEST(StoryChatScenario, AFinishedStoryEndsWithTheOutroAndTheRewardUntilItIsTaken) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "reward taken" : "reward not taken");
        StoryChatGame g(4, taken);
        TestGame& t = g.t();
        g.open(false);
        t.frames(2);
        std::vector<std::string> expected = g.readingOfDoneSteps(4);
        expected.insert(expected.end(), {"b:Thanks", "b:Bye"});
        if (!taken) expected.push_back("reward");
        EXPECT_EQ(g.reading(), expected);
        EXPECT_EQ(g.typingTalk(), nullptr);
        EXPECT_EQ(t.shown(g.story->rewardButton.get()), !taken);
        if (!taken)
            EXPECT_EQ(g.story->rewardButton->children().front()->getComponent<engine::Label>()->text,
                      "------Milo " + LanguageManager::getString("sent_gift") + " ------");
        EXPECT_FLOAT_EQ(g.chat().transform().sizeDelta.y, elementsBefore(4) * 360.f);
        t.runFor(4);
        EXPECT_FALSE(t.shown(g.story->replyButton.get())) << "nothing left to answer";
        EXPECT_EQ(g.notifications(), 0) << "nothing typed";
    }
}

// A popup closing over a built chat reopens it as it was: the untaken reward
// stays offered and the chat keeps the height of its real progress.
TEST(StoryChatScenario, ReopeningABuiltChatAfterAPopupKeepsTheRewardAndTheHeight) {
    for (int done : {2, 4}) {
        SCOPED_TRACE(std::to_string(done) + " done");
        StoryChatGame g(done);
        TestGame& t = g.t();
        g.open(false);
        if (done < 4) ASSERT_TRUE(t.scene.runUntil([&] { return t.shown(g.story->replyButton.get()); }, 20));
        const std::vector<std::string> built = g.reading();
        const float height = g.chat().transform().sizeDelta.y;
        g.open(true);
        t.frames(2);
        EXPECT_EQ(g.reading(), built);
        EXPECT_EQ(t.shown(g.story->rewardButton.get()), done == 4);
        EXPECT_FLOAT_EQ(g.chat().transform().sizeDelta.y, height);
        EXPECT_GT(height, std::floor(0.8f * t.scene.screen().height));
    }
}

TEST(StoryChatScenario, ATalkLeftWhileTypingIsTypedAgainFromItsStart) {
    StoryChatGame g(0);
    TestGame& t = g.t();
    g.open(false);
    ChatCell_Talk* talk = g.typingTalk();
    ASSERT_TRUE(talk);
    ASSERT_TRUE(t.scene.runUntil([&] { return g.reading().size() == 3; }, 10)) << "two bubbles typed";
    t.back();
    EXPECT_FALSE(t.shown(g.t().game->screens->storyMenu.get()));
    EXPECT_TRUE(t.shown(&CatAvatar::Instance->gameObject())) << "the main cat is back";
    EXPECT_TRUE(g.story->TalkAnimationStarted) << "the talk was cut";

    g.open(false);
    t.frames(2);
    EXPECT_EQ(g.reading(), (std::vector<std::string>{"talk"})) << "the chat starts again";
    g.expectTyped(0);
}

// A downloaded story may name a painting its database lacks: its answer
// shows the mystery face with its button off, and the chat goes on.
TEST(StoryChatScenario, AnAnswerWhosePaintingIsPastItsDatabaseIsTurnedOff) {
    StoryChatGame g(1);
    TestGame& t = g.t();
    g.story->currentStoryData.paintingIDs[0].paintingIDs = 999;
    g.open(false);
    t.frames(2);
    std::vector<std::string> expected = g.readingOfDoneSteps(1);
    expected[3] = "a:999";
    expected.push_back("talk");
    EXPECT_EQ(g.reading(), expected);
    auto* answer = g.chat().children()[3]->getComponent<ChatCell_Answer>();
    ASSERT_TRUE(answer);
    StorySubObject_PaintingWithValidation& button = *answer->StoryStepPaintingButton;
    EXPECT_FALSE(button.isDone);
    EXPECT_FALSE(button.gameObject().getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(t.shown(button.mysteryButton.get()));
    EXPECT_FALSE(t.shown(&button.RevealPaintingImage->gameObject()));
    g.expectTyped(1);
}
