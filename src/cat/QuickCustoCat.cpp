/*
 * Lists the items of one kind as a row of tiles and puts a touched one on the cat. A listing
 * starts in startListing, which refuses while routineIsWorking is set, and runs in
 * DisplayItemCusto over several frames. It reuses firstElement for the first item and spawns a
 * tile for each later one. A touch comes back through tileTouched to SelectItem, which stores the
 * choice, refreshes the tiles and dresses the cat.
 */
#include "cat/QuickCustoCat.h"

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/ShopScreen.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"

namespace tween = engine::tween;

std::vector<const CustomisationSO::CommonItemClass*> QuickCustoCat::itemsOf(const CustomisationSO& catalogue,
                                                                          Constants_quilmar::ITEM_TYPE kind) {
    std::vector<const CustomisationSO::CommonItemClass*> items;
    // The lambda is generic because the lists may hold different item types; each address is
    // stored as a pointer to the common part. The pointers refer into the catalogue, so they are
    // good only while its lists stay in place.
    auto add = [&items](const auto& list) {
        for (const auto& item : list) items.push_back(&item);
    };
    switch (kind) {
        case Constants_quilmar::Cats: add(catalogue.listOfCats); break;
        case Constants_quilmar::Themes: add(catalogue.listOfThemes); break;
        case Constants_quilmar::Hats: add(catalogue.listOfHats); break;
        case Constants_quilmar::Boxes: add(catalogue.listOfBoxes); break;
        case Constants_quilmar::Glasses: add(catalogue.listOfGlasses); break;
        default: add(catalogue.listOfCollars); break;
    }
    return items;
}

void QuickCustoCat::onEnable() {
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat) return;
    // The first tile stays visible only if the launch screen is known to be shown; without a
    // screens link it is hidden too.
    if (firstElement && !(cat->neighbours.screens && cat->neighbours.screens->isLaunchScreenShown()))
        firstElement->gameObject().setActive(false);
    cat->SetDuringCusto(true);
}

void QuickCustoCat::onDisable() {
    if (CatAvatar* cat = CatAvatar::Instance) cat->SetDuringCusto(false);
    curtainTween_.kill();
    // The tiles stay out: the next listing hands them back.
}

void QuickCustoCat::startListing(Constants_quilmar::ITEM_TYPE kind) {
    if (routineIsWorking || !isActiveAndEnabled()) return;
    startRoutine(DisplayItemCusto(kind));
}

void QuickCustoCat::listItemsOfKind(Constants_quilmar::ITEM_TYPE kind) {
    // The panel is activated first because startListing does nothing on an inactive one.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    startListing(kind);
}

bool QuickCustoCat::isShopCustoPageShown() const { return shop && shop->isCustoShown(); }

void QuickCustoCat::hideShopCustoPage() {
    if (shop && shop->custoShopScreen) shop->custoShopScreen->gameObject().setActive(false);
}

engine::Routine QuickCustoCat::DisplayItemCusto(Constants_quilmar::ITEM_TYPE pItemType) {
    routineIsWorking = true;
    itemType = pItemType;
    RemoveListOfObjects();
    listedCount_ = 0;
    AnimateCurtain();
    // The list is sized once, when it is full, not at every tile.
    engine::ContentSizeFitter* fitter = content ? content->getComponent<engine::ContentSizeFitter>() : nullptr;
    // DisplayItemCusto has no early return after this point, so the fitter is always switched on
    // again once the loop ends; a new exit would have to do the same.
    if (fitter) fitter->setEnabled(false);
    const DataContext& context = DataContext::current();
    const PlayerInfo* profile = context.profile;
    std::vector<const CustomisationSO::CommonItemClass*> items;
    if (context.catalogue) items = itemsOf(*context.catalogue, pItemType);
    engine::GameObject* parent = firstElement ? firstElement->gameObject().parent() : nullptr;
    // Copies, since a later frame may find the catalogue's lists moved.
    std::vector<CustomisationSO::CommonItemClass> toList;
    for (const auto* item : items)
        if (CustoCounter::isListed(*item, profile)) toList.push_back(*item);
    // Counted before the first wait, while the pointers in items still refer to the catalogue as
    // it was read.
    const CustoCounter::Count counted = CustoCounter::count(items, profile);
    // With nothing to list the loop never touches the first tile, which would otherwise go on
    // showing an item of the previous kind.
    if (firstElement && firstElement->gameObject().activeSelf() && toList.empty())
        firstElement->gameObject().setActive(false);

    for (const CustomisationSO::CommonItemClass& item : toList) {
        if (!firstElement || !parent) break;
        ItemCustoShop* tile = firstElement.get();
        // The first item takes the existing tile without waiting. Five items thus need four
        // spawned tiles and four waits, and end at sibling indices 0 to 4.
        if (listedCount_ > 0) {
            co_await engine::endOfFrame();  // one new tile per frame
            tile = Spawn(tilePrefab).getComponent<ItemCustoShop>();
        }
        if (!tile) continue;
        tile->gameObject().setActive(true);
        tile->gameObject().setParent(parent, false);
        tile->listener = this;
        tile->Init(item);
        tile->transform().localScale = engine::Vec3::one();
        // The sibling index keeps the row in catalogue order whatever order the children had
        // before; listedTiles reads the children in that order.
        tile->gameObject().setSiblingIndex(listedCount_);
        if (profile && profile->IsTheItemSelected(item)) selectedItem = tile;
        ++listedCount_;
    }
    if (fitter) fitter->setEnabled(true);
    // The running flag is cleared in the callback given to the counter, not here, so new listings
    // are refused until the counter calls it.
    if (custoCounter)
        custoCounter->startRoutine(custoCounter->updateCountingtext(listedCount_, counted.total, [this] {
            routineIsWorking = false;
            if (makeTabsInteractable) makeTabsInteractable();
        }));
    else
        routineIsWorking = false;
}

std::vector<ItemCustoShop*> QuickCustoCat::listedTiles() const {
    std::vector<ItemCustoShop*> tiles;
    if (!firstElement || !firstElement->gameObject().parent()) return tiles;
    // The parent can also hold hidden tiles or ones without an item, so both are filtered out.
    for (engine::GameObject* child : firstElement->gameObject().parent()->children())
        if (auto* tile = child->getComponent<ItemCustoShop>(); tile && child->activeSelf() && tile->hasItem())
            tiles.push_back(tile);
    return tiles;
}

void QuickCustoCat::UdpateAllItems() {
    for (ItemCustoShop* tile : listedTiles()) tile->UpdateDisplay();
}

void QuickCustoCat::AnimateCurtain() {
    if (!curtains) return;
    engine::Transform& t = curtains->transform();
    tween::killTweensOf(t);
    // The curtain covers the row in 0.1 s, then slides back to -400 in 0.8 s, going slightly past
    // it before settling. The second move replaces curtainTween_, so onDisable stops whichever of
    // the two is running.
    curtainTween_ = tween::anchoredMoveXTo(t, 0, 0.1f).onComplete([this, &t] {
        curtainTween_ = tween::anchoredMoveXTo(t, -400, 0.8f).setEase(engine::Ease::OutBack);
    });
}

void QuickCustoCat::tileTouched(ItemCustoShop& tile) {
    // A missing hook does not block the touch: without duringTransition nothing counts as sliding,
    // and without quickOptionsShown the options count as shown.
    if (duringTransition && duringTransition()) return;
    if (quickOptionsShown && !quickOptionsShown()) return;
    SelectItem(tile.CommunItem());
}

void QuickCustoCat::SelectItem(const CustomisationSO::CommonItemClass& pCustomItem) {
    PlayerInfo* profile = DataContext::current().profile;
    CatAvatar* cat = CatAvatar::Instance;
    if (!profile) return;
    // The choice is stored before the tiles refresh, so that they draw the new state.
    ItemCustoShop::wearAndStore(pCustomItem);
    UdpateAllItems();
    if (displayMessage) displayMessage(DataContext::current().text(pCustomItem.name));
    if (cat) cat->Equip();
}
