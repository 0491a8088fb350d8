#pragma once

#include <memory>

#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class CatAvatar;

// One kind of food on the quick options' feed tab. The player drags the fish
// towards the main cat: a fish hangs from the pointer on a hinge and swings,
// the cat's mouth opens as it comes near, and close enough the cat eats it:
// one food used, experience (and love for the second kind). Released before
// that, the cat sulks. With none left the widget sells more for coins.
//
// A meal and a purchase each reach the disk with the profile at once; a
// failed save undoes them and the cat says so.
class ButtonFeedCat : public engine::Component,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    engine::Ref<engine::Image> foodImage;
    engine::Ref<engine::Image> foodFishPhysicsImage;
    engine::Ref<engine::Rigidbody2D> foodFishBody;  // on foodFishPhysicsImage's object
    engine::Ref<engine::Image> foodFishShadowImage;
    engine::Ref<engine::Label> foodQuantityText;
    int foodIndex = 0;
    int fishQtyToAdd = 5;
    engine::Vec3 ImageLocalPosition;
    engine::Vec3 ImagePosition;
    bool duringDrag = false;
    bool hasEaten = false;
    std::shared_ptr<engine::Sprite> fishEatenSprite;
    engine::Ref<engine::HingeJoint2D> hingeJoint2D;
    engine::Ref<engine::Button> buyMoreFish;
    engine::Ref<engine::Label> foodPriceText;
    engine::Ref<engine::GameObject> arrowDragHelper;
    const CustomisationSO::CommonItemClass* commonItem = nullptr;
    engine::Tween arrowDragTween;
    // Where the bones go when they fly off (they leave the hinge for it).
    engine::Ref<engine::GameObject> detachedParent;

    // How near the fish is: 0 while it is at least as far from the cat as it
    // started from the mouth, 1 at the cat (also when it started at the mouth
    // and reached the cat).
    static float closeness(float distanceToCat, float startToMouth);
    // Coins one purchase of `fishQtyToAdd` costs, after the price rule.
    int purchasePrice() const;

    void BeginDrag();
    void DragLittleFish(engine::Vec2 pointerWorld);
    void Release();
    void ReleaseLittleFish();
    // True when the food was bought and saved.
    bool buyFish();
    void UpdateText();
    void Eat();

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override { arrowDragTween.kill(); }

private:
    void showHangingFish(bool shown);
    bool pressedOnFish(const engine::PointerEventData& e) const;
};
