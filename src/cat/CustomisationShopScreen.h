#pragma once

#include <optional>
#include <string>

#include "cat/ItemCustoShop.h"
#include "cat/ShopButtonChoice.h"
#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "screens/PopupCatalogueLinks.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/SpawnableBehaviour.h"

class PlayerInfo;
class SaveManager;
class ShopScreen;

// One DezOva stand as the customisation page asks it (the kits' code answers).
class DezOvaStandLink {
public:
    virtual ~DezOvaStandLink() = default;
    virtual bool isDezOvaSelected() const = 0;  // its try-on switch is on
    virtual bool isThisDezOvaAlreadyOwned() const = 0;
    virtual int getCurrentKitPrice() const = 0;  // the rule price, as charged
    virtual void buyCurrentdezova() = 0;
    virtual void equipKit() = 0;
};

// The shop's customisation page: one tile per item of the week's shop list,
// a tapped item previewed on the main cat with its name, price and one of
// buy, buy more coins or select. A purchase is one step with its save (see
// saveProfileStep): the coins, the item and its equipping reach the disk
// together or not at all.
//
// Only the wearable kinds and themes are sold here; anything else on the
// list (food, coins, brushes, tickets, animations) is skipped, since buying
// it would take coins for nothing.
class CustomisationShopScreen : public SpawnableBehaviour, public ItemTileListener, public PopupShopLink {
public:
    engine::Ref<ItemCustoShop> firstElement;
    engine::Ref<engine::GameObject> themeGroup;
    engine::Ref<engine::Image> buttonThemeImage;
    engine::Ref<engine::Label> priceText, nameText;
    engine::Ref<engine::Button> buyButton, buyMoreButton, selectButton;
    engine::Ref<engine::GridLayoutGroup> content;
    std::optional<CustomisationSO::CommonItemClass> currentItem;
    engine::Ref<ItemCustoShop> currentItemCustoShop;

    // Beyond the scene's fields.
    engine::Prefab tilePrefab;                    // the template of firstElement
    engine::Ref<ShopScreen> shop;                 // for the coin page
    DezOvaStandLink* dezOvaStand = nullptr;       // none: no try-on
    DezOvaStandLink* dezOvaStand_2 = nullptr;
    std::string merchandiseAddress;               // the maker's web shop (a setting)
    // The number of tiles delayedInitShop has placed in this opening.
    int placedTiles() const { return placedTiles_; }

    void InitOnlineShop();
    engine::Routine delayedInitShop();
    void SelectItem(const CustomisationSO::CommonItemClass& item, ItemCustoShop* tile);
    int getCurrentItemPrice() const override;
    bool isSelectedItemOwned() const override;
    void BuySelectedItem() override;
    void ValidSelectItem();
    void ValidSelectedItem(ItemCustoShop* tile);
    void DisplayBuyCoins();
    void SeeIrlShop();
    bool isCurrentItemCustoShop(const ItemCustoShop* tile) const { return tile && tile == currentItemCustoShop.get(); }
    void DisplayCustoCat() { RemoveListOfObjects(); }
    void DisplayCustoHat() { RemoveListOfObjects(); }
    void DisplayCustoCollar() { RemoveListOfObjects(); }
    void DisplayCustoTheme() { RemoveListOfObjects(); }
    void DisplayCustoBox() { RemoveListOfObjects(); }
    void ChangeCustoPage(Constants_quilmar::ITEM_TYPE) { RemoveListOfObjects(); }
    // The button shown for the selection (None when nothing is shown).
    SHOP_BUTTON shownButton() const;

    void tileTouched(ItemCustoShop& tile) override { SelectItem(tile.CommunItem(), &tile); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showButtonFor(const CustomisationSO::CommonItemClass& item, PlayerInfo& profile);
    int placedTiles_ = 0;
};
