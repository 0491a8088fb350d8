// The week's story as a player lives it, through the real scene and a game
// server on loopback serving the week, its painting and the sample story:
// the title's story button wears the story cat and its mark, the chat types
// the story cat's speeches, each reply plays a story painting solved by
// strokes, and after the fourth the story's chest is given once, for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/ChatCell_Answer.h"
#include "cat/ChatCell_Talk.h"
#include "cat/ChestWon.h"
#include "board/Board.h"
#include "board/Game.h"
#include "cat/QuilmarStoryHandler.h"
#include "screens/ScreensManager.h"
#include "cat/SimpleStory.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "cat/StorySubObject_Reward.h"
#include "cat/simpleStoryButton.h"
#include "data/ChestSO.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "data/StoryMode.h"
#include "platform/audio/AudioSystem.h"
#include "screens/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TitleScreen.h"
#include "screens/UiSprites.h"
#include "data/ContentManager.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"

using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;

namespace {

constexpr int WEEK = 1;  // the sample content's week

// One 5 x 5 level document as the server writes it.
std::string levelDocument(int tag) {
    // The second colour's number is tag % 24, from 0 to 23, so it never meets the first colour's
    // 24. Tags 0 to 8 give nine different documents.
    std::string text = R"(<?xml version="1.0"?><level><backgroundColor r="1" g="1" b="1"/>)";
    text += R"(<colors r="0" g="0" b="0">24</colors>)";
    text += R"(<colors r="1" g="0" b="0">)" + std::to_string(tag % 24) + "</colors>";
    // Five empty line and column pairs make the 5 x 5 size.
    for (int i = 0; i < 5; ++i) text += "<line/><column/>";
    return text + "</level>";
}

// The sample content (which holds the sample story) with the week's painting.
void serveTheWeek(const std::filesystem::path& folder) {
    // Works on a copy, so the week added below never reaches the shared sample content.
    std::filesystem::copy(TestGameServer::sampleContent(), folder, std::filesystem::copy_options::recursive);
    // What looks like a script is a folder here, and the week's answer is a file in it named after
    // the number, "1".
    std::filesystem::create_directories(folder / "quilmar/get_week_painting.php");
    std::string week = "levels:";
    // The nine documents follow each other with no separator after the opening "levels:".
    for (int i = 0; i < 9; ++i) week += levelDocument(i);
    std::ofstream(folder / "quilmar/get_week_painting.php" / std::to_string(WEEK)) << week;
}

// Has to be declared before the games of a test: the switch is then set before they are built and
// put back after they are gone.
struct ShownStories {
    ShownStories() { StoryMode::setHiddenForTests(false); }
    ~ShownStories() { StoryMode::setHiddenForTests(true); }
};

// Saves a player at the MAGIC_BRUSH tutorial state, from which the test's own games then start.
// This first game ends with the function, so the folder is free for the next one.
void makePlayer(const std::filesystem::path& root) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    ASSERT_TRUE(first.game->saves->Save());
}

SimpleStory& story(TestGame& t) { return *t.game->screens->quilmarStoryHandler->simplerStory; }
engine::GameObject& storyButton(TestGame& t) { return *t.game->title->StoryButtonGo; }
simpleStoryButton& dressed(TestGame& t) { return *storyButton(t).getComponent<simpleStoryButton>(); }

engine::Button* replyButton(TestGame& t) { return story(t).replyButton->getComponent<engine::Button>(); }

engine::Button* rewardTap(TestGame& t) {
    // The part that takes the tap is a child of the reward button. Null is returned if that child
    // is not there, so a caller can tell it from a tap that did nothing.
    engine::GameObject* tapped = story(t).rewardButton->find("ButtonObject");
    return tapped ? tapped->getComponent<engine::Button>() : nullptr;
}

int answers(TestGame& t) {
    int count = 0;
    // Cells already destroyed may still be listed among the children, so they are skipped before
    // their components are read.
    for (engine::GameObject* child : story(t).ChatBackground->children())
        if (!child->destroyed() && child->getComponent<ChatCell_Answer>()) ++count;
    return count;
}

// The answer cells that show their solved painting.
int solvedAnswers(TestGame& t) {
    int count = 0;
    for (engine::GameObject* child : story(t).ChatBackground->children()) {
        // Each step gives null if the one before it did, so a cell without an answer or a painting
        // button is simply not counted. isDone alone is not enough: the revealed painting must
        // also be on screen.
        const ChatCell_Answer* answer = child->destroyed() ? nullptr : child->getComponent<ChatCell_Answer>();
        const StorySubObject_PaintingWithValidation* button = answer ? answer->StoryStepPaintingButton.get() : nullptr;
        if (button && button->isDone && button->RevealPaintingImage && t.shown(&button->RevealPaintingImage->gameObject())) ++count;
    }
    return count;
}

// Each speech bubble typed rings the notification sound.
int notifications(TestGame& t) {
    // Counts from the start of the game, so callers take the difference of two readings. Without a
    // recorder or a clip both readings are -1 and the difference is 0, which fails the expected 4
    // or 2.
    const auto* recorder = t.scene.system<engine::AudioSystem>().headless();
    const auto& clip = t.game->sound->soundElements[SoundManager::NOTIF].audioClip;
    if (!recorder || !clip) return -1;
    const auto played = recorder->played();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const engine::AudioEvent& e) { return e.clip == clip->name(); }));
}

// From the title into the chat, until the story cat has typed its speech.
::testing::AssertionResult openChatAndWaitForReply(TestGame& t) {
    // Presses nothing: the chat must be opening already, by the title's button or by the return
    // from a level. The reply button shows once the speech is typed, hence the long limit.
    return runUntilWithin(t.scene, [&] { return t.shown(story(t).replyButton.get()); }, std::chrono::seconds(60))
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "the reply button never showed";
}

// The game server of the week on loopback.
struct WeekServer {
    TempFolder content;
    std::unique_ptr<TestGameServer> server;
    WeekServer() {
        // The content is in place before the server starts, and being declared first it also
        // outlives the server.
        serveTheWeek(content.path());
        TestGameServer::Options options;
        options.content = content.path();
        server = std::make_unique<TestGameServer>(options);
    }
    // Gives the address alone, so the WeekServer must live as long as the games that use it.
    GameServer game() const { return GameServer(server->url()); }
};

TEST(StoryScenario, AStoryLevelLeftFromThePauseMarksNothingAndReopensTheChat) {
    ShownStories shown;
    WeekServer server;
    TempFolder folder;
    makePlayer(folder.path());
    // The server is given at construction, so the launch to the title already finds the week on
    // it.
    TestGame t(folder.path(), {1080, 1920}, server.game());
    ASSERT_TRUE(t.launchToTitle());
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(&storyButton(t)); }, std::chrono::seconds(30)));
    ASSERT_TRUE(t.click(storyButton(t).getComponent<engine::Button>()));
    ASSERT_TRUE(openChatAndWaitForReply(t));
    ASSERT_TRUE(t.click(replyButton(t)));
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.levelShown(); }, std::chrono::seconds(5)));
    t.runFor(1);
    t.putAwayCatTexts();
    // One stroke, so that the level is left while in progress and not untouched.
    ASSERT_TRUE(t.selectColor(1));
    t.stroke(1, 0, 1, 1);
    ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
    ASSERT_TRUE(t.click(t.game->widgets.pauseQuit));
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(t.game->screens->storyMenu.get()); }, std::chrono::seconds(5)));
    EXPECT_FALSE(t.levelShown());
    EXPECT_EQ(story(t).donePaintings(), 0);
    // Read from storage, while the line above asks the story in memory; neither may count the left
    // level.
    EXPECT_EQ(t.game->saves->GetStorydata("story1")->levelsDone, std::vector<bool>(4, false));
    // The chat offers the same painting again.
    ASSERT_TRUE(openChatAndWaitForReply(t));
    // No painting was solved, so the reopened chat holds no answer from the player.
    EXPECT_EQ(answers(t), 0);
    ASSERT_TRUE(t.click(replyButton(t)));
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.levelShown(); }, std::chrono::seconds(5)));
    // The first painting again: leaving it did not move the story on.
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 1);
}

TEST(StoryScenario, TheWeeksStoryIsPlayedToItsRewardAndStaysTaken) {
    ShownStories shown;
    WeekServer server;
    TempFolder folder;
    makePlayer(folder.path());
    const int storyChests = [&] {
        // The probe game lives only inside the lambda, so it is closed before the playing game
        // opens the same folder.
        TestGame probe(folder.path());
        return probe.profile().chestOwned[ChestSO::STORY_CHEST];
    }();

    {
        // The block ends this game before the second one starts, so the checks at the end see what
        // was saved and nothing kept in memory.
        TestGame t(folder.path(), {1080, 1920}, server.game());
        ASSERT_TRUE(t.launchToTitle());
        // The week is checked, its painting downloaded, then the week's story.
        ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(&storyButton(t)); }, std::chrono::seconds(30)));
        EXPECT_EQ(t.settings().simpleStoryNumber, WEEK);
        EXPECT_TRUE(t.game->saves->storage().isFile("StoryDataFolder/story1"));
        ASSERT_TRUE(story(t).currentStoryDataCat);
        EXPECT_EQ(story(t).currentStoryDataCat->CatCharacterName, "Mimosa");
        ASSERT_TRUE(dressed(t).catAvatarButton);
        const CustomisationSO::CommonItemClass* beret = t.game->content->customisationSO.getItem("hat_beret");
        ASSERT_NE(beret, nullptr);
        EXPECT_EQ(dressed(t).catAvatarButton->hat->sprite, UiSprites::of(t.scene).get(beret->sprite));  // Mimosa's hat
        EXPECT_TRUE(t.shown(dressed(t).exclamationPoint.get()));

        // Four story paintings, each a reply, a level solved by strokes and the win popup's Ok.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("story painting " + std::to_string(k));
            // Read before the chat types anything, or bubbles of this round would be missing from
            // the difference.
            const int rung = notifications(t);
            // Only the first round opens the chat from the title. After each win the popup's Ok
            // leads back to the chat, which goes on by itself.
            if (k == 0) ASSERT_TRUE(t.click(storyButton(t).getComponent<engine::Button>()));
            ASSERT_TRUE(openChatAndWaitForReply(t));
            // Greeting and inquiry in four bubbles, then two per speech.
            EXPECT_EQ(notifications(t) - rung, k == 0 ? 4 : 2);
            // Round k begins with k paintings solved, each shown revealed in its own answer.
            EXPECT_EQ(solvedAnswers(t), k);
            ASSERT_TRUE(t.click(replyButton(t)));
            ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.levelShown(); }, std::chrono::seconds(5)));
            EXPECT_TRUE(t.game->game->IsStory);
            // The sample story plays paintings 1 to 4 in order, so round 0 has id 1 and round 3
            // has id 4.
            EXPECT_EQ(t.game->screens->currentPaintingStruct.id, k + 1);
            t.runFor(1);
            t.putAwayCatTexts();
            t.solveLevel();
            ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.popupShown(); }, std::chrono::seconds(5)));
            ASSERT_TRUE(t.click(t.game->widgets.popupOk));
            ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(t.game->screens->storyMenu.get()); }, std::chrono::seconds(5)));
            // Checked before the count, so that a story without a record fails here with a clear
            // cause.
            ASSERT_TRUE(story(t).SimpleStorySave);
            EXPECT_EQ(story(t).donePaintings(), k + 1);
        }
        // The outro at once, then the labelled reward.
        ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(story(t).rewardButton.get()); }, std::chrono::seconds(10)));
        // The last win has its answer too, and with no painting left the reply button gives way to
        // the reward.
        EXPECT_EQ(solvedAnswers(t), 4);
        EXPECT_FALSE(t.shown(story(t).replyButton.get()));
        const engine::Label* label = story(t).rewardButton->children().front()->getComponent<engine::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "------Mimosa sent you a gift ------");
        // The tap goes to the child button and not to the frame around it, which also carries the
        // label.
        ASSERT_TRUE(t.click(rewardTap(t)));
        t.runFor(1);
        // The chest count, the popup and the hidden button are checked together: owned, shown to
        // the player, and no longer on offer.
        EXPECT_EQ(t.profile().chestOwned[ChestSO::STORY_CHEST], storyChests + 1);
        EXPECT_TRUE(t.shown(&t.game->popups->chestWon->gameObject()));
        EXPECT_FALSE(t.shown(story(t).rewardButton.get()));
    }

    // Started again from the same folder: the reward stays taken.
    TestGame t(folder.path(), {1080, 1920}, server.game());
    ASSERT_TRUE(t.launchToTitle());
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.shown(&storyButton(t)); }, std::chrono::seconds(30)));
    t.runFor(1);
    // The mark was on the button before the story was played; with the reward taken it must stay
    // away even after a restart.
    EXPECT_FALSE(t.shown(dressed(t).exclamationPoint.get()));
    const std::optional<SimpleStoryDataSave> record = t.game->saves->GetStorydata("story1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelsDone, std::vector<bool>(4, true));
    EXPECT_TRUE(record->gotReward);
    EXPECT_TRUE(t.profile().gotStoryReward);
    // Still one more than the probe counted, so starting again granted no second chest.
    EXPECT_EQ(t.profile().chestOwned[ChestSO::STORY_CHEST], storyChests + 1);
    ASSERT_TRUE(t.click(storyButton(t).getComponent<engine::Button>()));
    // Leaves the reopened chat time to bring up a reward wrongly offered again, before its absence
    // is checked.
    t.runFor(3);
    EXPECT_TRUE(t.shown(t.game->screens->storyMenu.get()));
    EXPECT_FALSE(t.shown(story(t).rewardButton.get()));
}

}  // namespace
