/*
 * Builds a tile for one catalogue item and fills it, showing theme colours, a dressed preview cat
 * or a flat picture according to the item's type. makePrefab wires the parts, Init takes an item
 * and picks the look, and UpdateDisplay sets price, ownership and selection from the current
 * profile. A touch goes to the listener, while Equip writes the choice to the profile and the main
 * cat. On tiles built with the reveal parts, DisplayDetailedInfo draws what the item grants, shows
 * it and applies it on request; Init has to come first.
 */
#include "cat/ItemCustoShop.h"

#include <string>

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "screens/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float TILE_SIZE = 180;

void show(GameObject* object, bool value) {
    if (object) object->setActive(value);
}
// Acts on the part's whole game object, so its children go with it. An unset part is skipped,
// which lets one code path serve tiles built with and without the reveal parts.
template <class T>
void show(const engine::Ref<T>& part, bool value) {
    if (part) part->gameObject().setActive(value);
}

PlayerInfo* profile() { return DataContext::current().profile; }

Color completionColor() {
    PlayerInfo* player = profile();
    return player ? player->getCurrentTheme().completionColor : Color::white();
}

}  // namespace

ItemCustoShop::ItemCustoShop() {
    // The preview cat is the tile's for its whole life: disabling a pooled
    // tile must not hand it back.
    resetObjectState = MANUAL;
}

// Without withReveal the name, new, quantity and coins parts and the equip button are not built.
// DisplayDetailedInfo takes a missing isNewLabel as its sign to stop before drawing a grant.
engine::Prefab ItemCustoShop::makePrefab(bool withReveal) {
    engine::Prefab prefab;
    prefab.name = "ItemCustoShop";
    prefab.build = [withReveal](GameObject& tile) {
        UiBuild ui(tile.scene());
        engine::Transform& t = tile.transform();
        t.anchorMin = t.anchorMax = t.pivot = Vec2{0.5f, 0.5f};
        t.sizeDelta = {TILE_SIZE, TILE_SIZE};
        ItemCustoShop& item = tile.addComponent<ItemCustoShop>();
        item.backgroundImage = &ui.image(tile, Color::white(), "ui/tile");
        item.backgroundImage->type = engine::Image::Type::Sliced;

        GameObject& touch = ui.stretch(tile, "Touch");
        auto& toggle = touch.addComponent<engine::Toggle>();
        // Transparent, yet it is the image that takes the touches: the pictures built over it turn
        // raycastTarget off so that they do not cover it.
        auto& touchArea = ui.image(touch, Color::clear());
        toggle.targetGraphic = &touchArea;
        toggle.onValueChanged.addPersistentListener(item, [&item](bool on) { item.Action(on); });
        item.touchToggle = &toggle;

        // A theme's colours in shares of the tile: the grids lay tiles out
        // smaller than built (the quick options, a chest's loot), and the
        // swatches and the header strip stay inside whatever size they get.
        GameObject& themeGroup = ui.stretch(tile, "ThemeGroup");
        item.themeGroup = &themeGroup;  // shown on a theme's tile only
        auto share = [&ui, &themeGroup](const std::string& name, Vec2 min, Vec2 max) -> GameObject& {
            GameObject& part = ui.stretch(themeGroup, name);
            part.transform().anchorMin = min;
            part.transform().anchorMax = max;
            return part;
        };
        // Centres 0.18, 0.5 and 0.82 with 0.15 to either side give spans 0.03-0.33, 0.35-0.65 and
        // 0.67-0.97: gaps of 0.02 and nothing outside the tile.
        const float centres[3] = {0.5f - 0.32f, 0.5f, 0.5f + 0.32f};
        for (int i = 0; i < 3; ++i) {
            GameObject& swatch = share("Swatch" + std::to_string(i), {centres[i] - 0.15f, 0.25f}, {centres[i] + 0.15f, 0.55f});
            engine::Image& image = ui.image(swatch, Color::white());
            image.raycastTarget = false;
            item.themeSprites[i] = &image;
        }
        // TILE_SIZE is a float, so these divide to about 0.067 and 0.278. The header then spans
        // about 0.656 to 0.933 in height, clear of the swatches, which end at 0.55.
        constexpr float edge = 12 / TILE_SIZE, header = 50 / TILE_SIZE;
        item.themeSprites[3] = &ui.image(share("Header", {edge, 1 - edge - header}, {1 - edge, 1 - edge}), Color::white());
        item.themeSprites[3]->raycastTarget = false;
        GameObject& frameObject = ui.stretch(tile, "Frame");
        item.frame = &ui.image(frameObject, Color::white());
        item.frame->raycastTarget = false;

        GameObject& picture = ui.rect(tile, "Picture", {0.5f, 0.5f}, {0, 10}, {TILE_SIZE * 0.6f, TILE_SIZE * 0.6f});
        item.defaultSprite = &ui.image(picture, Color::white());
        item.defaultSprite->preserveAspect = true;
        item.defaultSprite->raycastTarget = false;

        GameObject& glow = ui.stretch(tile, "RarityGlow");
        ui.image(glow, Color::white(), "ui/rarity_glow").raycastTarget = false;
        item.rarityGFX = &glow;

        item.lockedSprite = &ui.image(ui.rect(tile, "Lock", {1, 1}, {-8, -8}, {44, 44}), Color::white(), "ui/lock");
        item.lockedSprite->raycastTarget = false;
        item.selectedSprite =
            &ui.image(ui.rect(tile, "Selected", {0, 1}, {8, -8}, {44, 44}), Color::white(), "ui/selected");
        item.selectedSprite->raycastTarget = false;

        GameObject& price = ui.rect(tile, "Price", {0.5f, 0}, {0, 8}, {TILE_SIZE - 20, 44});
        item.priceGroup = &price;
        item.priceText = &ui.label(price, "PriceText", "0", {0.5f, 0.5f}, {0, 0}, {TILE_SIZE - 20, 44}, 30);

        if (withReveal) {
            item.nameText = &ui.label(tile, "Name", "", {0.5f, 1}, {0, 40}, {TILE_SIZE + 60, 40}, 28);
            item.isNewLabel = &ui.label(tile, "IsNew", "", {0.5f, 1}, {0, -16}, {TILE_SIZE - 20, 36}, 26);
            item.qtyText = &ui.label(tile, "Quantity", "", {0.5f, 0}, {0, 8}, {TILE_SIZE - 20, 40}, 30);
            engine::Label& coins = ui.label(tile, "Coins", "0", {0.5f, 0}, {0, 50}, {TILE_SIZE - 20, 40}, 30);
            auto& counter = coins.gameObject().addComponent<IncrementalText>();
            counter.text = &coins;
            item.coinsText = &counter;
            engine::Button& equip = ui.button(tile, "Equip", "equip", {0.5f, 0}, {0, -56}, {TILE_SIZE, 60});
            equip.onClick.addPersistentListener(item, [&item] { item.Equip(); });
            item.equipButton = &equip;
        }
    };
    return prefab;
}

void ItemCustoShop::fitName() {
    engine::Label* label = nameText.get();
    if (!label || nameSmallestFontSize <= 0) return;
    // The built size is kept on the first call and restored before each fit; otherwise a long name
    // would leave a pooled tile's later, shorter names small.
    if (nameFontSize_ <= 0) nameFontSize_ = label->fontSize;
    const engine::Rect box = label->transform().rect();
    label->fontSize = nameFontSize_;
    // Goes down one unit at a time until the text, measured at the box's width, fits in both
    // directions, or the smallest size is reached, where it may still overflow.
    while (label->fontSize > nameSmallestFontSize) {
        const Vec2 needs = engine::preferredTextSize(*label, box.width);
        if (needs.x <= box.width && needs.y <= box.height) break;
        label->fontSize -= 1;
    }
}

// An injected source takes precedence, so draws can be made repeatable; otherwise the data
// context's is used.
engine::RandomSource& ItemCustoShop::rng() { return random ? *random : DataContext::current().randomSource(); }

void ItemCustoShop::makePreview() {
    CatAvatar* main = CatAvatar::Instance;
    if (!main) {
        engine::Log::warning("item tile '" + gameObject().name() + "' has no main cat to copy its preview from");
        return;
    }
    CatAvatar* copy = main->SpawnCopy(*this);
    if (!copy) return;
    // The tile's own, not the owner's list: a listing's release must not take it.
    listOfObjectsToRemove.clear();
    GameObject& holder = *copy->rectTransformParent;
    holder.setParent(&gameObject(), false);
    // In the picture's place: the tile's labels and buttons stay drawn over it.
    if (defaultSprite && defaultSprite->gameObject().parent() == &gameObject())
        holder.setSiblingIndex(defaultSprite->gameObject().siblingIndex() + 1);
    holder.transform().localPosition = Vec3{};
    copy->targetScale = previewScale;
    catavatar = copy;
}

// Can be called again on the same tile: it copies the item, hides what an earlier item may have
// shown, then shows the parts the new type needs. Once a preview cat exists it is kept and dressed
// afresh.
void ItemCustoShop::Init(const CustomisationSO::CommonItemClass& pCommunItem) {
    communItem = pCommunItem;
    hasItem_ = true;
    if (!catavatar) makePreview();

    const CustomisationSO* items = DataContext::current().catalogue;
    CatAvatar* preview = catavatar.get();
    if (preview) {
        // Stopped for the item types that pose still; the Cats case switches it back on.
        if (preview->animator) preview->animator->setEnabled(false);
        engine::Transform& t = preview->rectTransformParent->transform();
        t.anchorMin = t.anchorMax = t.pivot = Vec2{0.5f, 0.5f};
        t.setAnchoredPosition({0, 0});
        show(preview->rectTransformParent.get(), false);
    }
    show(defaultSprite, false);
    show(themeGroup.get(), false);

    const auto kind = communItem.type;
    if (kind == Constants_quilmar::Themes) {
        show(themeGroup.get(), true);
        const ThemesSO* themes = DataContext::current().themes;
        const ThemesSO::ThemeStruct theme = themes ? themes->getThemeStruct(communItem.name) : ThemesSO::ThemeStruct{};
        const Color colours[3] = {theme.lightColor, theme.buttonColor, theme.darkColor};
        for (int i = 0; i < 3; ++i)
            if (themeSprites[i]) themeSprites[i]->color = colours[i];
        CatAvatar* main = CatAvatar::Instance;
        // Sprites come through the main cat's lookup, so with no main cat or no lookup the images
        // get a null sprite.
        auto picture = [main](const std::string& name) {
            return main && main->neighbours.sprites ? main->neighbours.sprites(name) : nullptr;
        };
        if (themeSprites[3]) {
            themeSprites[3]->color = Color::white();
            themeSprites[3]->sprite = picture(theme.headerSprite);
        }
        if (frame) {
            frame->sprite = picture(theme.frameSprite);
            show(frame, true);
        }
    } else {
        show(frame, false);
        // Boxes and other types fall to the flat picture below, as do wearables when there is no
        // preview cat or no catalogue.
        const bool wearable = kind == Constants_quilmar::Cats || kind == Constants_quilmar::Collars ||
                              kind == Constants_quilmar::Hats || kind == Constants_quilmar::Glasses;
        if (preview && wearable && items) {
            show(preview->rectTransformParent.get(), true);
            preview->AppearAndStopDirect(kind == Constants_quilmar::Cats);
            preview->displayDummyHead(kind != Constants_quilmar::Cats);
            show(preview->collar, true);
            // The neutral cat under a collar, hat or glasses; without one in the catalogue the
            // preview keeps its present cat.
            const CustomisationSO::CatClass* dummy = items->getCatClass("dummy_cat");
            // "empty" by name; a catalogue without one shows no hat or glasses.
            auto emptyHat = [&] {
                const auto* empty = items->getItem(Constants_quilmar::Hats, "empty");
                if (empty && empty->name == "empty")
                    preview->SetCustomisationHat(*empty);
                else
                    preview->SetCustomisationHat(std::shared_ptr<engine::Sprite>());
            };
            auto emptyGlasses = [&] {
                const auto* empty = items->getItem(Constants_quilmar::Glasses, "empty");
                preview->SetCustomisationGlasses(empty && empty->name == "empty" ? empty : nullptr);
            };
            // The same preview serves one item after another, so a case also clears the slots it
            // does not show: a hat left from the last item would otherwise stay on. The collar,
            // switched on just above, is hidden again for the other types.
            switch (kind) {
                case Constants_quilmar::Cats:
                    preview->AffectRandomAnimation();
                    if (const auto* cat = items->getCatClass(communItem.name)) preview->SetCustomisationCat(*cat);
                    if (preview->animator) preview->animator->setEnabled(true);
                    show(preview->collar, false);
                    emptyGlasses();
                    emptyHat();
                    break;
                case Constants_quilmar::Collars:
                    if (dummy) preview->SetCustomisationCat(*dummy);
                    preview->SetCustomisationCollar(communItem);
                    emptyGlasses();
                    emptyHat();
                    break;
                case Constants_quilmar::Hats:
                    if (dummy) preview->SetCustomisationCat(*dummy);
                    show(preview->collar, false);
                    emptyGlasses();
                    preview->SetCustomisationHat(communItem);
                    break;
                default:  // glasses
                    if (dummy) preview->SetCustomisationCat(*dummy);
                    show(preview->collar, false);
                    show(preview->nose, true);
                    emptyHat();
                    preview->SetCustomisationGlasses(&communItem);
                    break;
            }
        } else {
            if (preview) show(preview->rectTransformParent.get(), false);
            show(defaultSprite, true);
            CatAvatar* main = CatAvatar::Instance;
            if (defaultSprite)
                defaultSprite->sprite =
                    main && main->neighbours.sprites ? main->neighbours.sprites(communItem.sprite) : nullptr;
        }
    }
    if (lockedSprite) {
        PlayerInfo* player = profile();
        // An item unlocked at level 5 shows the lock at level 4 and loses it at 5.
        show(lockedSprite, player && player->level < communItem.levelUnlocked);
    }
    UpdateDisplay(communItem);
}

void ItemCustoShop::UpdateDisplay(const CustomisationSO::CommonItemClass& pCommunItem) {
    PlayerInfo* player = profile();
    const bool owned = player && player->IsTheItemUnlocked(&pCommunItem);
    if (priceGroup && priceText) {
        priceText->text = std::to_string(PlayerInfo::getPriceWIthRefund(pCommunItem.price));
        priceGroup->setActive(!owned);
    }
    const bool equipped = player && player->IsTheItemSelected(pCommunItem);
    if (selectedSprite) {
        // The mark means owned; its colour tells the rest, the theme's completion colour for the
        // equipped item and white for one merely owned.
        show(selectedSprite, owned);
        selectedSprite->color = equipped ? completionColor() : Color::white();
    }
    // Resets the touch state silently, so the next touch turns the toggle on again and Action sees
    // true.
    if (touchToggle) touchToggle->setIsOnWithoutNotify(false);
    if (rarityGFX)
        rarityGFX->setActive(pCommunItem.rarity == Constants_quilmar::EPIC ||
                             pCommunItem.rarity == Constants_quilmar::LEGENDARY);
}

// The mark turns white, waits 0.3 s, punches for 0.2 s and then takes the completion colour, about
// 0.5 s after the call. Earlier tweens are killed first so that repeated selections do not stack.
void ItemCustoShop::DisplaySelectItem() {
    if (selectedSprite) {
        engine::Image& mark = *selectedSprite;
        mark.color = Color::white();
        tween::killTweensOf(mark.gameObject().transform());
        tween::punchScale(mark.gameObject().transform(), {1, 1, 0}, 0.2f, 10, 1).setDelay(0.3f).onComplete([&mark] {
            tween::colorTo(mark, completionColor(), 0.01f);
        });
    }
    tween::killTweensOf(transform());
    tween::punchScale(transform(), {-0.5f, -0.5f, 0}, 0.3f, 10, 1).setEase(engine::Ease::OutElastic);
}

// Changes the look alone: the profile and the main cat keep the item.
void ItemCustoShop::Deselect() {
    if (touchToggle) touchToggle->setIsOnWithoutNotify(false);
    if (selectedSprite) selectedSprite->color = Color::white();
}

// Turning off is ignored, as is a touch before Init. What a touch leads to is the listener's
// decision; the tile neither buys nor equips here.
void ItemCustoShop::Action(bool pValue) {
    if (!pValue || !hasItem_) return;
    if (listener) listener->tileTouched(*this);
}

// The profile gets the item's id even with no main cat to dress; without a profile nothing happens
// at all. Types outside the cases change nothing.
void ItemCustoShop::wearAndStore(const CustomisationSO::CommonItemClass& item) {
    PlayerInfo* player = profile();
    if (!player) return;
    CatAvatar* main = CatAvatar::Instance;
    const int id = item.id;
    switch (item.type) {
        case Constants_quilmar::Cats:
            player->catCustoIndex = id;
            if (main) main->SetCustomisationCat(id);
            break;
        case Constants_quilmar::Themes:
            player->themeIndex = id;
            if (main && main->neighbours.screens) main->neighbours.screens->changeTheme(id, true);
            break;
        case Constants_quilmar::Collars:
            player->collarCustoIndex = id;
            if (main) main->SetCustomisationCollar(id);
            break;
        case Constants_quilmar::Hats:
            player->hatCustoIndex = id;
            if (main) main->SetCustomisationHat(id);
            break;
        case Constants_quilmar::Boxes:
            player->boxCustoIndex = id;
            if (main) main->SetCustomisationBox(id);
            break;
        case Constants_quilmar::Glasses:
            player->glassesCustoIndex = id;
            if (main) main->SetCustomisationGlasses(id);
            break;
        default: break;
    }
}

void ItemCustoShop::Equip() {
    wearAndStore(communItem);
    // Stays off until DisplayDetailedInfo re-enables it for the next reveal.
    if (equipButton) equipButton->interactable = false;
}

// Reveals the item and returns the coins the grant reports, or 0 when there is no isNewLabel or no
// item. With pUnlockItem false a grant is still drawn, shown and kept in lastGrant_, but no
// quantity appears and the profile gets nothing.
int ItemCustoShop::DisplayDetailedInfo(bool pUnlockItem) {
    // Cleared up front so that an early return does not leave the last item's grant behind.
    lastGrant_ = {};
    if (equipButton) {
        equipButton->interactable = true;
        show(equipButton, false);
    }
    show(qtyText, false);
    if (nameText) {
        nameText->text = DataContext::current().text(communItem.name);
        fitName();
    }
    if (!isNewLabel || !hasItem_) return 0;
    show(isNewLabel, false);
    show(coinsText, false);

    PlayerInfo* player = profile();
    // Asked before the grant is applied: afterwards a fresh unlock would itself count as owned.
    const bool owned = player && player->IsTheItemUnlocked(&communItem);
    // Drawn once; the same record feeds the labels, the profile and the result, so they cannot
    // disagree.
    const ItemGrant grant = drawItemGrant(communItem, owned, rng());
    lastGrant_ = grant;
    show(isNewLabel, true);
    if (grant.kind == ItemGrant::KIND::AlreadyOwned) {
        isNewLabel->text = DataContext::current().text("already_own");
        if (coinsText) {
            show(coinsText, true);
            // Set to 0 first so the counter has a start to run from up to the amount; a grant of
            // coins below is set straight to its figure.
            coinsText->setTextDirect(0);
            coinsText->setText(grant.amount);
        }
    } else {
        isNewLabel->text = DataContext::current().text("new");
        // Equipping is offered for a newly unlocked item, not for coins or for one already owned.
        if (grant.kind == ItemGrant::KIND::Unlock) show(equipButton, true);
        if (grant.showsQuantity() && pUnlockItem && qtyText) {
            show(qtyText, true);
            qtyText->text = "x" + std::to_string(grant.amount);
        }
        if (grant.kind == ItemGrant::KIND::Coins && coinsText) {
            show(coinsText, true);
            coinsText->setTextDirect(grant.amount);
        }
    }
    if (pUnlockItem && player) applyItemGrant(*player, communItem, grant);
    // Called after the grant so that the header can read the new totals; it runs even when nothing
    // was applied.
    if (const auto& header = DataContext::current().events.headerTextsChanged) header(false);
    return grant.coins();
}
