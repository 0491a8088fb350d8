#include "cat/ChestScreenBuild.h"

#include "cat/Chest.h"
#include "cat/ChestScreen.h"
#include "cat/ChestWon.h"
#include "cat/InfoButton.h"
#include "cat/ItemCustoShop.h"
#include "data/ChestSO.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "screens/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 CHEST_SIZE{140, 190};
constexpr float WON_TILE = 110;
constexpr Vec2 WON_TILE_SIZE{WON_TILE, 112};

// One chest widget: the pictures, the tap, the coins and the info button.
engine::Prefab chestPrefab() {
    engine::Prefab prefab;
    prefab.name = "Chest";
    prefab.build = [](GameObject& object) {
        UiBuild ui(object.scene());
        engine::Transform& t = object.transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = CHEST_SIZE;
        Chest& chest = object.addComponent<Chest>();
        engine::Image& touchArea = ui.image(object, Color::clear());
        auto& button = object.addComponent<engine::Button>();
        button.targetGraphic = &touchArea;
        button.onClick.addPersistentListener(chest, [&chest] { chest.Touch(); });
        chest.chestButton = &button;

        chest.closeChestImage = &ui.image(ui.rect(object, "CloseChest", kCenter, {0, -10}, {128, 128}), Color::white());
        chest.openChestImage = &ui.image(ui.rect(object, "OpenChest", kCenter, {0, -10}, {128, 128}), Color::white());
        for (engine::Image* image : {chest.closeChestImage.get(), chest.openChestImage.get()}) {
            image->raycastTarget = false;
            image->preserveAspect = true;
        }
        chest.openChestImage->gameObject().setActive(false);

        GameObject& coins = ui.rect(object, "CoinParticle", kCenter, {0, 20}, {100, 100});
        auto& particles = coins.addComponent<engine::ParticleSystem>();
        particles.playOnAwake = false;
        particles.looping = false;
        particles.emission.rateOverTime = 0;
        particles.startLifetime = 1.2f;
        particles.maxParticles = 0;
        chest.coinParticle = &particles;

        auto& animator = object.addComponent<engine::Animator>();
        animator.controller = Chest::animatorController();
        chest.animator = &animator;

        engine::Button& info = ui.iconButton(object, "InfoButton", "info", kTopRight, {0, 0}, {50, 50});
        auto& infoButton = info.gameObject().addComponent<InfoButton>();
        info.onClick.addPersistentListener(infoButton, [&infoButton] { infoButton.displayInfoAboutFirstChest(); });
    };
    return prefab;
}

// The won-item tile, pooled under its own name: a tile of the shop's
// listings (without the reveal) must never come back as a chest's.
engine::Prefab wonTilePrefab() {
    engine::Prefab prefab = ItemCustoShop::makePrefab(true);
    prefab.name = "ChestItemTile";
    prefab.build = [base = prefab.build](GameObject& tile) {
        base(tile);
        // Four to a row, in a tile hardly taller than wide: from the top its
        // name, the picture, the new or already-owned mark, and at the foot
        // the count, the coins or the wear button (never two at once).
        // Everything stays inside: just below the row stands the cat's hat.
        ItemCustoShop* item = tile.getComponent<ItemCustoShop>();
        if (!item) return;
        auto place = [](engine::Component* part, Vec2 anchor, Vec2 position, Vec2 size) {
            if (!part) return;
            engine::Transform& t = part->transform();
            t.anchorMin = t.anchorMax = t.pivot = anchor;
            t.sizeDelta = size;
            t.setAnchoredPosition(position);
        };
        auto font = [](engine::Label* label, float size) {
            if (label) label->fontSize = size;
        };
        constexpr float inner = WON_TILE - 8, PICTURE = 36;
        // Two lines of name; a longer one takes a smaller font.
        place(item->nameText.get(), {0.5f, 1}, {0, -2}, {inner, 32});
        font(item->nameText.get(), 13);
        item->nameSmallestFontSize = 9;
        place(item->defaultSprite.get(), {0.5f, 0.5f}, {0, 4}, {PICTURE, PICTURE});
        place(item->isNewLabel.get(), {0.5f, 0}, {0, 26}, {inner, 16});
        font(item->isNewLabel.get(), 13);
        place(item->qtyText.get(), {0.5f, 0}, {0, 2}, {inner, 22});
        font(item->qtyText.get(), 17);
        if (item->coinsText) {
            place(item->coinsText.get(), {0.5f, 0}, {0, 2}, {inner, 22});
            font(item->coinsText->text.get(), 17);
        }
        if (item->equipButton) {
            place(item->equipButton.get(), {0.5f, 0}, {0, 2}, {inner, 22});
            if (GameObject* label = item->equipButton->gameObject().find("Label"))
                if (auto* text = label->getComponent<engine::Label>()) {
                    // Re-placed after its button's resize: a child keeps its
                    // local position, not its place on the new rectangle.
                    place(text, {0.5f, 0.5f}, {0, 0}, {inner, 22});
                    text->fontSize = 15;
                }
        }
        // The preview cat in the picture's place, as much smaller as the picture
        // (a shop tile shows it at 0.7 in a picture of 108).
        item->previewScale = 0.7f * PICTURE / 108;
    };
    return prefab;
}

}  // namespace

ChestScreen& buildChestPage(UiBuild& ui, GameObject& options, const SpriteByName& sprites) {
    GameObject& page = ui.rect(options, "ChestContent", kCenter, {0, -50}, {480, 800});
    // Built hidden: the page speaks when the player opens it, not at start.
    page.setActive(false);
    engine::Image& frame = ui.image(page, Color::white(), "ui/frame");
    frame.type = engine::Image::Type::Sliced;
    frame.raycastTarget = false;
    ChestScreen& screen = page.addComponent<ChestScreen>();
    screen.sprites = sprites;
    screen.chestTemplate = chestPrefab();

    // The cat sits over the page's middle left while the quick options show:
    // the chests stand below it (above the panel's feed and photo tabs), the
    // won items above it.
    GameObject& row = ui.rect(page, "ChestGroup", kBottom, {0, 70}, {460, CHEST_SIZE.y});
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    screen.chestGroup = &row;
    for (int i = 0; i < 3; ++i) {
        GameObject& widget = ui.scene().instantiate(screen.chestTemplate);
        widget.setParent(&row, false);
        Chest* chest = widget.getComponent<Chest>();
        screen.prepareWidget(*chest);
        screen.chests.push_back(chest);
    }

    GameObject& won = ui.rect(page, "ItemsUI", kTop, {0, -14}, {470, WON_TILE_SIZE.y});
    auto& grid = won.addComponent<engine::GridLayoutGroup>();
    grid.cellSize = WON_TILE_SIZE;
    grid.spacing = {10, 10};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    screen.itemsUI = &won;
    screen.tilePrefab = wonTilePrefab();
    GameObject& first = ui.scene().instantiate(screen.tilePrefab);
    first.setParent(&won, false);
    screen.firstElement = first.getComponent<ItemCustoShop>();
    won.setActive(false);

    screen.buyChest = &ui.button(page, "BuyChest", "", kBottom, {0, 20}, {200, 80}, [&screen] { screen.BuyChest(); });
    screen.buyChest->gameObject().setActive(false);
    GameObject& video = ui.rect(page, "VideoChest", kCenter, {161, -162}, {100, 100});
    engine::Image& videoImage = ui.image(video, Color::white(), "ui/currency/chest");
    videoImage.preserveAspect = true;
    auto& videoButton = video.addComponent<engine::Button>();
    videoButton.targetGraphic = &videoImage;
    screen.videoChest = &videoButton;
    // The ad layer shows it once a rewarded ad is ready.
    video.setActive(false);
    return screen;
}

ChestWon& buildChestWon(UiBuild& ui, GameObject& panel, const ChestSO* table, const SpriteByName& sprites) {
    GameObject& root = ui.stretch(panel, "ChestWonPanel");
    ChestWon& won = root.addComponent<ChestWon>();
    won.sprites = sprites;
    GameObject& mask = ui.rect(root, "Mask", kCenter, {0, 0}, {ChestWon::CHEST_MASK_SIZE, ChestWon::CHEST_MASK_SIZE});
    won.maskImage = &ui.image(mask, Color::white());
    won.maskImage->raycastTarget = false;
    mask.addComponent<engine::Mask>().showMaskGraphic = false;

    GameObject& background = ui.rect(mask, "Background", kCenter, {0, 0}, {360, 360});
    won.bgImage = &ui.image(background, Color::white());
    won.bgImage->raycastTarget = false;

    GameObject& chest = ui.rect(mask, "ChestImage", kCenter, {0, 0}, {220, 220});
    won.chestImage = &ui.image(chest, Color::white());
    won.chestImage->preserveAspect = true;
    auto& chestButton = chest.addComponent<engine::Button>();
    chestButton.targetGraphic = won.chestImage.get();
    chestButton.onClick.addPersistentListener(won, [&won] { won.OpenChest(); });
    won.ChestButton = &chestButton;
    if (table)
        for (const ChestSO::ChestClass& record : table->listOfChests) won.chestImagesTypes.push_back(sprites(record.closeSprite));

    won.QtyText = &ui.label(mask, "Quantity", "", kBottomRight, {-30, 30}, {120, 60}, 44);
    won.QtyText->gameObject().setActive(false);

    GameObject& tile = ui.scene().instantiate(ItemCustoShop::makePrefab(true));
    tile.setParent(&mask, false);
    won.reward = tile.getComponent<ItemCustoShop>();
    tile.setActive(false);
    return won;
}
