/*
 * Runs the shop page where items are tried on the main cat, bought and equipped. Opening the page
 * places one tile per name of the saved shop list, spread over frames. Selecting a tile stores it
 * as the current item, previews it and picks the one button that fits; the buy and select actions
 * then work on that stored item. A kit selected on one of the two stands takes precedence over the
 * current item in the price, the purchase and the equipping. Closing the page removes the tiles
 * and resets the cat and the theme.
 */
#include "cat/CustomisationShopScreen.h"

#include <cmath>

#include "cat/CatAvatar.h"
#include "cat/ItemGrant.h"
#include "cat/ItemManager.h"
#include "cat/ProfileStep.h"
#include "cat/ShopScreen.h"
#include "data/Achievements.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "online/AchievementManager.h"
#include "online/AnalyticsManager.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

using ITEM_TYPE = Constants_quilmar::ITEM_TYPE;

namespace {

void show(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->gameObject().setActive(value);
}

std::string text(const std::string& key) { return DataContext::current().text(key); }

// The profile's equip index of a wearable kind; null for themes and the rest.
std::int32_t* equipIndexOf(PlayerInfo& p, ITEM_TYPE kind) {
    switch (kind) {
        case Constants_quilmar::Cats: return &p.catCustoIndex;
        case Constants_quilmar::Collars: return &p.collarCustoIndex;
        case Constants_quilmar::Hats: return &p.hatCustoIndex;
        case Constants_quilmar::Boxes: return &p.boxCustoIndex;
        case Constants_quilmar::Glasses: return &p.glassesCustoIndex;
        default: return nullptr;
    }
}

// Puts the item on the avatar only; the equip index in the profile is not touched here, so a
// preview can be dropped. Themes fall through to the default case, as they are shown by
// changeTheme instead.
void wearOnMainCat(const CustomisationSO::CommonItemClass& item) {
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat) return;
    switch (item.type) {
        case Constants_quilmar::Cats: cat->SetCustomisationCat(item.id); break;
        case Constants_quilmar::Collars: cat->SetCustomisationCollar(item); break;
        case Constants_quilmar::Hats: cat->SetCustomisationHat(item); break;
        case Constants_quilmar::Boxes: cat->SetCustomisationBox(item); break;
        case Constants_quilmar::Glasses: cat->SetCustomisationGlasses(&item); break;
        default: break;
    }
}

// A try-on passes false for `store`, and a theme the player has chosen passes true.
void changeTheme(int id, bool store) {
    if (ScreensManager* screens = ScreensManager::instance) screens->changeTheme(id, store);
}

}  // namespace

void CustomisationShopScreen::onEnable() {
    // The stands follow the week's kits whenever the shop's pages open.
    if (ItemManager* items = ItemManager::Instance()) items->updateDezOva();
    InitOnlineShop();
    // Runs after InitOnlineShop, which hides the buy button and the name and resets the cat; the
    // other order would wipe the restored selection.
    if (currentItem && currentItemCustoShop) SelectItem(*currentItem, currentItemCustoShop.get());
}

void CustomisationShopScreen::onDisable() {
    RemoveListOfObjects();
    if (CatAvatar* cat = CatAvatar::Instance) cat->SetDefaultPlayerCat(true);
    if (ScreensManager* screens = ScreensManager::instance) screens->UpdateTheme();
}

void CustomisationShopScreen::InitOnlineShop() {
    if (!SaveManager::Instance || !ContentManager::instance) return;
    if (content) {
        const float height = content->transform().rect().height;
        const float divisor = content->cellSize.y + content->spacing.y;
        // A height of 620 with cells of 180 and a spacing of 20 gives floor(620 / 200) = 3. A zero
        // divisor leaves the count as it was.
        if (divisor != 0) content->constraintCount = static_cast<int>(std::floor(height / divisor));
    }
    show(buyButton, false);
    if (nameText) nameText->gameObject().setActive(false);
    if (themeGroup) themeGroup->setActive(false);
    if (CatAvatar* cat = CatAvatar::Instance) {
        if (!cat->IsDisplayed()) cat->MoveToLeftBottomCorner(false);
        cat->SetDefaultPlayerCat(true);
    }
    startRoutine(delayedInitShop());
}

engine::Routine CustomisationShopScreen::delayedInitShop() {
    placedTiles_ = 0;
    const SaveManager* saves = SaveManager::Instance;
    const CustomisationSO* items = DataContext::current().catalogue;
    if (!saves || !items || !firstElement) co_return;
    // Copied because the routine suspends after each tile, and a change of the saved list
    // meanwhile would invalidate the loop's iterators.
    const std::vector<std::string> names = saves->localInfo.listOfItemOnlineShop;
    engine::GameObject* parent = firstElement->gameObject().parent();
    for (const std::string& name : names) {
        const CustomisationSO::CommonItemClass* item = items->getItem(name);
        if (!item) continue;
        if (!isWearableOrTheme(item->type)) {
            engine::Log::warning("shop list item '" + name + "' is not a wearable item or a theme: not sold here");
            continue;
        }
        ItemCustoShop* tile = firstElement.get();
        // The first sellable item reuses the scene's own tile and later ones spawn copies. Only
        // placed tiles are counted, so skipped names leave no gap: a valid, an unknown and another
        // valid name take sibling positions 0 and 1.
        if (placedTiles_ > 0) {
            engine::GameObject& copy = Spawn(tilePrefab);
            tile = copy.getComponent<ItemCustoShop>();
        }
        if (!tile) continue;
        tile->gameObject().setParent(parent, false);
        tile->listener = this;
        tile->Init(*item);
        tile->transform().localScale = engine::Vec3::one();
        tile->gameObject().setSiblingIndex(placedTiles_);
        ++placedTiles_;
        // One tile per frame spreads the cost of building a long list.
        co_await engine::endOfFrame();
    }
}

// Resets the cat and the theme to the player's own before applying the preview, so that a theme
// tried earlier does not linger behind a hat tried next. Nothing is bought or equipped here.
void CustomisationShopScreen::SelectItem(const CustomisationSO::CommonItemClass& item, ItemCustoShop* tile) {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    CatAvatar* cat = CatAvatar::Instance;
    if (cat) cat->SetDefaultPlayerCat(false);
    changeTheme(profile->themeIndex, false);

    // When onEnable restores the selection, `item` refers to the value inside currentItem, so this
    // assigns it to itself, which changes nothing.
    currentItem = item;
    currentItemCustoShop = tile;
    if (cat) cat->Speak(text(item.name), 0);

    if (item.type != Constants_quilmar::Themes) {
        if (themeGroup) themeGroup->setActive(false);
        if (buttonThemeImage) buttonThemeImage->color = profile->getCurrentTheme().buttonColor;
        wearOnMainCat(item);
    }
    showButtonFor(item, *profile);
    // Comes after the reset to the profile's theme above, which would otherwise undo this preview.
    if (item.type == Constants_quilmar::Themes) changeTheme(item.id, false);
    if (nameText) {
        nameText->text = text(item.name);
        nameText->gameObject().setActive(true);
    }
    if (priceText) priceText->text = std::to_string(PlayerInfo::getPriceWIthRefund(item.price));
}

// Hides all three buttons first, so at most one is visible whatever was shown before. The choice
// depends on ownership, on the equipped index, and on the coins against the price after refund.
void CustomisationShopScreen::showButtonFor(const CustomisationSO::CommonItemClass& item, PlayerInfo& profile) {
    show(buyButton, false);
    show(buyMoreButton, false);
    show(selectButton, false);
    const bool unlocked = profile.IsTheItemUnlocked(&item);
    const std::int32_t* index = equipIndexOf(profile, item.type);
    const bool equipped = index && *index == item.id;  // themes never count as worn here
    switch (chooseShopButton(unlocked, equipped, profile.coins, PlayerInfo::getPriceWIthRefund(item.price))) {
        case SHOP_BUTTON::Buy: show(buyButton, true); break;
        case SHOP_BUTTON::BuyMore: show(buyMoreButton, true); break;
        case SHOP_BUTTON::Select: show(selectButton, true); break;
        case SHOP_BUTTON::None: break;
    }
}

// Reads the state from the buttons themselves, so a button that is active under an inactive parent
// counts as not shown.
SHOP_BUTTON CustomisationShopScreen::shownButton() const {
    auto shown = [](const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); };
    if (shown(buyButton)) return SHOP_BUTTON::Buy;
    if (shown(buyMoreButton)) return SHOP_BUTTON::BuyMore;
    if (shown(selectButton)) return SHOP_BUTTON::Select;
    return SHOP_BUTTON::None;
}

int CustomisationShopScreen::getCurrentItemPrice() const {
    // The confirmation quotes what the purchase will charge: the kit's price while one is tried on.
    for (const DezOvaStandLink* stand : {dezOvaStand, dezOvaStand_2})
        if (stand && stand->isDezOvaSelected()) return stand->getCurrentKitPrice();
    // The same price function feeds the label in SelectItem and the charge in BuySelectedItem, so
    // the three agree. Without a selection the price is 0.
    return currentItem ? PlayerInfo::getPriceWIthRefund(currentItem->price) : 0;
}

bool CustomisationShopScreen::isSelectedItemOwned() const {
    // A kit on a stand answers for itself in BuySelectedItem.
    for (const DezOvaStandLink* stand : {dezOvaStand, dezOvaStand_2})
        if (stand && stand->isDezOvaSelected()) return false;
    const SaveManager* saves = SaveManager::Instance;
    return currentItem && saves && saves->playerInfo.IsTheItemUnlocked(&*currentItem);
}

void CustomisationShopScreen::BuySelectedItem() {
    // A selected kit that is not owned yet is bought by its stand, and the method returns before
    // it reaches currentItem, so an item chosen earlier is not charged as well.
    for (DezOvaStandLink* stand : {dezOvaStand, dezOvaStand_2}) {
        if (stand && stand->isDezOvaSelected() && !stand->isThisDezOvaAlreadyOwned()) {
            stand->buyCurrentdezova();
            show(buyButton, false);
            return;
        }
    }
    for (DezOvaStandLink* stand : {dezOvaStand, dezOvaStand_2}) {
        if (stand && stand->isDezOvaSelected()) {
            DisplayBuyCoins();
            return;
        }
    }
    SaveManager* saves = SaveManager::Instance;
    if (!currentItem || !saves) return;
    // A copy keeps the item that is charged, unlocked and reported the same, even if the selection
    // changes during the calls below.
    const CustomisationSO::CommonItemClass item = *currentItem;
    PlayerInfo& profile = saves->playerInfo;
    if (profile.IsTheItemUnlocked(&item)) {
        // A second tap of a stale confirmation must not charge again.
        engine::Log::warning("'" + item.name + "' is owned already: not bought again");
        show(buyButton, false);
        return;
    }
    const int price = PlayerInfo::getPriceWIthRefund(item.price);
    // Checked before the step so that a lack of coins leads to the coin shop instead of looking
    // like a failed save.
    if (!profile.CanBuy(price)) {
        DisplayBuyCoins();
        return;
    }
    // The coins, the item and its equipping reach the disk together.
    const bool saved = saveProfileStep(*saves, [&](PlayerInfo& p) {
        // The charge comes first: if it is refused, the step ends before anything is unlocked or
        // equipped.
        if (!p.Buy(price)) return false;
        p.Unlock(item);
        // Themes have no equip index, so the pointer is null for them and the next line sets
        // themeIndex instead.
        if (std::int32_t* index = equipIndexOf(p, item.type)) *index = item.id;
        if (item.type == Constants_quilmar::Themes) p.themeIndex = item.id;
        return true;
    });
    // Runs after a failed save too, so the header is refreshed from the profile in both outcomes.
    if (ScreensManager* screens = ScreensManager::instance)
        if (screens->TopUI) screens->TopUI->updateTexts(false);
    if (!saved) {
        // The cat says why; the page offers the purchase again.
        showButtonFor(item, profile);
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->analyseBuyCusto(std::string(Constants_quilmar::toString(item.type)), item.name, item.price,
                                   std::string(Constants_quilmar::toString(item.rarity)));
    AchievementManager::instance().checkAndReplaceAchievement(Achievements::FASHION_VICTIM, 1, false);
    // Reached only once the purchase is saved. It sets the same equip index again, but is needed
    // for the rest: the cat's reaction, the theme change and the refresh of the tiles.
    ValidSelectedItem(currentItemCustoShop.get());
    saves->launchSaveOurBackUpFile();
    show(buyButton, false);
    if (currentItemCustoShop) currentItemCustoShop->UpdateDisplay();
}

// An owned kit on a stand is equipped as a whole and hides all three buttons; otherwise the single
// current item is equipped.
void CustomisationShopScreen::ValidSelectItem() {
    for (DezOvaStandLink* stand : {dezOvaStand, dezOvaStand_2}) {
        if (stand && stand->isDezOvaSelected() && stand->isThisDezOvaAlreadyOwned()) {
            show(buyButton, false);
            show(buyMoreButton, false);
            show(selectButton, false);
            stand->equipKit();
            return;
        }
    }
    ValidSelectedItem(currentItemCustoShop.get());
}

// Equips the current item without checking ownership, so callers must offer it only for owned
// items. A wearable's index is written straight into the profile, while a theme goes through
// changeTheme with storing on.
void CustomisationShopScreen::ValidSelectedItem(ItemCustoShop* tile) {
    PlayerInfo* profile = DataContext::current().profile;
    if (!currentItem || !profile) return;
    const CustomisationSO::CommonItemClass& item = *currentItem;
    if (std::int32_t* index = equipIndexOf(*profile, item.type)) {
        *index = item.id;
        if (CatAvatar* cat = CatAvatar::Instance) cat->BeHappyOnce();
    } else if (item.type == Constants_quilmar::Themes) {
        changeTheme(item.id, true);
    }
    // Tiles are refreshed after the index has changed, so that the one worn before can drop its
    // mark. The chosen tile gets its selected look last, or the refresh could overwrite it.
    for (const SpawnedObject& spawned : listOfObjectsToRemove)
        if (spawned.object)
            if (auto* each = spawned.object->getComponent<ItemCustoShop>()) each->UpdateDisplay();
    if (tile) tile->DisplaySelectItem();
    show(selectButton, false);
}

void CustomisationShopScreen::DisplayBuyCoins() {
    if (shop) shop->DisplayCoinShop();
}

void CustomisationShopScreen::SeeIrlShop() {
    // Counted before the address is tested, so a tap is reported even when no page can be opened.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyseClickOnSupport("IRL_SHOP");
    if (merchandiseAddress.empty()) {
        engine::Log::warning("no merchandise address is set");
        return;
    }
    engine::Application::openURL(merchandiseAddress);
}
