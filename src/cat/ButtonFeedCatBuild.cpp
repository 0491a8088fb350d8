/*
 * Builds the feed page: a sliced frame and a row of feed widgets, with the references that
 * ButtonFeedCat works through filled in. feedWidget creates one widget and its children, and
 * buildFeedCatPage calls it for food ids 0 to 3. The nesting matters: the hinge pin lies under the
 * draggable fish and the hanging fish under the pin, so moving the first carries the others.
 * Pictures of the food and the texts are left empty here, since the widget fills them in itself.
 */
#include "cat/ButtonFeedCatBuild.h"

#include "cat/ButtonFeedCat.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr int FOOD_KINDS = 4;
constexpr int FISH_PER_PURCHASE = 5;
constexpr float FISH_SIZE = 100;

ButtonFeedCat& feedWidget(UiBuild& ui, GameObject& page, int foodIndex) {
    // Widgets are 105 wide and 117 apart, which leaves gaps of 12. Food 3 starts at 12 + 351 = 363
    // and ends at 468, inside the page's width of 480.
    GameObject& root = ui.rect(page, "FeedCat" + std::to_string(foodIndex), kBottomLeft,
                               {12 + 117.0f * static_cast<float>(foodIndex), 50}, {105, 215});
    ButtonFeedCat& widget = root.addComponent<ButtonFeedCat>();
    widget.foodIndex = foodIndex;
    widget.fishQtyToAdd = FISH_PER_PURCHASE;
    // The eaten fish's bones move to the page, so they no longer follow the widget's fish.
    widget.detachedParent = &page;
    widget.fishEatenSprite = UiSprites::of(ui.scene()).get("cat/fish_bones");

    GameObject& arrow = ui.rect(root, "DragArrow", kTopRight, {0, 0}, {40, 40});
    // Decorations do not take pointer hits, so the arrow cannot catch a press meant for the fish
    // under its corner.
    ui.image(arrow, Color::white(), "ui/arrow").raycastTarget = false;
    widget.arrowDragHelper = &arrow;

    widget.foodQuantityText = &ui.label(root, "Stock", "", kTop, {0, -FISH_SIZE - 4}, {105, 44}, 32);
    widget.foodQuantityText->alignment = engine::TextAlignment::Center;
    widget.foodQuantityText->raycastTarget = false;

    // Shown over the stock when it is empty: one purchase, its price in coins.
    engine::Button& buy = ui.button(root, "BuyMoreFish", "", kTop, {0, -FISH_SIZE - 50}, {105, 60},
                                    [&widget] { widget.buyFish(); });
    GameObject& coin = ui.rect(buy.gameObject(), "Coin", {0, 0.5f}, {6, 0}, {40, 40});
    ui.image(coin, Color::white(), "ui/currency/coin").raycastTarget = false;
    widget.foodPriceText = &ui.label(buy.gameObject(), "Price", "", {1, 0.5f}, {-6, 0}, {56, 44}, 28);
    widget.foodPriceText->raycastTarget = false;
    widget.buyMoreFish = &buy;

    GameObject& fish = ui.rect(root, "Fish", kTop, {0, 0}, {FISH_SIZE, FISH_SIZE});
    // This image keeps its raycast setting, unlike the decorations, because pressedOnFish looks
    // for its object among the parents of what was pressed.
    widget.foodImage = &ui.image(fish, Color::white());
    widget.foodImage->preserveAspect = true;

    // The fish that hangs from the pointer: by its top, from a pin at the
    // dragged fish's centre.
    GameObject& pin = ui.rect(fish, "Hinge", kCenter, {0, 0}, {0, 0});
    auto& hinge = pin.addComponent<engine::HingeJoint2D>();
    // For a fish of 100 this is 45 above its centre, just below the top edge at 50.
    hinge.connectedAnchor = {0, FISH_SIZE * 0.45f};
    // The hinge rests until BeginDrag enables it, and is switched off again when the bones are
    // released.
    hinge.setEnabled(false);
    widget.hingeJoint2D = &hinge;
    GameObject& hanging = ui.rect(pin, "HangingFish", kCenter, {0, 0}, {FISH_SIZE, FISH_SIZE});
    engine::Image& hangingImage = ui.image(hanging, Color::white());
    hangingImage.raycastTarget = false;
    hangingImage.preserveAspect = true;
    auto& body = hanging.addComponent<engine::Rigidbody2D>();
    body.linearDrag = 1.5f;
    hinge.setConnectedBody(&body);
    widget.foodFishPhysicsImage = &hangingImage;
    widget.foodFishBody = &body;
    // As a child of the hanging fish, the shadow swings and flies off with it.
    GameObject& shadow = ui.rect(hanging, "Shadow", kBottom, {0, -24}, {70, 16});
    engine::Image& shadowImage = ui.image(shadow, Color(0, 0, 0, 0.25f));
    shadowImage.raycastTarget = false;
    widget.foodFishShadowImage = &shadowImage;
    arrow.setAsLastSibling();  // over the fish's corner
    return widget;
}

}  // namespace

GameObject& buildFeedCatPage(UiBuild& ui, GameObject& panel, std::vector<ButtonFeedCat*>* widgets) {
    GameObject& page = ui.rect(panel, "FeedCatContent", kCenter, {0, -50}, {480, 800});
    engine::Image& frame = ui.image(page, Color::white(), "ui/frame");
    frame.type = engine::Image::Type::Sliced;
    frame.raycastTarget = false;
    for (int food = 0; food < FOOD_KINDS; ++food) {
        ButtonFeedCat& widget = feedWidget(ui, page, food);
        if (widgets) widgets->push_back(&widget);
    }
    // Hidden only after the widgets are complete. The list, when given, receives them in order of
    // food id.
    page.setActive(false);
    return page;
}
