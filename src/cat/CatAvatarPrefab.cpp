#include "cat/CatAvatarPrefab.h"

#include <string>

#include "cat/CatAnimatorController.h"
#include "cat/CatAvatar.h"
#include "cat/CatFace.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/BubbleTextUI.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// The cat's drawing is 320 canvas units square.
constexpr float CAT_SIZE = CatAvatar::DRAWING_SIZE;
// Part pictures are sized in units of 100 pixels (their native size / 100):
// the parts' container is scaled up by as much.
constexpr float PARTS_SCALE = 100;

GameObject& child(GameObject& parent, const std::string& name, Vec2 size, Vec2 position = {}) {
    GameObject& o = parent.scene().createObject(name, &parent);
    engine::Transform& t = o.transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.sizeDelta = size;
    t.setAnchoredPosition(position);
    return o;
}

// A part picture; only the parts that open the customisation take touches.
// Until a picture sizes it a part is empty, so a part without a picture (no
// glasses) never takes the touches meant for the face under it.
Image& part(GameObject& parent, const std::string& name, Vec2 position, Vec2 size = {0, 0}) {
    Image& image = child(parent, name, size, position).addComponent<Image>();
    image.raycastTarget = false;
    return image;
}

template <class Touch>
void touchable(Image& image, CatAvatar& avatar, Touch touch) {
    image.raycastTarget = true;
    auto& button = image.gameObject().addComponent<engine::Button>();
    button.targetGraphic = &image;
    button.onClick.addPersistentListener(avatar, [&avatar, touch] { (avatar.*touch)(); });
}

void build(GameObject& holder, bool mainCat) {
    engine::Transform& h = holder.transform();
    h.anchorMin = h.anchorMax = h.pivot = {0.5f, 0.5f};
    h.sizeDelta = {CAT_SIZE, CAT_SIZE};

    Image& shadow = part(holder, "Shadow", {0, -CAT_SIZE * 0.45f}, {CAT_SIZE * 0.8f, CAT_SIZE * 0.1f});
    shadow.color = engine::Color(0, 0, 0, 0.3f);

    GameObject& avatarObject = child(holder, "CatAvatar", {CAT_SIZE, CAT_SIZE});
    auto& animator = avatarObject.addComponent<engine::Animator>();
    animator.controller = CatAnimatorController::get();
    CatAvatar& avatar = avatarObject.addComponent<CatAvatar>();
    avatar.isMainCatavar = mainCat;
    avatar.rectTransformParent = &holder;
    avatar.holderPrefab = CatAvatarPrefab::make(false);
    avatar.animator = &animator;
    avatar.shadow = &shadow;
    avatarObject.addComponent<CatFace>().avatar = &avatar;

    GameObject& parts = child(avatarObject, "Parts", {CAT_SIZE / PARTS_SCALE, CAT_SIZE / PARTS_SCALE});
    parts.transform().localScale = {PARTS_SCALE, PARTS_SCALE, 1};

    GameObject& boxAndBody = child(parts, "BoxAndBody", {3.2f, 3.2f});
    avatar.boxAndBodyGroup = &boxAndBody;
    avatar.body = &part(boxAndBody, "Body", {0, -0.55f});
    avatar.pawL = &part(boxAndBody, "PawL", {-0.45f, -0.9f});
    avatar.pawR = &part(boxAndBody, "PawR", {0.45f, -0.9f});
    avatar.box = &part(boxAndBody, "Box", {0, -1.15f});
    touchable(*avatar.box, avatar, &CatAvatar::TouchBox);

    GameObject& head = child(parts, "Head", {3.2f, 3.2f}, {0, 0.35f});
    avatar.earL = &part(head, "EarL", {-0.65f, 0.7f});
    avatar.earR = &part(head, "EarR", {0.65f, 0.7f});
    avatar.cat = &part(head, "Cat", {0, 0});
    touchable(*avatar.cat, avatar, &CatAvatar::TouchCat);
    avatar.eyeL = &part(head, "EyeL", {-0.35f, 0.1f});
    avatar.eyeR = &part(head, "EyeR", {0.35f, 0.1f});
    avatar.nose = &part(head, "Nose", {0, -0.15f});
    avatar.mouth = &part(head, "Mouth", {0, -0.35f});
    avatar.collar = &part(head, "Collar", {0, -0.75f});
    touchable(*avatar.collar, avatar, &CatAvatar::TouchCollar);
    avatar.glasses = &part(head, "Glasses", {0, 0.1f});
    touchable(*avatar.glasses, avatar, &CatAvatar::TouchGlasses);
    avatar.hat = &part(head, "Hat", {0, 0.95f});
    touchable(*avatar.hat, avatar, &CatAvatar::TouchHat);

    GameObject& love = child(avatarObject, "LoveParticle", {CAT_SIZE, CAT_SIZE});
    auto& loveParticle = love.addComponent<engine::ParticleSystem>();
    loveParticle.emission.rateOverTime = 0;
    loveParticle.startLifetime = 2;
    loveParticle.maxParticles = 20;
    love.setActive(false);
    avatar.loveParticle = &loveParticle;

    GameObject& pouf = child(avatarObject, "Pouf", {CAT_SIZE, CAT_SIZE});
    auto& poufParticle = pouf.addComponent<engine::ParticleSystem>();
    poufParticle.playOnAwake = false;
    poufParticle.looping = false;
    poufParticle.duration = 0.3f;
    poufParticle.burstCount = 12;
    poufParticle.emission.rateOverTime = 0;
    poufParticle.startLifetime = 0.5f;
    avatar.poufParticleSystem = &poufParticle;

    // The bubble opens above the cat's head, to its right.
    GameObject& bubbleObject = child(avatarObject, "Bubble", {420, 160}, {190, 230});
    bubbleObject.transform().pivot = {0, 0};
    // A tap on the bubble puts it away: the tutorial's texts keep the level
    // paused until then.
    bubbleObject.addComponent<Image>();
    // The bubble takes the height of its text, about the picture's frame and
    // tail: it grows upwards from its foot, keeping its tail by the cat.
    auto& column = bubbleObject.addComponent<engine::VerticalLayoutGroup>();
    column.padding = {20, 20, 22, 40};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    bubbleObject.addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& bubble = bubbleObject.addComponent<BubbleTextUI>();
    bubbleObject.addComponent<engine::Button>().onClick.addPersistentListener(bubble, [&bubble] { bubble.Hide(); });
    GameObject& content = child(bubbleObject, "Content", {380, 130});
    // As tall as its text, its lines broken at its width.
    content.addComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& text = content.addComponent<engine::Label>();
    text.fontSize = 30;
    text.alignment = engine::TextAlignment::Center;
    text.color = engine::Color::black();
    text.raycastTarget = false;
    GameObject& realTextObject = child(content, "RealText", {380, 130});
    // Over its twin, whatever height the text gives it.
    realTextObject.transform().anchorMin = {0, 0};
    realTextObject.transform().anchorMax = {1, 1};
    realTextObject.transform().sizeDelta = {0, 0};
    realTextObject.transform().setAnchoredPosition({0, 0});
    auto& realText = realTextObject.addComponent<engine::Label>();
    realText.fontSize = 30;
    realText.alignment = engine::TextAlignment::Center;
    realText.color = engine::Color::black();
    realText.raycastTarget = false;
    bubble.txt = &text;
    bubble.realTxt = &realText;
    avatar.bubbleTxt = &bubble;
}

}  // namespace

engine::Prefab CatAvatarPrefab::make(bool mainCat) {
    engine::Prefab prefab;
    prefab.name = HOLDER_NAME;
    prefab.build = [mainCat](GameObject& holder) { build(holder, mainCat); };
    return prefab;
}

CatAvatar* CatAvatarPrefab::avatarOf(GameObject& holder) {
    return holder.children().size() >= 2 ? holder.children()[1]->getComponent<CatAvatar>() : nullptr;
}
