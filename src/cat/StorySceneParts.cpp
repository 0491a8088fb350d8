/*
 * Connects a story screen that is already laid out to the rest of the game. build makes the
 * handler first and links it with the story and the screens, because the reward action needs it;
 * then it adds the tap actions, the title screen's button, the heading and the profile hooks. The
 * reply and reward buttons must be set on the story beforehand, since a missing one is skipped
 * without a message.
 */
#include "cat/StorySceneParts.h"

#include "cat/ItemCustoShop.h"
#include "cat/QuilmarStoryHandler.h"
#include "cat/SimpleStory.h"
#include "cat/StorySubObject_Reward.h"
#include "cat/StoryTitleText.h"
#include "cat/simpleStoryButton.h"
#include "data/ChestSO.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/ScreensManager.h"
#include "screens/TitleScreen.h"
#include "screens/UiBuild.h"

using engine::Color;
using engine::GameObject;

namespace {

// If the title screen has no story button, SimpleStoryTitleButton is not set here, and the
// exclamation mark hook then finds nothing to update.
void titleStoryButton(UiBuild& ui, TitleScreen& title, SimpleStory& story) {
    GameObject* button = title.StoryButtonGo.get();
    if (!button) return;
    // Only a successful load of the week's story shows it.
    button->setActive(false);
    engine::Image& face = ui.image(*button, Color::white(), "ui/button_round");
    auto& tap = button->addComponent<engine::Button>();
    tap.targetGraphic = &face;
    auto& dressed = button->addComponent<simpleStoryButton>();
    dressed.story = &story;
    tap.onClick.addPersistentListener(dressed, [&dressed] { dressed.OpenStory(); });
    GameObject& mark = ui.rect(*button, "ExclamationPoint", {1, 1}, {-10, -10}, {44, 44});
    // The mark lies over the button's corner, so it must not catch taps meant for the button.
    ui.image(mark, Color::white(), "ui/dot_notification").raycastTarget = false;
    engine::Label& bang = ui.label(mark, "Mark", "!", {0.5f, 0.5f}, {0, 0}, {44, 44}, 34);
    bang.color = Color::white();
    mark.setActive(false);
    dressed.exclamationPoint = &mark;
    // Init hides the button through this pointer when there is no story data, and profileHooks
    // reaches the mark through it.
    story.SimpleStoryTitleButton = button;
}

void rewardActions(QuilmarStoryHandler& handler, SimpleStory& story) {
    GameObject* reward = story.rewardButton.get();
    if (!reward) return;
    auto& gift = reward->addComponent<StorySubObject_Reward>();
    // The story's gift: one story chest, the story's reward once.
    gift.isChest = true;
    gift.rewardIndex = ChestSO::STORY_CHEST;
    gift.isMainReward = true;
    gift.story = &story;
    gift.handler = &handler;
    // The tile an item reward is revealed on (a scene set to give an item).
    GameObject& tile = reward->scene().instantiate(ItemCustoShop::makePrefab(true));
    tile.setParent(reward, false);
    tile.setActive(false);
    gift.ItemShowObject = tile.getComponent<ItemCustoShop>();
    // Found by name: it must match the child that buildStoryScreen creates, or the reward gets no
    // tap action.
    if (GameObject* tapped = reward->find("ButtonObject")) {
        gift.ButtonObject = tapped;
        if (auto* button = tapped->getComponent<engine::Button>())
            button->onClick.addPersistentListener(gift, [&gift] { gift.OpenReward(); });
    }
}

// Gives the profile its way into the story. The hooks live in the data context, so each keeps a
// Ref by value and tests it on every call. Once the story is gone, the questions answer false and
// the actions do nothing.
void profileHooks(SimpleStory& story, ContentManager& content) {
    ProfileEvents& events = DataContext::current().events;
    const engine::Ref<SimpleStory> kept = &story;
    const engine::Ref<ContentManager> loader = &content;
    events.doesStoryPathExist = [kept] { return kept && kept->DoesStoryPathExist(); };
    events.storyAlreadyFetched = [kept] { return kept && kept->alreadyFetchedBundle; };
    events.markStoryFetched = [kept] {
        if (kept) kept->alreadyFetchedBundle = true;
    };
    events.loadStoryFromFile = [kept] {
        // Read when the hook is called, so the week is the one stored at that moment and not the
        // one at build time.
        const LocalInfo* settings = DataContext::current().localInfo;
        if (kept && settings) kept->LaunchLoadStoryFromFile(settings->currentBrimselWeekDownloaded);
    };
    events.loadStoryFromWeb = [kept, loader](int week) {
        // The loading routine belongs to the story but is started on the content manager, so it
        // does not depend on the story screen being active.
        if (kept && loader) loader->startRoutine(kept->LoadStoryFromWeb(week));
    };
    events.checkStoryExclamationMark = [kept] {
        if (!kept || !kept->SimpleStoryTitleButton) return;
        if (auto* button = kept->SimpleStoryTitleButton->getComponent<simpleStoryButton>()) button->CheckExclamationMark();
    };
}

}  // namespace

QuilmarStoryHandler& StorySceneParts::build(const StorySceneParts& parts) {
    SimpleStory& story = parts.story;
    auto& handler = parts.ui.scene().createObject("QuilmarStoryHandler", &parts.managers).addComponent<QuilmarStoryHandler>();
    handler.simplerStory = &story;
    handler.inputmask = parts.screens.inputMask;
    parts.screens.quilmarStoryHandler = &handler;
    story.storyHandler = &handler;
    // Taken once, here: the content manager must have its server before build is called.
    story.server = parts.content.server;

    if (GameObject* reply = story.replyButton.get())
        if (auto* button = reply->getComponent<engine::Button>())
            button->onClick.addPersistentListener(story, [&story] { story.LaunchNextPainting(); });
    rewardActions(handler, story);
    titleStoryButton(parts.ui, parts.title, story);

    // The heading hangs under the story's own object, so it appears and disappears with the story
    // screen.
    GameObject& storyMenu = story.gameObject();
    engine::Label& heading = parts.ui.label(storyMenu, "StoryTitle", "", {0.5f, 1}, {0, -150}, {700, 44}, 30);
    auto& titleText = heading.gameObject().addComponent<StoryTitleText>();
    titleText.label = &heading;
    titleText.story = &story;

    profileHooks(story, parts.content);
    return handler;
}
