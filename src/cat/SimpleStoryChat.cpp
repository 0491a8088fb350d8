// The story chat: the speeches of the story cat, the player's answers and
// the reward button, in the story screen's scroll view.
#include <algorithm>
#include <cmath>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/ChatCellTalk_sub.h"
#include "cat/ChatCell_Answer.h"
#include "cat/ChatCell_Talk.h"
#include "cat/SimpleStory.h"
#include "data/StoryMode.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

using engine::GameObject;

namespace {

// Must equal the 340 of a bubble or answer prefab plus the column's spacing of 20. A change on one
// side alone makes contentHeight too long or too short.
constexpr float ELEMENT_HEIGHT = 360;  // a bubble or an answer, with the spacing
constexpr float TYPING_ROOM = 400;      // the talk still to come

// The main cat's holder: what placements move and hide.
GameObject* mainCatObject() {
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat) return nullptr;
    return cat->rectTransformParent ? cat->rectTransformParent.get() : &cat->gameObject();
}

// Lays the column out afresh by switching its layout off until the end of the frame, then on again
// with an immediate rebuild. The Ref is taken by value, as the routine outlives the call that
// starts it.
engine::Routine relayOut(engine::Ref<GameObject> content) {
    auto* layout = content ? content->getComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!layout) co_return;
    engine::Ref<engine::VerticalLayoutGroup> kept = layout;
    layout->setEnabled(false);
    co_await engine::endOfFrame();
    // The content or its layout may be gone after the wait, so both are tested again before use.
    if (!kept || !content) co_return;
    kept->setEnabled(true);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*content);
}

}  // namespace

// Cuts a speech at each '*' and drops empty pieces: "a**b*" gives "a" and "b", and an empty text
// gives no part.
std::vector<std::string> SimpleStory::splitParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        // Without a further '*', find gives npos, which min turns into the text's length. The last
        // part is then taken, and from = size + 1 ends the loop.
        const std::size_t to = std::min(text.find('*', from), text.size());
        if (to > from) parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

int SimpleStory::NumberOfElementsInSplit(const std::string& text) { return static_cast<int>(splitParts(text).size()); }

// Step 0 joins two texts with '*', so splitParts keeps the greeting and the inquiry apart. A step
// outside 0 to 4 gives an empty text, which counts as no element.
std::string SimpleStory::getDialogueStringCorrespondingToStringIndex(int step) const {
    const std::string& radical = currentStoryData.textDB_radical;
    switch (step) {
        case 0:
            return LanguageManager::getStoryString(currentStoryData.CatName + "_hello") + "*" +
                   LanguageManager::getStoryString(radical + "_inquiry");
        case 1:
        case 2:
        case 3: return LanguageManager::getStoryString(radical + "_level_speech_" + std::to_string(step));
        case 4: return LanguageManager::getStoryString(radical + "_level_Outro");
        default: return {};
    }
}

// The number of chat elements before step n: for each earlier step its bubbles, plus one for the
// answer. If step 0 has 3 parts and step 1 has 2, n = 2 gives (3 + 1) + (2 + 1) = 7. The count
// comes from the language texts, not from the children present.
int SimpleStory::getElaborateSiblingIndex(int n) const {
    int elements = 0;
    for (int k = 0; k < n; ++k) elements += NumberOfElementsInSplit(getDialogueStringCorrespondingToStringIndex(k)) + 1;
    return elements;
}

bool SimpleStory::isChatElement(const GameObject& object) {
    return object.getComponent<ChatCellTalk_sub>() || object.getComponent<ChatCell_Answer>();
}

// 7 elements before step 2 on a screen 1920 high give 7 * 360 + 400 = 2920. At step 0, with no
// elements, 400 is less than 80% of the screen, so the height is 1536.
float SimpleStory::contentHeight(int elementsBeforeStep, int n, int screenHeight) {
    const float height = static_cast<float>(elementsBeforeStep) * ELEMENT_HEIGHT + (n <= 3 ? TYPING_ROOM : 0);
    return std::max(height, std::floor(0.8f * static_cast<float>(screenHeight)));
}

// The old state is cleared now and the chat is built half a second later, hidden in between.
// checkCompletedAnimationState has to run first, because Init reads the flags it sets.
void SimpleStory::openChat(bool pComeFromGame) {
    if (ChatBackground) ChatBackground->setActive(false);
    checkCompletedAnimationState(pComeFromGame);
    invoke("Init", 0.5f, [this, pComeFromGame] {
        // The player may have left the screen meanwhile: the chat waits for the next opening.
        if (!gameObject().activeInHierarchy()) return;
        if (ChatBackground) ChatBackground->setActive(true);
        Init(pComeFromGame);
    });
}

// Clears what a started talk left behind; without one it does nothing. Back from a game, the
// elements before the current step stay and alreadyinitiated is kept, so Init adds just the new
// step to a built chat. On another opening all children go and both flags are reset, so Init
// builds from step 0.
bool SimpleStory::checkCompletedAnimationState(bool pComeFromGame) {
    if (!TalkAnimationStarted) return false;
    if (ChatBackground) {
        // The reward button belongs to the screen: it leaves the chat rather than go with it.
        for (GameObject* up = rewardButton ? rewardButton->parent() : nullptr; up; up = up->parent())
            if (up == ChatBackground.get()) {
                rewardButton->setParent(ChatBackground->parent(), false);
                rewardButton->setActive(false);
                break;
            }
        const int from = pComeFromGame ? getElaborateSiblingIndex(donePaintings()) : 0;
        // A copy of the list, so that destroying children cannot disturb the loop.
        const std::vector<GameObject*> children = ChatBackground->children();
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < children.size(); ++i)
            engine::destroy(children[i]);
    }
    NeedToInitiate = true;
    if (!pComeFromGame) {
        alreadyinitiated = false;
        TalkAnimationStarted = false;
    }
    return true;
}

void SimpleStory::Init(bool pComeFromGame) {
    if (StoryMode::hidden()) return;
    ScreensManager* screens = ScreensManager::Instance();
    if (screens && screens->TopUI) screens->TopUI->DisplayStoryUI();
    // A missing SaveManager counts as no story data. Past the check below, SimpleStorySave holds a
    // value, and rewardRule relies on that.
    SimpleStorySave = SaveManager::Instance ? SaveManager::Instance->GetStorydata(currentStoryCode()) : std::nullopt;
    if (!SimpleStorySave) {
        if (SimpleStoryTitleButton) SimpleStoryTitleButton->setActive(false);
        Close();
        if (CatAvatar::Instance) CatAvatar::Instance->Speak("Please come back later !", 2);
        return;
    }
    const LocalInfo* settings = DataContext::current().localInfo;
    ContentManager* content = ContentManager::Instance();
    if (settings && settings->storyPaintingSo && content) {
        const int paintings = static_cast<int>(settings->storyPaintingSo->listOfPainting.size());
        if (paintings != content->NumberOfStoriesRemote()) content->NumberOfStoriesRemote(paintings);
    }
    const int themeId = currentStoryDataCat ? currentStoryDataCat->GetThemeIndex() : 0;
    if (screens) screens->changeTheme(themeId, false);

    const int n = donePaintings();
    // Read before alreadyinitiated is set below; otherwise a first build would pass for a later
    // one and start at step n instead of 0.
    const bool builtBefore = alreadyinitiated;
    // Applied once all four paintings are done. A reward already taken hides the button; an
    // untaken one is labelled on its first child and moved behind the last cell of the chat.
    auto rewardRule = [&] {
        if (!rewardButton) return;
        if (SimpleStorySave->gotReward) {
            rewardButton->setActive(false);
            return;
        }
        rewardButton->setActive(true);
        if (!rewardButton->children().empty())
            if (auto* label = rewardButton->children().front()->getComponent<engine::Label>())
                label->text = "------" + LanguageManager::getStoryString(currentStoryData.CatName) + " " +
                              LanguageManager::getString("sent_gift") + " ------";
        if (ChatBackground) {
            rewardButton->setParent(ChatBackground.get(), false);
            rewardButton->setAsLastSibling();
        }
    };
    if (builtBefore && pComeFromGame && !TalkAnimationStarted) {
        // Back over a built chat (a popup closed): the cells stay. The
        // reward and the height follow the real progress, so an untaken
        // reward stays offered and the chat keeps its length.
        if (n == 4) {
            rewardRule();
        } else if (rewardButton) {
            rewardButton->setActive(false);
        }
    } else {
        // A chat built before still has its earlier cells and gets only the current step. With n =
        // 2, a first build runs steps 0 to 2, a later one step 2 alone.
        if (NeedToInitiate) buildSteps(builtBefore ? n : 0, n);
        if (builtBefore && n <= 3) {
            // A talk that types offers the reply once it ends.
            if (replyButton && !TalkAnimationStarted) replyButton->setActive(true);
            if (rewardButton) rewardButton->setActive(false);
        } else if (n == 4) {
            rewardRule();
        } else if (rewardButton) {
            rewardButton->setActive(false);
        }
    }
    alreadyinitiated = true;
    if (GameObject* cat = mainCatObject()) cat->setActive(false);
    if (ChatBackground) {
        const int screenHeight = scene().screen().height;
        engine::Transform& t = ChatBackground->transform();
        t.sizeDelta = {t.sizeDelta.x, contentHeight(getElaborateSiblingIndex(n), n, screenHeight)};
    }
    if (chatScroll) chatScroll->setVerticalNormalizedPosition(0);
}

ChatCell_Talk& SimpleStory::addTalkCell(bool noNeedAnswer) {
    GameObject& object = scene().instantiate(talkCellTemplate);
    if (ChatBackground) object.setParent(ChatBackground.get(), false);
    ChatCell_Talk* cell = object.getComponent<ChatCell_Talk>();
    if (!cell) cell = &object.addComponent<ChatCell_Talk>();
    cell->story = this;
    cell->speechBubble = speechBubbleTemplate;
    cell->InitAnswerObject(noNeedAnswer);
    // Without a story cat the cell gets cat index 0 and no collar, glasses or hat.
    const CatCharacter* character = currentStoryDataCat ? &*currentStoryDataCat : nullptr;
    UiSprites& sprites = UiSprites::of(scene());
    cell->SetCat(character ? character->GetCatIndex() : 0, character ? sprites.get(character->CollarSprite) : nullptr,
                 character ? sprites.get(character->GlassesSprite) : nullptr,
                 character ? sprites.get(character->HatSprite) : nullptr);
    return *cell;
}

// Adds the cells of steps first to n. A done step (k < n) gets its talk and normally an answer,
// the current one its talk alone. With n = 4 the loop stops after step 3 and the outro follows.
void SimpleStory::buildSteps(int first, int n) {
    for (int k = first; k <= 3 && k <= n; ++k) {
        ChatCell_Talk& talk = addTalkCell(false);
        talk.SetStoryCellButton(currentStoryData, k);
        talk.SetTalkMessage(k, k == n ? false : true);
        talk.AdjustTransformScale();
        if (k == n) continue;
        if (TalkAnimationStarted) {
            TalkAnimationStarted = false;
            continue;
        }
        addAnswerCell(k);
    }
    // Keeps a later Init from appending the same steps again, until checkCompletedAnimationState
    // asks for a new build.
    NeedToInitiate = false;
    if (n == 4 && !InitiatedTheLastStory) {
        ChatCell_Talk& outro = addTalkCell(true);
        outro.SetCatName(currentStoryData);
        outro.SetTalkMessage(4, true);
        outro.AdjustTransformScale();
        InitiatedTheLastStory = true;
    }
}

// The painting button gets the story's handler here, as the template cannot know it.
// AfterVictoryUpdate comes last, once the cell knows its story and step.
void SimpleStory::addAnswerCell(int k) {
    GameObject& object = scene().instantiate(answerCellTemplate);
    if (ChatBackground) object.setParent(ChatBackground.get(), false);
    ChatCell_Answer* answer = object.getComponent<ChatCell_Answer>();
    if (!answer) return;
    answer->SetCat();
    answer->SetStoryCellButton(currentStoryData, k);
    if (answer->StoryStepPaintingButton) answer->StoryStepPaintingButton->handler = storyHandler;
    answer->AfterVictoryUpdate();
}

void SimpleStory::CallForAnAnswer(int k) {
    if (StoryMode::hidden()) return;
    addAnswerCell(k);
}

// Takes back what Init set up: the menu header, the profile's theme and the main cat return. Init
// also calls it when there is no story data, so it must work for a chat that was not built.
void SimpleStory::Close() {
    if (replyButton) replyButton->setActive(false);
    if (CatAvatar::Instance) CatAvatar::Instance->SetDefaultPlayerCat(true);
    ScreensManager* screens = ScreensManager::Instance();
    if (screens && screens->TopUI) screens->TopUI->DisplayMenuUI();
    if (screens)
        if (const PlayerInfo* profile = DataContext::current().profile) screens->changeTheme(profile->themeIndex, false);
    if (GameObject* cat = mainCatObject()) cat->setActive(true);
}

void SimpleStory::ResetChatBackGround() {
    if (!ChatBackground || !gameObject().activeInHierarchy()) return;
    startRoutine(relayOut(ChatBackground));
}

// Moves the bar by one TargetFilltic per call, whatever the time passed, and rests within one tick
// of the target so as not to swing around it. With target 0.75 and tick 0.25 it goes 0, 0.25, 0.5,
// 0.75 and stays; a bar at 0.6 is left there.
void SimpleStory::update() {
    if (StoryMode::hidden() || !backgroundImageToFill) return;
    float& fill = backgroundImageToFill->fillAmount;
    if (fill <= TargetFillAmount - TargetFilltic)
        fill += TargetFilltic;
    else if (fill >= TargetFillAmount + TargetFilltic)
        fill -= TargetFilltic;
}
