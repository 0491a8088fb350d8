/*
 * Turns a drag on a fish image into a meal for the main cat, and a press on the buy button into
 * new stock. The drag events lead to BeginDrag, DragLittleFish and ReleaseLittleFish, with
 * duringDrag gating the last two and hasEaten limiting a drag to one meal. While dragging, the
 * distance to the cat sets its eating pose until Eat takes over. Eat and buyFish change the
 * profile only inside a saveProfileStep callback, then refresh the header and this widget's own
 * labels.
 */
#include "cat/ButtonFeedCat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/ProfileStep.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "screens/MainCamera.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

namespace {

// The eat pose is held up to here while the fish comes near; eating plays on from the middle.
constexpr float POSE_LIMIT = 0.45f;
constexpr float EAT_FROM = 0.5f;
constexpr float EATS_ABOVE = 0.7f;

float distance2D(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void refreshHeader() {
    if (ScreensManager* screens = ScreensManager::instance)
        if (screens->TopUI) screens->TopUI->updateTexts(false);
}

}  // namespace

// Dividing by the larger distance keeps the result between 0 and 1. With a start 400 from the
// mouth, a fish 200 from the cat gives 1 - 200/400 = 0.5, and one 100 away gives 0.75, which is
// above EATS_ABOVE. A fish 500 away gives 1 - 500/500 = 0.
float ButtonFeedCat::closeness(float distanceToCat, float startToMouth) {
    const float far = std::max(distanceToCat, startToMouth);
    // Started at the mouth and already at the cat: as close as can be.
    if (far <= 0) return 1;
    return 1 - std::min(distanceToCat / far, 1.0f);
}

int ButtonFeedCat::purchasePrice() const {
    const int price = commonItem ? commonItem->price : 0;
    return PlayerInfo::getPriceWIthRefund(fishQtyToAdd * price);
}

void ButtonFeedCat::awake() {
    // This is the fish's resting place, to which onEnable and ReleaseLittleFish return it, so it
    // has to be read before a drag moves the image.
    if (foodImage) ImageLocalPosition = foodImage->transform().localPosition;
    const CustomisationSO* catalogue = DataContext::current().catalogue;
    commonItem = catalogue ? catalogue->getFood(foodIndex) : nullptr;
    if (!commonItem)
        engine::Log::error("feed widget: the catalogue has no food of id " + std::to_string(foodIndex));
    else {
        std::shared_ptr<engine::Sprite> picture = UiSprites::of(scene()).get(commonItem->sprite);
        if (foodImage) foodImage->sprite = picture;
        if (foodFishPhysicsImage) foodFishPhysicsImage->sprite = picture;
    }
    showHangingFish(false);
    arrowDragTween.kill();
    if (arrowDragHelper)
        arrowDragTween = engine::tween::punchPosition(arrowDragHelper->transform(), {-10, 0, 0}, 0.5f, 10, 1)
                             .setDelay(3)
                             .setLoops(-1, engine::LoopType::Yoyo);
}

void ButtonFeedCat::onEnable() {
    duringDrag = false;
    showHangingFish(false);
    // A tab closed in the middle of a drag left the fish away from its place.
    if (foodImage) {
        foodImage->setEnabled(true);
        foodImage->transform().localPosition = ImageLocalPosition;
    }
    if (foodPriceText) foodPriceText->text = std::to_string(purchasePrice());
    UpdateText();
}

void ButtonFeedCat::showHangingFish(bool shown) {
    if (foodFishPhysicsImage) foodFishPhysicsImage->gameObject().setActive(shown);
    if (foodFishShadowImage) foodFishShadowImage->gameObject().setActive(shown);
}

// The stock decides which hint shows: with 0 left the buy button appears and the arrow hides, with
// 1 or more it is the other way round. Without a profile the widget stays as it was.
void ButtonFeedCat::UpdateText() {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    const int left = profile->getFoodQty(foodIndex);
    if (foodQuantityText) foodQuantityText->text = "x" + std::to_string(left);
    if (buyMoreFish) buyMoreFish->gameObject().setActive(left <= 0);
    if (arrowDragHelper) arrowDragHelper->setActive(left > 0);
}

// With no stock, profile or image the drag is refused by leaving duringDrag false, which makes the
// later drag and release calls return at once.
void ButtonFeedCat::BeginDrag() {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!profile || profile->getFoodQty(foodIndex) <= 0 || !foodImage) return;
    duringDrag = true;
    hasEaten = false;
    if (arrowDragHelper) arrowDragHelper->setActive(false);
    const engine::Vec3 at = foodImage->transform().position();
    // The starting point is kept for the whole drag, as closeness measures progress against its
    // distance from the mouth.
    ImagePosition = {at.x, at.y, 0};
    // Only the drawing is switched off. The image's transform still follows the pointer, and in
    // the built page the hinge sits under it and moves along.
    foodImage->setEnabled(false);
    if (foodFishPhysicsImage && hingeJoint2D) {
        engine::GameObject& fish = foodFishPhysicsImage->gameObject();
        // After an earlier meal the fish was moved out to detachedParent, so it is put back under
        // the hinge and centred there.
        fish.setParent(&hingeJoint2D->gameObject(), false);
        fish.transform().localPosition = engine::Vec3::zero();
        hingeJoint2D->setEnabled(true);
        if (foodFishBody) hingeJoint2D->setConnectedBody(foodFishBody.get());
    }
    showHangingFish(true);
    if (foodFishPhysicsImage) foodFishPhysicsImage->sprite = foodImage->sprite;
    if (foodFishShadowImage) foodFishShadowImage->sprite = foodImage->sprite;
    if (foodFishBody) {
        foodFishBody->transform().localEulerAngles = engine::Vec3::zero();
        // The body takes over the straightened transform, and its speeds are cleared so that the
        // swing or flight of the last drag does not carry over.
        foodFishBody->syncToTransform();
        foodFishBody->velocity = engine::Vec2::zero();
        foodFishBody->angularVelocity = 0;
    }
}

void ButtonFeedCat::DragLittleFish(engine::Vec2 pointerWorld) {
    if (!duringDrag || !foodImage) return;
    engine::Transform& image = foodImage->transform();
    const engine::Vec3 was = image.position();
    image.setPosition({pointerWorld.x, pointerWorld.y, was.z});
    // The bones go on following the pointer after the meal, but the cat's pose is no longer driven
    // by distance.
    if (hasEaten) return;
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat) return;
    const float toCat = distance2D(image.position(), cat->transform().position());
    // The two lengths have different ends: the present distance runs to the cat's own position,
    // the starting one to its mouth. Without a mouth both are equal, so closeness is 0 and the
    // fish is not eaten.
    const float startToMouth = cat->mouth ? distance2D(ImagePosition, cat->mouth->transform().position()) : toCat;
    const float near = closeness(toCat, startToMouth);
    if (near > EATS_ABOVE)
        Eat();
    else
        cat->PlayEatAnimation(std::min(near, POSE_LIMIT), 0);
}

void ButtonFeedCat::Eat() {
    if (hasEaten) return;
    // Set before the save, so that further drag moves cannot use up a second fish, whatever the
    // save returns.
    hasEaten = true;
    if (foodFishPhysicsImage) foodFishPhysicsImage->sprite = fishEatenSprite;
    if (foodFishShadowImage) foodFishShadowImage->sprite = fishEatenSprite;
    CatAvatar* cat = CatAvatar::Instance;
    if (cat) cat->PlayEatAnimation(EAT_FROM, 1);
    SaveManager* saves = SaveManager::Instance;
    if (!saves) {
        engine::Log::error("the cat ate nothing: there is no save manager to keep the meal");
        return;
    }
    const int food = foodIndex;
    const bool saved = saveProfileStep(*saves, [food](PlayerInfo& p) {
        // The stock is checked again on the profile being changed, so a meal cannot take it below
        // zero.
        if (p.getFoodQty(food) <= 0) return false;
        p.AddFood(food, -1);
        // Food 0 is worth 10 and the other kinds 100.
        p.addSardines(food == 0 ? 10 : 100);
        return true;
    });
    refreshHeader();
    // Love grows only for food 1, and only when the meal was saved.
    if (saved && foodIndex == 1 && cat) cat->increaseLove();
    UpdateText();
}

void ButtonFeedCat::Release() { ReleaseLittleFish(); }

void ButtonFeedCat::ReleaseLittleFish() {
    if (!duringDrag) return;
    if (foodImage) foodImage->setEnabled(true);
    CatAvatar* cat = CatAvatar::Instance;
    if (hasEaten) {
        // The bones let go of the pointer, fly up and fall away.
        if (hingeJoint2D) hingeJoint2D->setEnabled(false);
        if (foodFishPhysicsImage) {
            engine::GameObject& fish = foodFishPhysicsImage->gameObject();
            // The bones must leave the hinge, whose parent is about to jump back to the resting
            // place and would take them along. Without a detachedParent they go beside this
            // widget.
            fish.setParent(detachedParent ? detachedParent.get() : gameObject().parent(), true);
            if (foodFishBody) foodFishBody->syncToTransform();
        }
        if (foodFishBody) {
            const float sideways = static_cast<float>(DataContext::current().randomSource().range(-10, 10));
            foodFishBody->addForce({sideways, 1000});
        }
    } else {
        showHangingFish(false);
        // Reached only when the fish was let go uneaten.
        if (cat) cat->beBadOnce();
    }
    if (foodImage) {
        foodImage->transform().localPosition = ImageLocalPosition;
        foodImage->transform().localEulerAngles = engine::Vec3::zero();
    }
    duringDrag = false;
    // The held eating pose left the animator at speed 0, and the cat's next animations would stand
    // still without this.
    if (cat) cat->ResetSpeedAnimator();
    UpdateText();
}

// Sells only when the stock is at zero. The price is worked out once, so the check here and the
// payment inside the step use the same amount, and the step adds the fish only after Buy has
// accepted.
bool ButtonFeedCat::buyFish() {
    const PlayerInfo* profile = DataContext::current().profile;
    SaveManager* saves = SaveManager::Instance;
    const int price = purchasePrice();
    if (!profile || !saves || profile->getFoodQty(foodIndex) > 0 || !profile->CanBuy(price)) return false;
    const int food = foodIndex, quantity = fishQtyToAdd;
    const bool saved = saveProfileStep(*saves, [&](PlayerInfo& p) {
        if (!p.Buy(price)) return false;
        p.AddFood(food, quantity);
        return true;
    });
    refreshHeader();
    UpdateText();
    return saved;
}

// The press may land on a child of the fish, so the search climbs from the pressed object through
// its parents.
bool ButtonFeedCat::pressedOnFish(const engine::PointerEventData& e) const {
    for (engine::GameObject* o = e.rawPointerPress.get(); o; o = o->parent())
        if (foodImage && o == &foodImage->gameObject()) return true;
    return false;
}

void ButtonFeedCat::onBeginDrag(engine::PointerEventData& e) {
    if (pressedOnFish(e)) BeginDrag();
}

void ButtonFeedCat::onDrag(engine::PointerEventData& e) {
    ScreensManager* screens = ScreensManager::instance;
    // The fish is placed in world coordinates. Without a camera the pointer's position is used
    // unchanged.
    const engine::Vec3 world = screens && screens->mainCamera ? screens->mainCamera->screenToWorldPoint(e.position)
                                                              : engine::Vec3(e.position.x, e.position.y, 0);
    DragLittleFish(world.xy());
}

void ButtonFeedCat::onEndDrag(engine::PointerEventData&) { Release(); }
