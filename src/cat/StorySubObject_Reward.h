#pragma once

#include <functional>

#include "board/Constants_quilmar.h"
#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class ItemCustoShop;
class PlayerInfo;
class QuilmarStoryHandler;
class SimpleStory;

namespace engine {
class GameObject;
}

// The button that closes a story: one chest, or one catalogue item revealed
// on its tile, given once per story. The grant is saved with the profile at
// once; only then is the reward marked taken (in the run, in the profile and
// in the story's record), so a save that fails leaves it to take again.
class StorySubObject_Reward : public engine::Component {
public:
    bool isChest = true;
    int rewardIndex = 0;  // the chest type, or the item's catalogue id
    Constants_quilmar::ITEM_TYPE eventualSpecificRewardType = Constants_quilmar::Coins;
    bool isMainReward = true;  // taking it marks the story's reward taken
    engine::Ref<ItemCustoShop> ItemShowObject;
    engine::Ref<engine::GameObject> ButtonObject;
    engine::Tween ItemShowObjectTween;
    // Beyond the scene's fields: the story and the handler it marks.
    engine::Ref<SimpleStory> story;
    engine::Ref<QuilmarStoryHandler> handler;

    void OpenReward();
    void OpenRewardChest();
    void OpenRewardItem();

    // Whether any of the three flags says the story's reward was taken.
    bool rewardTaken() const;
    // The item of that id in the catalogue list of the kind (animations:
    // the coins list); null when there is none.
    static const CustomisationSO::CommonItemClass* findRewardItem(const CustomisationSO& catalogue,
                                                                  Constants_quilmar::ITEM_TYPE kind, int id);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool grantAndSave(const std::function<bool(PlayerInfo&)>& grant);
};
