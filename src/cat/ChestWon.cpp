/*
 * Drives a panel that shows either a won chest or a revealed item, each through its own Init, and
 * both end by replaying the mask's opening animation. The item path grants through a profile step
 * and shows the tile only if that step reports success. It also hides the chest picture, which
 * stays hidden until showChestImage is called, so a chest shown after a reward needs that call as
 * well as Init.
 */
#include "cat/ChestWon.h"

#include "cat/CatAvatar.h"
#include "cat/ProfileStep.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "screens/PopupManager.h"

void ChestWon::showReward(bool shown) {
    if (!reward) return;
    reward->gameObject().setActive(shown);
    if (reward->equipButton) reward->equipButton->gameObject().setActive(shown);
}

void ChestWon::themeBackground(bool rewardSize) {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!bgImage || !profile) return;
    if (sprites) bgImage->sprite = sprites(profile->getCurrentTheme().headerSprite);
    if (rewardSize) bgImage->transform().sizeDelta = {REWARD_BACKGROUND_SIZE, REWARD_BACKGROUND_SIZE};
}

void ChestWon::openMask(float size) {
    if (!maskImage) return;
    engine::Transform& mask = maskImage->transform();
    // The running sequence is killed first, or two animations would resize the same mask at once.
    maskTween_.kill();
    engine::tween::killTweensOf(mask);
    maskTween_ = engine::tween::sequence(mask);
    // Collapses the mask almost at once, so a panel that is already open also grows from nothing;
    // the whole opening takes 0.51 s.
    maskTween_.append(engine::tween::sizeTo(mask, {0, 0}, 0.01f));
    maskTween_.append(engine::tween::sizeTo(mask, {size, size}, 0.5f));
    maskTween_.setEase(engine::Ease::OutBounce);
}

void ChestWon::Init(int chestType, int quantity) {
    if (QtyText) {
        QtyText->gameObject().setActive(quantity > 1);
        if (quantity > 1) QtyText->text = "x" + std::to_string(quantity);
    }
    showReward(false);
    if (ChestButton) ChestButton->interactable = true;
    if (chestImage) {
        // With three pictures, types 0 to 2 are known; -1, 3 or an empty entry is logged and
        // leaves the picture disabled.
        const bool known = chestType >= 0 && chestType < static_cast<int>(chestImagesTypes.size()) &&
                           chestImagesTypes[static_cast<std::size_t>(chestType)];
        if (!known) engine::Log::error("the chest-won panel has no picture of chest type " + std::to_string(chestType));
        chestImage->sprite = known ? chestImagesTypes[static_cast<std::size_t>(chestType)] : nullptr;
        // Without a picture the image would draw a bare rectangle.
        chestImage->setEnabled(known);
    }
    themeBackground(false);
    openMask(CHEST_MASK_SIZE);
}

bool ChestWon::Init(const CustomisationSO::CommonItemClass& item) {
    if (ChestButton) ChestButton->interactable = false;
    bool saved = false;
    if (reward) {
        reward->Init(item);
        // DisplayDetailedInfo runs inside the step so that its changes to the profile fall under
        // the same save. The change itself never refuses.
        auto reveal = [this](PlayerInfo&) {
            reward->DisplayDetailedInfo(true);
            return true;
        };
        if (profileStep) {
            saved = profileStep(reveal);
        } else if (SaveManager* saves = SaveManager::Instance) {
            saved = saveProfileStep(*saves, reveal);
        } else {
            engine::Log::error("the reward '" + item.name + "' cannot be granted: there is no save manager");
        }
        showReward(saved);
        if (reward->priceGroup) reward->priceGroup->setActive(false);
    }
    if (chestImage) chestImage->gameObject().setActive(false);
    themeBackground(true);
    openMask(REWARD_MASK_SIZE);
    return saved;
}

void ChestWon::OpenChest() {
    if (PopupManager* popups = PopupManager::instance()) popups->DisplayChestsOnQuickOption();
}

bool ChestWon::isChestImageShown() const { return chestImage && chestImage->gameObject().activeSelf(); }

void ChestWon::showChestImage() {
    if (chestImage) chestImage->gameObject().setActive(true);
    if (reward && reward->catavatar)
        if (engine::GameObject* holder = reward->catavatar->gameObject().parent()) holder->setActive(true);
}
