/*
 * Runs one kit stand: it shows a kit, tries it on the main cat, sells it and puts it on. openShop
 * stores a copy of the kit, and the other methods work from that copy. A try-on changes only what
 * the cat and the screen show and points the page's shared labels and buttons at this kit;
 * endTryOn puts the player's own look back. A purchase runs as a single profile step, inside which
 * the kit is unlocked, its pieces join the catalogue and equipKit selects them. The selected_ flag
 * tells which stand's kit is being tried on.
 */
#include "cat/DezOvaStand.h"

#include "cat/CatAvatar.h"
#include "cat/ProfileStep.h"
#include "data/Achievements.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "data/ThemesSO.h"
#include "online/AchievementManager.h"
#include "online/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

using C = Constants_quilmar;

namespace {

std::string text(const std::string& key) { return DataContext::current().text(key); }

// Both forms of show accept an unset reference, so a scene without one of these parts still works.
void show(engine::GameObject* object, bool value) {
    if (object) object->setActive(value);
}

void show(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->gameObject().setActive(value);
}

void refreshHeader() {
    if (ScreensManager* screens = ScreensManager::instance)
        if (screens->TopUI) screens->TopUI->updateTexts(false);
}

ScreensManager* screens() { return ScreensManager::instance; }

}  // namespace

std::string DezOvaStand::displayName() const { return currentDezOva ? text(currentDezOva->name) : std::string(); }

void DezOvaStand::openShop(const DezOva& kit) {
    // The old try-on has to end before currentDezOva is replaced. Opening the same kit number
    // again keeps the try-on going.
    if (currentDezOva && currentDezOva->number != kit.number) endTryOn();
    currentDezOva = kit;
    gameObject().setActive(true);
    openShop();
}

// Disabling the object may reach endTryOn again through onDisable; that second call finds
// selected_ false and does nothing.
void DezOvaStand::closeShop() {
    endTryOn();
    gameObject().setActive(false);
}

// The member keeps the price before the refund rule, and each place that shows or charges it
// applies getPriceWIthRefund itself. Storing the reduced price here would apply the rule twice.
void DezOvaStand::setPrice(int p) {
    price = p;
    if (isDezOvaAvailable && priceText) priceText->text = std::to_string(PlayerInfo::getPriceWIthRefund(p));
}

void DezOvaStand::openShop() {
    if (!currentDezOva) return;
    const DezOva& kit = *currentDezOva;
    setPrice(kit.price);
    const engine::Color shadow = kit.themeStruct.catavatarBackgroundColor;
    if (specialShadow) specialShadow->color = shadow;
    if (nameText) {
        nameText->color = shadow;
        nameText->text = text(kit.name);
    }
    // The further texts are found by suffix: a kit named "foo" needs the keys "foo",
    // "foo_description" and "foo_datelimit".
    if (descriptionText) descriptionText->text = text(kit.name + "_description");
    if (datelimitText) datelimitText->text = text(kit.name + "_datelimit");
    if (specialShadow) specialShadow->text = text(kit.name);
    if (cornerImage) cornerImage->sprite = kit.corner;
    if (frameImage) {
        frameImage->sprite = kit.frame;
        // Slicing needs a border. A kit whose frameBorder is 0, or a missing frame, falls back to
        // the simple type, replacing the sliced type set when the stand was built.
        frameImage->type = kit.frame && kit.frame->hasBorder() ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    }
    const bool owned = isThisDezOvaAlreadyOwned();
    show(checkmark.get(), owned);
    show(priceObject.get(), !owned);
    buildDezOvaPicture();
}

bool DezOvaStand::isThisDezOvaAlreadyOwned() const {
    const PlayerInfo* profile = DataContext::current().profile;
    // The range test comes before the profile is asked, so an out-of-range number never reaches
    // the owned flags.
    return currentDezOva && profile && DezOva::validNumber(currentDezOva->number) &&
           profile->isDezOvaUnlocked(currentDezOva->number);
}

// Makes the preview cat once, as a copy of the main cat, and on later calls only puts it back in
// place. If there is no main cat yet, kitkatShower stays unset and the next call tries again.
void DezOvaStand::Init() {
    if (!kitkatShower) {
        CatAvatar* main = CatAvatar::Instance;
        CatAvatar* copy = main ? main->SpawnCopy(*this) : nullptr;
        if (!copy) {
            engine::Log::error("kit stand: no cat to preview the kit on");
            return;
        }
        kitkatShower = copy;
        engine::GameObject& holder = *copy->rectTransformParent;
        holder.setParent(previewPlace ? previewPlace.get() : &gameObject(), false);
        // A picture, not a cat to play with: none of its parts takes a touch.
        for (engine::Button* button : copy->gameObject().getComponentsInChildren<engine::Button>(true))
            button->setEnabled(false);
        for (engine::Image* part : {copy->cat.get(), copy->hat.get(), copy->collar.get(), copy->glasses.get(),
                                    copy->box.get()})
            if (part) part->raycastTarget = false;
        holder.transform().localScale = {PREVIEW_SCALE, PREVIEW_SCALE, 1};
        copy->targetScale = PREVIEW_SCALE;
    }
    engine::Transform& placed = kitkatShower->rectTransformParent->transform();
    placed.anchorMin = placed.anchorMax = {0.5f, 0.5f};
    placed.setAnchoredPosition({0, 50});
    kitkatShower->AppearAndStopDirect(true);
    kitkatShower->displayDummyHead(false);
}

// Init may fail to make a cat, so the test for kitkatShower has to come after it.
void DezOvaStand::buildDezOvaPicture() {
    Init();
    if (!currentDezOva || !kitkatShower) return;
    const DezOva& kit = *currentDezOva;
    CatAvatar& preview = *kitkatShower;
    preview.SetCustomisationBox(kit.Box);
    preview.SetCustomisationCollar(kit.Collar);
    // The same preview cat serves every kit this stand shows, so a kit without a hat sets 0
    // explicitly; skipping the call would leave the previous kit's hat on. The glasses below
    // follow the same rule.
    if (kit.Hat.name.empty()) preview.SetCustomisationHat(0);
    else preview.SetCustomisationHat(kit.Hat);
    preview.SetCustomisationCat(kit.Cat);
    if (kit.Glasses.name.empty()) preview.SetCustomisationGlasses(0);
    else preview.SetCustomisationGlasses(&kit.Glasses);
    preview.DisplayBoxAndBody(true);
    if (kitkatFrame) kitkatFrame->sprite = UiSprites::of(scene()).get(kit.themeStruct.frameSprite);
}

void DezOvaStand::tryKit(bool on) {
    selected_ = on;
    if (!on || !currentDezOva) return;
    const DezOva& kit = *currentDezOva;
    if (CatAvatar* cat = CatAvatar::Instance) {
        // Starts from the player's own look, which also removes pieces of a kit tried on before. A
        // kit without a hat or glasses therefore leaves the player's own in place, unlike the
        // preview on the stand.
        cat->SetDefaultPlayerCat(false);
        cat->SetCustomisationBox(kit.Box);
        cat->SetCustomisationCollar(kit.Collar);
        if (!kit.Hat.name.empty()) cat->SetCustomisationHat(kit.Hat);
        cat->SetCustomisationCat(kit.Cat);
        if (!kit.Glasses.name.empty()) cat->SetCustomisationGlasses(&kit.Glasses);
    }
    equipThemeStruct();
    // For a moment: the bubble would otherwise stay over the other stand's switch.
    if (CatAvatar* cat = CatAvatar::Instance) cat->Speak(displayName(), SPEECH_SECONDS);
    updateCustoShopButtons();
}

// Applies the theme record carried by the kit, not a catalogue entry, because a kit that has not
// been bought may not have its theme there yet.
void DezOvaStand::equipThemeStruct() {
    if (!currentDezOva) return;
    if (ScreensManager* s = screens()) s->applyThemeStruct(currentDezOva->themeStruct);
}

void DezOvaStand::updateCustoShopButtons() {
    CustomisationShopScreen* page = custoshop.get();
    if (!page || !currentDezOva) return;
    // All three buttons are hidden first and exactly one is shown again below: select for an owned
    // kit, buy when the coins suffice, otherwise buy more. Without a profile the result is buy
    // more.
    show(page->buyButton, false);
    show(page->buyMoreButton, false);
    show(page->selectButton, false);
    if (page->nameText) {
        page->nameText->text = displayName();
        page->nameText->gameObject().setActive(true);
    }
    // This is the same calculation buyCurrentdezova charges with, so the price shown, the CanBuy
    // test and the coins taken agree.
    const int rulePrice = PlayerInfo::getPriceWIthRefund(price);
    if (page->priceText) {
        page->priceText->text = std::to_string(rulePrice);
        page->priceText->gameObject().setActive(true);
    }
    const bool owned = isThisDezOvaAlreadyOwned();
    show(checkmark.get(), owned);
    show(priceObject.get(), !owned);
    if (owned) {
        show(page->selectButton, true);
        return;
    }
    const PlayerInfo* profile = DataContext::current().profile;
    if (profile && profile->CanBuy(rulePrice)) show(page->buyButton, true);
    else show(page->buyMoreButton, true);
}

void DezOvaStand::buyCurrentdezova() {
    SaveManager* saves = SaveManager::Instance;
    if (!saves || !currentDezOva) return;
    // A copy: the purchase is of the kit shown now, whatever loads meanwhile.
    const DezOva kit = *currentDezOva;
    const int n = kit.number;
    // A kit already owned stops here, so a repeated tap cannot charge for it a second time.
    if (!DezOva::validNumber(n) || saves->playerInfo.isDezOvaUnlocked(n)) return;
    const int rulePrice = PlayerInfo::getPriceWIthRefund(price);
    // The order inside the step matters. Buy comes first, so a refusal leaves nothing unlocked.
    // UnlockDezOva must precede equipKit, which refuses a kit that is not owned, and the pieces
    // must be in the catalogue before equipKit looks them up by name. BuyDezOvaPiece and equipKit
    // reach the profile through DataContext, so that has to be the same profile as p.
    const bool saved = saveProfileStep(*saves, [&](PlayerInfo& p) {
        if (!p.Buy(rulePrice)) return false;
        p.UnlockDezOva(n);
        BuyDezOvaPiece(kit.Box);
        BuyDezOvaPiece(kit.Cat);
        BuyDezOvaPiece(kit.Collar);
        if (!kit.Hat.name.empty()) BuyDezOvaPiece(kit.Hat);
        BuyDezOvaPiece(kit.Theme);
        if (!kit.Glasses.name.empty()) BuyDezOvaPiece(kit.Glasses);
        equipKit();  // its equip indexes and theme go into this step's save
        return true;
    });
    // Runs for both outcomes, so the header shows the coins as they stand after the purchase or
    // after its undoing.
    refreshHeader();
    if (!saved) {
        // Coins short, or the save failed and the step was undone (the cat says so): the cat
        // still wears the kit as tried on, and the page says what is possible now.
        updateCustoShopButtons();
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->analyseBuyCusto("kitkat", kit.name, price, "dezova");
    // Everything from here on follows a purchase that is already saved; a failed one returned
    // above and earns no achievement and no saved look.
    AchievementManager::instance().checkAndReplaceAchievement(Achievements::FASHION_VICTIM, 1, false);
    if (ItemManager* items = ItemManager::Instance()) items->startRoutine(items->saveKKBytesFromShopFileToOwnedFile(standNumber()));
    // Saved under its display name; the two marks a look's file cannot hold (a name still its
    // text key has "_") become spaces rather than losing the look.
    std::string look = displayName();
    for (char& c : look)
        if (c == ':' || c == '_') c = ' ';
    saves->saveCatMemory(changeDezOvaIntoString(), look);
    updateCustoShopButtons();
    saves->launchSaveOurBackUpFile();
    // Both callbacks are optional, so each is tested before it is called. The online save is tried
    // only while connected.
    if (isConnected && isConnected() && trySaveOnlineAfterPurchase) trySaveOnlineAfterPurchase();
}

// The piece has to join the catalogue first; if it cannot, nothing is unlocked. The unlock then
// uses the catalogue's own entry, found by name, rather than the kit's copy.
void DezOvaStand::BuyDezOvaPiece(const CustomisationSO::CommonItemClass& item) {
    if (item.name.empty() || !currentDezOva) return;
    ItemManager* items = ItemManager::Instance();
    PlayerInfo* profile = DataContext::current().profile;
    if (!items || !items->catalogue || !profile || !items->addPieceToCatalogue(item, *currentDezOva)) return;
    if (const CustomisationSO::CommonItemClass* added = items->catalogue->getItem(item.name)) profile->Unlock(*added);
    refreshHeader();
}

void DezOvaStand::BuyDezOvaPiece(const CustomisationSO::CatClass& cat) {
    // The cast selects the overload for common items. Without it the call would match this same
    // function and recurse without end.
    BuyDezOvaPiece(static_cast<const CustomisationSO::CommonItemClass&>(cat));
}

// Writes six ids in the fixed order box, collar, cat, hat, glasses, theme, for example
// "12;7;30;4;9;15". Missing hats or glasses still write the id they hold, so the position of every
// field stays the same.
std::string DezOvaStand::changeDezOvaIntoString() const {
    if (!currentDezOva) return {};
    const DezOva& kit = *currentDezOva;
    std::string code;
    // The casts give the list a single pointer type, which a braced list in a range-for needs; the
    // cat's pointer would otherwise be of its derived type.
    for (const CustomisationSO::CommonItemClass* piece :
         {static_cast<const CustomisationSO::CommonItemClass*>(&kit.Box), &kit.Collar,
          static_cast<const CustomisationSO::CommonItemClass*>(&kit.Cat), &kit.Hat, &kit.Glasses, &kit.Theme}) {
        if (!code.empty()) code += ";";
        code += std::to_string(piece->id);
    }
    return code;
}

void DezOvaStand::equipKit() {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* catalogue = DataContext::current().catalogue;
    if (!currentDezOva || !profile || !catalogue) return;
    if (!isThisDezOvaAlreadyOwned()) {
        engine::Log::warning("kit " + std::to_string(currentDezOva->number) + " is not the player's: not worn");
        return;
    }
    const DezOva& kit = *currentDezOva;
    // Only what the catalogue has: a piece that never joined it is skipped, not read.
    auto wear = [&](const CustomisationSO::CommonItemClass& piece, std::int32_t& index) {
        if (piece.name.empty()) return;
        if (const CustomisationSO::CommonItemClass* item = catalogue->getItemforDezOva(piece.name)) index = item->id;
        else engine::Log::warning("kit " + std::to_string(kit.number) + ": its piece " + piece.name + " is not in the catalogue");
    };
    wear(kit.Box, profile->boxCustoIndex);
    wear(kit.Collar, profile->collarCustoIndex);
    wear(kit.Cat, profile->catCustoIndex);
    wear(kit.Hat, profile->hatCustoIndex);
    wear(kit.Glasses, profile->glassesCustoIndex);
    // The theme goes through a local variable that starts as the current theme, so a missing theme
    // piece passes the present one on. The screens manager makes the change when there is one;
    // otherwise the index is written straight to the profile.
    std::int32_t theme = profile->themeIndex;
    wear(kit.Theme, theme);
    // This has to follow the wear calls, since it dresses the cat in the player's own look, which
    // those calls have just changed.
    if (CatAvatar* cat = CatAvatar::Instance) cat->SetDefaultPlayerCat(true);
    if (ScreensManager* s = screens()) s->changeTheme(theme, true);
    else profile->themeIndex = theme;
}

// Leaving the page, or a kit leaving the stand, ends a try-on: the cat and
// the screen wear the player's own again.
void DezOvaStand::onDisable() { endTryOn(); }

void DezOvaStand::endTryOn() {
    // A stand whose kit is not being tried on must leave the cat alone: closing it would otherwise
    // undress a kit tried on at the other stand.
    if (!selected_) return;
    // The switch is turned off without notifying, so its listener does not call tryKit in the
    // middle of this clean-up.
    if (tryOnToggle) tryOnToggle->setIsOnWithoutNotify(false);
    selected_ = false;
    if (CatAvatar* cat = CatAvatar::Instance) cat->SetDefaultPlayerCat(false);
    if (ScreensManager* s = screens()) s->UpdateTheme();
}
