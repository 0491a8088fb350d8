/*
 * Switches the shop between its title, customisation, DezOva and coin pages by activating and
 * deactivating whole page objects, and trades brushes for coins. Enabling the screen goes back to
 * the title page. The selection group is not part of a page, so the page methods set it
 * themselves, along with the cat's corner where the page needs one. A trade changes the profile
 * inside one saved step, then refreshes the header and the trade buttons from the new stock.
 */
#include "cat/ShopScreen.h"

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/ItemManager.h"
#include "cat/ProfileStep.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

namespace {

// Asks for the state in the hierarchy: a page whose own flag is on still counts as not shown while
// a parent is inactive.
bool shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
void show(engine::GameObject* o, bool value) {
    if (o) o->setActive(value);
}

}  // namespace

void ShopScreen::onEnable() {
    DisplayTitle();
    UpdateTradeButton();
}

void ShopScreen::DisplayTitle() {
    show(titleShopScreen.get(), true);
    show(selectionActions.get(), false);
    if (custoShopScreen) show(&custoShopScreen->gameObject(), false);
    show(coinPage.get(), false);
    show(dezOvaPage.get(), false);
    if (tradeButton) show(&tradeButton->gameObject(), false);
    isDisplayingCoins = false;
}

void ShopScreen::DisplayCustoShop() {
    isDisplayingCoins = false;
    show(titleShopScreen.get(), false);
    show(coinPage.get(), false);
    show(dezOvaPage.get(), false);
    if (custoShopScreen) {
        show(&custoShopScreen->gameObject(), true);
        // displayKitCatShop() switches this label off by itself, so showing its parent alone would
        // leave the price hidden here.
        if (custoShopScreen->priceText) show(&custoShopScreen->priceText->gameObject(), true);
    }
    show(selectionActions.get(), true);
    if (CatAvatar* cat = CatAvatar::Instance) cat->MoveToLeftBottomCorner(false);
}

void ShopScreen::displayKitCatShop() {
    isDisplayingCoins = false;
    show(titleShopScreen.get(), false);
    if (custoShopScreen) show(&custoShopScreen->gameObject(), false);
    show(dezOvaPage.get(), true);
    if (ItemManager* items = ItemManager::Instance()) items->updateDezOva();
    // Nothing of the customisation page's selection: the stands fill these once a kit is tried on.
    if (CustomisationShopScreen* custo = custoShopScreen.get()) {
        for (auto* button : {&custo->buyButton, &custo->buyMoreButton, &custo->selectButton})
            if (*button) (*button)->gameObject().setActive(false);
        for (auto* label : {&custo->nameText, &custo->priceText})
            if (*label) (*label)->gameObject().setActive(false);
    }
    show(selectionActions.get(), true);
    if (CatAvatar* cat = CatAvatar::Instance) cat->MoveToLeftTopCornerShop();
}

void ShopScreen::DisplayCoinShop() {
    show(titleShopScreen.get(), false);
    if (custoShopScreen) show(&custoShopScreen->gameObject(), false);
    show(dezOvaPage.get(), false);
    show(coinPage.get(), true);
    show(selectionActions.get(), false);
    if (tradeButton) show(&tradeButton->gameObject(), true);
    isDisplayingCoins = true;
    // Counted again on opening, since the stock may have changed after the screen was enabled.
    UpdateTradeButton();
    if (CatAvatar* cat = CatAvatar::Instance) cat->MoveToLeftBottomCorner(false);
}

bool ShopScreen::isTitleShown() const { return shown(titleShopScreen.get()); }
bool ShopScreen::isCustoShown() const { return custoShopScreen && shown(&custoShopScreen->gameObject()); }
bool ShopScreen::isDezOvaShown() const { return shown(dezOvaPage.get()); }

void ShopScreen::UpdateTradeButton() {
    // Without a save manager both buttons are disabled. One brush is enough for either, as trading
    // all of one is a valid trade.
    SaveManager* saves = SaveManager::Instance;
    // The real stock, not the developer switch's 99: the trade spends real brushes.
    const bool any = saves && saves->playerInfo.magicPaintBrushNumber >= 1;
    if (tradeButton) tradeButton->interactable = any;
    if (tradeAllButton) tradeAllButton->interactable = any;
}

void ShopScreen::TradeAction(int pNbBrushes) {
    SaveManager* saves = SaveManager::Instance;
    if (!saves) return;
    // Both amounts change in the same step, so one save covers them. With 3 brushes, a trade of 3
    // takes 3 and adds 15 coins, while a trade of 4 fails the test and changes neither.
    const bool saved = saveProfileStep(*saves, [pNbBrushes](PlayerInfo& p) {
        if (pNbBrushes >= 1 && p.magicPaintBrushNumber >= pNbBrushes) {
            p.addMagicPaintBrush(-pNbBrushes);
            p.AddCoins(COINS_PER_BRUSH * pNbBrushes, false);
        }
        return true;  // saved in every case, as a trade always was
    });
    if (ScreensManager* screens = ScreensManager::instance)
        if (screens->TopUI) screens->TopUI->updateTexts(false);
    // Needed after the trade: spending the last brush must disable both buttons.
    UpdateTradeButton();
    // After a failed save the cat is saying why, not rejoicing.
    if (CatAvatar* cat = CatAvatar::Instance; cat && saved) cat->BeHappyOnce();
}

// The whole stock goes in one trade, so 7 brushes give 35 coins with a single save. A stock of 0
// is stopped by the lower bound in TradeAction().
void ShopScreen::TradeAllAction() {
    SaveManager* saves = SaveManager::Instance;
    if (saves) TradeAction(saves->playerInfo.magicPaintBrushNumber);
}
