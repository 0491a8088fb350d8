#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cat/CustoCounter.h"
#include "cat/ItemCustoShop.h"
#include "cat/CatNeighbours.h"
#include "data/CustomisationSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "screens/SpawnableBehaviour.h"

class ShopScreen;

// The quick options' customisation page: the items of one kind the player
// owns and may use at their level, one tile each, and the counter
// "listed/total". A touched tile is worn at once (saved when the quick
// options close). Tiles are pooled and one new tile is made per frame, so a
// long list never stalls a frame.
//
// It is also what the cat asks of the customisation screens (the quick panel
// and, through `shop`, the shop's customisation page).
class QuickCustoCat : public SpawnableBehaviour, public ItemTileListener, public CatCustomisationLink {
public:
    engine::Ref<ItemCustoShop> firstElement;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> curtains;
    engine::Ref<ItemCustoShop> selectedItem;
    Constants_quilmar::ITEM_TYPE itemType = Constants_quilmar::Cats;
    engine::Ref<CustoCounter> custoCounter;
    bool routineIsWorking = false;

    // Beyond the scene's fields.
    engine::Prefab tilePrefab;
    engine::Ref<ShopScreen> shop;
    // The quick options: their message line, whether they slide, their tab toggles.
    std::function<void(const std::string& text)> displayMessage;
    std::function<bool()> duringTransition;
    std::function<void()> makeTabsInteractable;
    std::function<bool()> quickOptionsShown;

    // The items of a kind, in catalogue order (collars for any kind without a list).
    static std::vector<const CustomisationSO::CommonItemClass*> itemsOf(const CustomisationSO& catalogue,
                                                                      Constants_quilmar::ITEM_TYPE kind);

    engine::Routine DisplayItemCusto(Constants_quilmar::ITEM_TYPE pItemType);
    // Starts the listing on this panel unless one runs.
    void startListing(Constants_quilmar::ITEM_TYPE kind);
    void SelectItem(const CustomisationSO::CommonItemClass& pCustomItem);
    void UdpateAllItems();
    void AnimateCurtain();
    // The tiles of the last listing, in listing order.
    std::vector<ItemCustoShop*> listedTiles() const;

    void tileTouched(ItemCustoShop& tile) override;

    // CatCustomisationLink.
    bool isQuickCustoPanelShown() const override { return gameObject().activeInHierarchy(); }
    bool isListingRunning() const override { return routineIsWorking; }
    void clearListingRunning() override { routineIsWorking = false; }
    void listItemsOfKind(Constants_quilmar::ITEM_TYPE kind) override;
    bool isShopCustoPageShown() const override;
    void hideShopCustoPage() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Tween curtainTween_;
    int listedCount_ = 0;
};
