#pragma once

#include <string>

#include "cat/ItemGrant.h"
#include "data/CustomisationSO.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/IncrementalText.h"
#include "screens/SpawnableBehaviour.h"

class CatAvatar;
class ItemCustoShop;

namespace engine {
class RandomSource;
}

// Whoever listed a tile hears its touches: the quick customisation panel or
// the shop's customisation page. A tile listed by nobody (a chest's won item)
// ignores touches.
class ItemTileListener {
public:
    virtual ~ItemTileListener() = default;
    virtual void tileTouched(ItemCustoShop& tile) = 0;
};

// One catalogue item on a tile: a small cat wearing it (cats, hats, collars,
// glasses), the theme's colours (themes) or the item's own picture (anything
// else), with its price, owned and equipped marks, level lock and rarity
// glow. The same tile reveals an item won from a chest or a story.
//
// The tile owns its preview cat: made on the first set-up, kept for its
// whole life (pooled tiles keep theirs), so its owner never pays for it twice.
class ItemCustoShop : public SpawnableBehaviour {
public:
    engine::Ref<CatAvatar> catavatar;
    engine::Ref<engine::Image> defaultSprite;
    engine::Ref<engine::GameObject> themeGroup;
    engine::Ref<engine::Image> themeSprites[4];  // light, button, dark colour, header picture
    engine::Ref<engine::Image> lockedSprite;     // optional
    engine::Ref<engine::Image> selectedSprite;   // optional
    engine::Ref<engine::GameObject> rarityGFX;   // optional
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::GameObject> priceGroup;  // optional
    engine::Ref<engine::Label> priceText;        // optional
    engine::Ref<engine::Label> nameText;         // optional
    engine::Ref<engine::Label> isNewLabel;       // optional; a tile without it does not reveal
    engine::Ref<engine::Button> equipButton;
    engine::Ref<IncrementalText> coinsText;
    engine::Ref<engine::Toggle> touchToggle;     // optional
    engine::Ref<engine::Label> qtyText;          // optional

    // Beyond the scene's fields: who hears the tile's touches (set by the
    // owner that lists it) and the random source of the reveal's draws.
    ItemTileListener* listener = nullptr;
    engine::RandomSource* random = nullptr;  // none: the game's
    float previewScale = 0.7f;  // of the preview cat, for a tile of the built size
    // A small tile's name steps its font down to this size until it fits its
    // box (0: the name keeps its font).
    float nameSmallestFontSize = 0;

    ItemCustoShop();

    const CustomisationSO::CommonItemClass& CommunItem() const { return communItem; }
    bool hasItem() const { return hasItem_; }

    void Init(const CustomisationSO::CommonItemClass& pCommunItem);
    void UpdateDisplay(const CustomisationSO::CommonItemClass& pCommunItem);
    void UpdateDisplay() { UpdateDisplay(communItem); }
    void DisplaySelectItem();
    void Deselect();
    void Action(bool pValue);
    void Equip();
    // Puts the item on the main cat and stores it as equipped in the profile
    // (a theme is applied and stored); in memory only.
    static void wearAndStore(const CustomisationSO::CommonItemClass& item);
    // Reveals the item and, with `pUnlockItem`, grants it in memory: the
    // caller saves once, after all its reveals. Returns the coins shown.
    int DisplayDetailedInfo(bool pUnlockItem);
    // The grant of the last reveal.
    const ItemGrant& lastGrant() const { return lastGrant_; }

    // The tile as the scene lays it out: background, theme group, picture,
    // preview place, lock, mark, glow, price, name, reveal label, quantity,
    // coins and equip button, with a touch toggle bound to Action.
    static engine::Prefab makePrefab(bool withReveal = false);

private:
    void makePreview();
    void fitName();
    engine::RandomSource& rng();

    CustomisationSO::CommonItemClass communItem;
    bool hasItem_ = false;
    ItemGrant lastGrant_;
    float nameFontSize_ = 0;  // the name's font as built, where fitting starts
};
