/*
 * Boots a returning player's game with story 7 as the current story and a chosen number of its
 * paintings won, then lets tests open the story chat and read it back as short strings. The
 * constructor installs the texts, the story and its save record, and open() comes after it, since
 * the chat is built from that progress. reading() turns the chat's children into lines, which
 * expectTyped() compares step by step while it runs the scene forward. BUBBLES repeats the
 * constructor's text table in the form the chat shows it, so the two have to change together.
 */
#pragma once

// A returning player's game with the week's story current, for the story
// chat's scenarios and window shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/ChatCellTalk_sub.h"
#include "cat/ChatCell_Answer.h"
#include "cat/ChatCell_Talk.h"
#include "cat/SimpleStory.h"
#include "data/StoryMode.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/SaveManager.h"
#include "data/TextDataSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Label.h"
#include "screens/ScreensManager.h"
#include "screens/SoundManager.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace story_chat {

using zarnikel::testing::TestGame;

// The same text goes into all six language columns, so what the chat shows does not depend on the
// language in use.
inline LanguageStructClass row(const std::string& key, const std::string& text) { return {key, text, text, text, text, text, text}; }

// Bubbles per step: 3 (greeting and inquiry), 2, 2, 1, and 2 for the outro.
inline const std::vector<std::vector<std::string>> BUBBLES = {
    {"Hi!", "I'm Milo", "Help me?"}, {"A", "B"}, {"C", "D"}, {"E"}, {"Thanks", "Bye"}};
// Each step adds its bubbles and one answer: elementsBefore(2) is (3 + 1) + (2 + 1) = 7 and
// elementsBefore(4) is 12, the outro not counted. The index is unchecked, so n may not go past the
// five rows.
inline int elementsBefore(int n) {
    int count = 0;
    for (int k = 0; k < n; ++k) count += static_cast<int>(BUBBLES[static_cast<std::size_t>(k)].size()) + 1;
    return count;
}

// A returning player on the title screen with the week's story current and
// `done` of its paintings won (the record written as the story code does).
struct StoryChatGame {
    // Declared before the game, so it outlives the game that was started on its path.
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    // Owned by the game's scene; the pointer is dead once the game is reset.
    SimpleStory* story = nullptr;

    // Paintings are won from the first on, with done from 0 to 4: 2 marks levelsDone[0] and [1],
    // so the third speech is the next to be typed, and 4 leaves just the outro. gotReward matters
    // to the tests with done at 4, where it decides whether the reward is offered.
    explicit StoryChatGame(int done, bool gotReward = false) {
        // This switch is static and outlasts the object. It is set before the game starts, and the
        // destructor sets it back to true for the tests that follow.
        StoryMode::setHiddenForTests(false);
        game = zarnikel::testing::returningPlayerOnTitle(folder.path());
        TestGame& t = *game;
        auto texts = std::make_shared<TextDataSO>();
        // Stars separate bubbles and empty parts give none: "A**B" and "C*D*" both make two. The
        // greeting and the inquiry are separate keys that together form step 0.
        texts->listOfLanguageStruct = {row("Milo", "Milo"),
                                       row("Milo_hello", "Hi!*I'm Milo"),
                                       row("Milo_yarn_inquiry", "Help me?"),
                                       row("Milo_yarn_level_speech_1", "A**B"),
                                       row("Milo_yarn_level_speech_2", "C*D*"),
                                       row("Milo_yarn_level_speech_3", "E"),
                                       row("Milo_yarn_level_Outro", "Thanks*Bye")};
        t.settings().textStoryDataBaseSO = texts;
        t.settings().simpleStoryNumber = 7;
        story = t.game->screens->storyMenu->getComponent<SimpleStory>();
        story->currentStoryData.ID = 7;
        story->currentStoryData.CatName = "Milo";
        story->currentStoryData.textDB_radical = "Milo_yarn";
        // The ids run from 0 in step order, which is why readingOfDoneSteps() can write a step's
        // number where reading() prints a painting index.
        story->currentStoryData.paintingIDs = {{0, Constants_quilmar::STORY_PAINTING},
                                               {1, Constants_quilmar::STORY_PAINTING},
                                               {2, Constants_quilmar::STORY_PAINTING},
                                               {3, Constants_quilmar::STORY_PAINTING}};
        CatCharacter milo;
        milo.CatCharacterName = "Milo";
        story->currentStoryDataCat = milo;
        SimpleStoryDataSave record;
        record.ID = 7;
        for (int k = 0; k < done; ++k) record.levelsDone[static_cast<std::size_t>(k)] = true;
        record.gotReward = gotReward;
        // The 7 in this key, in record.ID, in currentStoryData.ID and in simpleStoryNumber is one
        // and the same story number; change them together.
        t.game->saves->saveStoryData("story7", record);
    }
    ~StoryChatGame() {
        // The game goes first, while story mode is still shown; leaving it to member destruction
        // would flip the switch under a live game.
        game.reset();
        StoryMode::setHiddenForTests(true);
    }

    TestGame& t() { return *game; }
    engine::GameObject& chat() { return *story->ChatBackground; }

    // The chat's direct children as the player reads them: "b:<text>" per
    // bubble, "a:<step>" per answer, "talk" for a talk cell still in the list.
    std::vector<std::string> reading() {
        std::vector<std::string> seen;
        for (engine::GameObject* child : chat().children()) {
            // A destroyed child can still be listed, so it is skipped here as hidden ones are.
            if (child->destroyed() || !child->activeSelf()) continue;
            if (auto* bubble = child->getComponent<ChatCellTalk_sub>()) {
                // A bubble without a label reads "b:?", which fails the comparison with a visible
                // difference.
                seen.push_back("b:" + (bubble->label() ? bubble->label()->text : std::string("?")));
            } else if (auto* answer = child->getComponent<ChatCell_Answer>()) {
                // This is the index of the painting, not the position in the chat: an answer whose
                // painting id is 999 reads "a:999".
                seen.push_back("a:" + std::to_string(answer->StoryStepPaintingButton->PaintingIndex));
            } else if (child->getComponent<ChatCell_Talk>()) {
                seen.push_back("talk");
            } else if (child == story->rewardButton.get()) {
                seen.push_back("reward");
            }
        }
        return seen;
    }
    std::vector<std::string> readingOfDoneSteps(int n) {
        std::vector<std::string> seen;
        for (int k = 0; k < n; ++k) {
            for (const std::string& text : BUBBLES[static_cast<std::size_t>(k)]) seen.push_back("b:" + text);
            seen.push_back("a:" + std::to_string(k));
        }
        return seen;
    }
    // Unlike reading(), this also finds a talk cell that is inactive; null means that no live one
    // is a direct child of the chat.
    ChatCell_Talk* typingTalk() {
        for (engine::GameObject* child : chat().children())
            if (auto* talk = child->getComponent<ChatCell_Talk>(); talk && !child->destroyed()) return talk;
        return nullptr;
    }
    // Counts the clip's plays over the whole recording, so a caller interested in one speech
    // subtracts an earlier count. Without a recorder or a clip it gives -1, which keeps a check
    // for 0 from passing when nothing could be heard.
    int notifications() {
        const auto* recorder = t().scene.system<engine::AudioSystem>().headless();
        const auto& clip = t().game->sound->soundElements[SoundManager::NOTIF].audioClip;
        if (!recorder || !clip) return -1;
        const auto played = recorder->played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const engine::AudioEvent& e) {
            return e.clip == clip->name();
        }));
    }
    void open(bool comeFromGame) {
        t().game->screens->displayStoryMenu(comeFromGame);
        t().runFor(0.6);
    }
    // Types step n's bubbles behind their dots; the reply comes once the typing ends.
    void expectTyped(int n) {
        const std::vector<std::string>& parts = BUBBLES[static_cast<std::size_t>(n)];
        ChatCell_Talk* talk = typingTalk();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(talk) << "step " << n << " types at the end of the chat";
        const int soundsBefore = notifications();
        std::vector<std::string> expected = reading();
        expected.pop_back();  // the talk cell, typing below the bubbles
        for (std::size_t j = 0; j < parts.size(); ++j) {
            for (const char* dots : {".", "..", "..."})
                ASSERT_TRUE(t().scene.runUntil([&] { return talk->TalkMessage->text == dots; }, 3))
                    << "part " << j << " waits behind " << dots;
            EXPECT_FALSE(t().shown(story->replyButton.get())) << "no reply while the cat types";
            // Taken after the third dot state, so the growth awaited next is the arrival of this
            // part's bubble.
            const std::size_t before = reading().size();
            ASSERT_TRUE(t().scene.runUntil([&] { return reading().size() > before; }, 3)) << "part " << j;
            t().frames(2);
            expected.push_back("b:" + parts[j]);
            std::vector<std::string> now = reading();
            // The talk cell may still be last in the list or already gone from it after the final
            // bubble; dropping it makes both cases compare alike.
            if (!now.empty() && now.back() == "talk") now.pop_back();
            EXPECT_EQ(now, expected);
            EXPECT_EQ(notifications() - soundsBefore, static_cast<int>(j) + 1) << "a notification per bubble";
        }
        // By now the talk cell is no longer a direct child of the chat, so the reading ends with
        // the last bubble.
        ASSERT_TRUE(t().scene.runUntil([&] { return t().shown(story->replyButton.get()); }, 5));
        EXPECT_FALSE(story->TalkAnimationStarted);
        EXPECT_EQ(reading(), expected) << "the talk cell hangs under its last bubble";
    }
};

}  // namespace story_chat
