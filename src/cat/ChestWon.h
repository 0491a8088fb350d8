#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cat/ItemCustoShop.h"
#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class PlayerInfo;

namespace engine {
class Sprite;
}

// The chest-won panel, in the shared popup and in the quick options: a chest
// just won (its picture, "x" and the count above one; a tap on it opens the
// chest page and the first chest) or an item just revealed, which is granted
// and saved at once as one step.
class ChestWon : public engine::Component {
public:
    engine::Ref<engine::Image> chestImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::Button> ChestButton;
    std::vector<std::shared_ptr<engine::Sprite>> chestImagesTypes;  // by chest type
    engine::Ref<ItemCustoShop> reward;
    engine::Ref<engine::Label> QtyText;

    // Beyond the scene's fields: the pictures by name (the theme's header),
    // and the reveal's grant with its save (ProfileStep on the save manager;
    // a test swaps it).
    std::function<std::shared_ptr<engine::Sprite>(const std::string& name)> sprites;
    std::function<bool(const std::function<bool(PlayerInfo& profile)>& change)> profileStep;

    static constexpr float CHEST_MASK_SIZE = 400;
    static constexpr float REWARD_MASK_SIZE = 600;
    static constexpr float REWARD_BACKGROUND_SIZE = 300;

    void Init(int chestType, int quantity);
    // Reveals and grants the item, saved at once: false when the save failed,
    // the grant was undone and the tile is hidden again.
    bool Init(const CustomisationSO::CommonItemClass& item);
    void OpenChest();

    // A reward shown before hides the chest picture.
    bool isChestImageShown() const;
    // Shows the chest picture again, with the parent of the reward tile's preview cat.
    void showChestImage();

protected:
    void onDestroy() override { maskTween_.kill(); }

private:
    void themeBackground(bool rewardSize);
    void openMask(float size);
    void showReward(bool shown);

    engine::Sequence maskTween_;
};
