/*
 * Gives a story's closing reward, a chest or a catalogue item, and records that it was taken.
 * OpenReward picks the path; both paths check their data first, then pass a small grant function
 * to grantAndSave, which runs it inside a profile save. What the player sees of a chest, and the
 * tile's unfolding, wait for that save to succeed. The taken state lives in three places (story
 * record, profile, handler), and rewardTaken reads them together to stop a second grant.
 */
#include "cat/StorySubObject_Reward.h"

#include "cat/ItemCustoShop.h"
#include "cat/ProfileStep.h"
#include "cat/QuilmarStoryHandler.h"
#include "cat/SimpleStory.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

namespace {

// Compares ids rather than using the id as a position, so lists may have gaps or any order; with
// duplicate ids the first wins. The pointer leads into the list itself and lasts only as long as
// the list is unchanged.
template <class List>
const CustomisationSO::CommonItemClass* byId(const List& list, int id) {
    for (const auto& item : list)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace

const CustomisationSO::CommonItemClass* StorySubObject_Reward::findRewardItem(const CustomisationSO& catalogue,
                                                                              Constants_quilmar::ITEM_TYPE kind, int id) {
    using C = Constants_quilmar;
    switch (kind) {
        case C::MagicBrushes: return byId(catalogue.listOfMagicBrushes, id);
        case C::Food: return byId(catalogue.listOfFood, id);
        case C::Cats: return byId(catalogue.listOfCats, id);
        case C::Themes: return byId(catalogue.listOfThemes, id);
        case C::Collars: return byId(catalogue.listOfCollars, id);
        case C::Hats: return byId(catalogue.listOfHats, id);
        case C::Boxes: return byId(catalogue.listOfBoxes, id);
        case C::Glasses: return byId(catalogue.listOfGlasses, id);
        case C::Tickets: return byId(catalogue.listOfTickets, id);
        default: return byId(catalogue.listOfCoins, id);  // coins, and animations, which have no list of their own
    }
}

// One flag is enough. A missing story, record, profile or handler counts as not taken, so the
// answer rests on those that exist.
bool StorySubObject_Reward::rewardTaken() const {
    const PlayerInfo* profile = DataContext::current().profile;
    return (story && story->SimpleStorySave && story->SimpleStorySave->gotReward) ||
           (profile && profile->gotStoryReward) || (handler && handler->GotReward);
}

// The button is hidden before the grant and comes back only for a main reward that rewardTaken
// still denies afterwards. The two opening methods return nothing, so the flags are how a failure
// is noticed here.
void StorySubObject_Reward::OpenReward() {
    if (ButtonObject) ButtonObject->setActive(false);
    if (isChest)
        OpenRewardChest();
    else
        OpenRewardItem();
    // A main reward not taken (unknown, or its save failed) can be tapped again.
    if (isMainReward && !rewardTaken() && ButtonObject) ButtonObject->setActive(true);
}

// Runs the grant and the profile's taken flag in one saved step, then marks the handler and the
// story record. The marks come after the save, because setting them earlier would make rewardTaken
// refuse a retry when the save fails. Returns false with those marks untouched if there is no save
// manager, the grant declines or the save fails.
bool StorySubObject_Reward::grantAndSave(const std::function<bool(PlayerInfo&)>& grant) {
    SaveManager* saves = SaveManager::Instance;
    if (!saves) {
        engine::Log::error("the story reward is not given: no save manager");
        return false;
    }
    const bool saved = saveProfileStep(*saves, [&](PlayerInfo& profile) {
        if (!grant(profile)) return false;
        // Set in the same step as the grant, so the profile on disk holds the reward and its flag
        // together.
        if (isMainReward) profile.gotStoryReward = true;
        return true;
    });
    if (!saved) return false;
    if (isMainReward) {
        if (handler) handler->GotReward = true;
        if (story) {
            // The record may not have been loaded yet; silentInit is asked for it, and the pointer
            // is tested again before use.
            if (!story->SimpleStorySave) story->silentInit();
            if (story->SimpleStorySave) {
                story->SimpleStorySave->gotReward = true;
                if (saves) saves->saveStoryData(SimpleStory::currentStoryCode(), *story->SimpleStorySave);
            }
        }
    }
    if (story && story->rewardButton) story->rewardButton->setActive(false);
    return true;
}

void StorySubObject_Reward::OpenRewardChest() {
    if (rewardTaken()) return;
    const ContentManager* content = ContentManager::instance;
    const PlayerInfo* profile = DataContext::current().profile;
    // The index must fit both the chest catalogue and the profile's own chest counts, whose
    // lengths can differ: index 4 with 6 chest types but 4 owned entries is refused. The sign is
    // tested before the casts, since -1 would become a huge unsigned number.
    const bool known = content && profile && rewardIndex >= 0 &&
                       static_cast<std::size_t>(rewardIndex) < content->chestSO.listOfChests.size() &&
                       static_cast<std::size_t>(rewardIndex) < profile->chestOwned.size();
    if (!known) {
        engine::Log::error("the story's chest reward names no chest type (" + std::to_string(rewardIndex) +
                           "): nothing is given");
        return;
    }
    if (!grantAndSave([this](PlayerInfo& p) {
            p.AddChest(rewardIndex, 1);
            return true;
        }))
        return;
    // Shown once the chest is on disk.
    if (const auto& shown = DataContext::current().events.chestWon) shown(rewardIndex, "", 1);
}

void StorySubObject_Reward::OpenRewardItem() {
    if (rewardTaken()) return;
    const CustomisationSO* catalogue = DataContext::current().catalogue;
    const CustomisationSO::CommonItemClass* item =
        catalogue ? findRewardItem(*catalogue, eventualSpecificRewardType, rewardIndex) : nullptr;
    if (!item) {
        engine::Log::error("the story's item reward " + std::to_string(rewardIndex) + " of kind " +
                           std::string(Constants_quilmar::toString(eventualSpecificRewardType)) +
                           " is not in the catalogue: nothing is given");
        return;
    }
    // The tile is required before anything is granted, because the grant function below works
    // through it.
    ItemCustoShop* tile = ItemShowObject.get();
    if (!tile) {
        engine::Log::error("the story's item reward has no tile to reveal it: nothing is given");
        return;
    }
    // A copy, so the steps below do not depend on a pointer into the catalogue's list.
    const CustomisationSO::CommonItemClass reward = *item;
    tile->gameObject().setActive(true);
    tile->Init(reward);
    // Init must come first so that the tile holds this reward when DisplayDetailedInfo runs inside
    // the save step. The function returns true whatever the tile does, which leaves the outcome to
    // the save.
    if (!grantAndSave([tile](PlayerInfo&) {
            tile->DisplayDetailedInfo(true);
            return true;
        }))
        return;
    engine::Transform& shown = tile->gameObject().transform();
    // Flattened to zero height, the tile stays unseen during the 0.5 s delay, then unfolds in 0.3
    // s; OutBack carries it slightly past full height before it settles at 1.
    shown.localScale = {1, 0, 1};
    // An earlier tween still running would fight the new one over the same scale.
    ItemShowObjectTween.kill();
    ItemShowObjectTween = engine::tween::scaleYTo(shown, 1, 0.3f).setDelay(0.5f).setEase(engine::Ease::OutBack);
    if (ScreensManager* screens = ScreensManager::instance; screens && screens->TopUI) screens->TopUI->updateTexts(false);
}

// Hides the whole object when the story was already rewarded, going by the record and the profile;
// the handler's flag is not consulted here.
void StorySubObject_Reward::onEnable() {
    const PlayerInfo* profile = DataContext::current().profile;
    const bool recordTaken = story && story->SimpleStorySave && story->SimpleStorySave->gotReward;
    if (recordTaken || (profile && profile->gotStoryReward)) gameObject().setActive(false);
}

void StorySubObject_Reward::onDisable() { ItemShowObjectTween.kill(); }
