#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cat/Chest.h"
#include "cat/ItemCustoShop.h"
#include "data/ChestSO.h"
#include "data/CustomisationSO.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "screens/SpawnableBehaviour.h"

class PlayerInfo;

namespace engine {
class RandomSource;
class Sprite;
}  // namespace engine

// The quick options' chest page: the chests the player owns as up to three
// widgets in a row, in type order. A tap on the first, closed chest opens it:
// one chest of its type is used, its loot drawn and granted, and the profile
// saved, all as one step (a failed save gives the chest back and grants
// nothing); the won items then grow in one after another. Another tap closes
// it and the row is refilled half a second later. The page also places the
// rewarded-ad chest button.
class ChestScreen : public SpawnableBehaviour {
public:
    std::vector<engine::Ref<Chest>> chests;
    engine::Ref<ItemCustoShop> firstElement;
    engine::Ref<engine::GameObject> itemsUI;
    engine::Ref<engine::GameObject> chestGroup;
    engine::Ref<engine::Button> buyChest;
    engine::Ref<engine::Button> videoChest;
    engine::Prefab chestTemplate;

    // Beyond the scene's fields.
    // The template of the won-item tiles after the first (firstElement's own).
    engine::Prefab tilePrefab;
    // The chest table and the catalogue; none: the content manager's and the game's.
    const ChestSO* table = nullptr;
    const CustomisationSO* catalogue = nullptr;
    // Every draw of the page (rarities, items, grants); none: the game's.
    engine::RandomSource* random = nullptr;
    // The ad layer: whether a rewarded chest ad can be shown now; none: it cannot.
    std::function<bool()> isChestAdAvailable;
    // A profile change and its one save (ProfileStep); none: the save
    // manager's. A test swaps in a recording double.
    using ProfileStep = std::function<bool(const std::function<bool(PlayerInfo& profile)>& change)>;
    ProfileStep profileStep;
    // The pictures by name and the running event, handed to the widgets InitChests makes.
    std::function<std::shared_ptr<engine::Sprite>(const std::string& name)> sprites;
    std::function<int()> runningEvent;

    static constexpr float REFILL_DELAY = 0.5f;
    static constexpr float SHAKE_PERIOD = 3;
    static constexpr engine::Vec3 AD_POSITION_NO_CHEST{161, -162, 0};
    static constexpr engine::Vec3 AD_POSITION_BESIDE_CHESTS{161, 162, 0};

    void Init(bool canSpeak);
    void TouchChest(Chest& chest);
    void ShakeFirstChest();
    void setAdChestPosition(std::int64_t nbChest);
    // The owned chests' types in increasing order, each type as many times as
    // owned, at most `limit` entries: a huge saved count is counted, never
    // listed. A negative count reads as none; a type the table lacks is
    // skipped (logged) and its count kept.
    std::vector<int> getListOfChestType(std::size_t limit) const;
    // How many chests the row can show: the owned chests of the table's types.
    std::int64_t ownedChestCount() const;
    void InitChests();
    // A widget of this page: its parent page, pictures, running event and coin pictures.
    void prepareWidget(Chest& chest);
    void BuyChest();
    void Close();

    // The loot of one opening: a count per rarity, then the items of each
    // rarity in increasing rarity order, distinct within a rarity.
    std::vector<CustomisationSO::CommonItemClass> fillListOfItems(const ChestSO::ChestClass& chest);
    // Sets one tile per item (the first is firstElement), reveals it with the
    // grant and lets it grow in after k x 0.5 s + delay. Returns the coins the
    // tiles paid. In memory only: the opening saves.
    int DisplayWonElement(const std::vector<CustomisationSO::CommonItemClass>& items, float delay);
    // The tiles of the last opening, in order.
    const std::vector<engine::Ref<ItemCustoShop>>& wonTiles() const { return wonTiles_; }
    // The rarities the last fillListOfItems drew, one per drop element with a result, in order.
    const std::vector<Constants_quilmar::RARITY>& lastDraws() const { return lastDraws_; }

    // The opening of the first, closed widget as one saved step: true when it was saved.
    bool openFirstChest();

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    const ChestSO* chestTable() const;
    const CustomisationSO* items() const;
    engine::RandomSource& rng() const;
    bool runStep(const std::function<bool(PlayerInfo&)>& change);
    void refreshHeader(bool direct);
    void killTweens();

    std::vector<engine::Ref<ItemCustoShop>> wonTiles_;
    std::vector<Constants_quilmar::RARITY> lastDraws_;
};
