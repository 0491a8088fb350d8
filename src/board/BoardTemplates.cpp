#include "board/BoardTemplates.h"

#include "board/BoardUI.h"
#include "board/BoxGroupNumberUI.h"
#include "board/ChineseIngot.h"
#include "board/EasterEgg.h"
#include "board/FallingStar.h"
#include "board/FlottingChest.h"
#include "board/FlottingStar.h"
#include "board/GroupNumberUI.h"
#include "board/MagicFish.h"
#include "board/MagicPencil.h"
#include "board/MagicPoint.h"
#include "board/MagicSnowball.h"
#include "board/MagicStar.h"
#include "board/MagicTimer.h"
#include "board/RollingSnowball.h"
#include "board/SlotBoxUI.h"
#include "board/SwimmingFish.h"
#include "board/pencilToggleManager.h"
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace BoardTemplates {

namespace {

// The floating chest's picture floats until it bursts open.
std::shared_ptr<const engine::AnimatorController> chestAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"FloatingChest_idle", 1, true}, {FlottingChest::OPEN_STATE, 0.46f, false}};
    controller->defaultState = "FloatingChest_idle";
    return controller;
}

engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    return parent.scene().createObject(name, &parent);
}

engine::Image& imageChild(engine::GameObject& parent, const std::string& name) {
    engine::Image& image = child(parent, name).addComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

engine::Label& labelChild(engine::GameObject& parent, const std::string& name) {
    engine::Label& label = child(parent, name).addComponent<engine::Label>();
    label.raycastTarget = false;
    return label;
}

template <class T>
engine::Prefab timed(const std::string& name) {
    return {name, [](engine::GameObject& object) {
                engine::Image& dial = imageChild(object, "rotationIndicator");
                engine::Label& text = labelChild(object, "timerText");
                T& bonus = object.addComponent<T>();
                bonus.rotationIndicator = &dial;
                bonus.timerText = &text;
            }};
}

template <class Group>
Group& filledLayout(engine::GameObject& object, engine::TextAnchor alignment) {
    Group& group = object.addComponent<Group>();
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    group.childAlignment = alignment;
    return group;
}

}  // namespace

engine::Prefab waveColor() {
    return {"waveColor", [](engine::GameObject& object) { object.addComponent<engine::Image>().raycastTarget = false; }};
}

engine::Prefab particles(const std::string& name, float duration, bool loop) {
    return {name, [duration, loop](engine::GameObject& object) {
                auto& system = object.addComponent<engine::ParticleSystem>();
                system.duration = duration;
                system.looping = loop;
            }};
}

engine::Prefab chineseIngot() {
    return {"ChineseIngot", [](engine::GameObject& object) {
                engine::Image& picture = imageChild(object, "IngotObject");
                object.addComponent<ChineseIngot>().IngotObject = &picture.gameObject();
            }};
}

engine::Prefab easterEgg() {
    return {"EasterEgg", [](engine::GameObject& object) {
                engine::Image& picture = imageChild(object, "EggObject");
                EasterEgg& egg = object.addComponent<EasterEgg>();
                egg.EggObject = &picture.gameObject();
                egg.EggImage = &picture;
            }};
}

engine::Prefab magicTimer() { return timed<MagicTimer>("MagicTimer"); }
engine::Prefab magicPencil() { return timed<MagicPencil>("MagicPencil"); }
engine::Prefab magicSnowball() { return timed<MagicSnowball>("MagicSnowball"); }
engine::Prefab magicFish() { return timed<MagicFish>("MagicFish"); }
engine::Prefab magicStar() { return timed<MagicStar>("MagicStar"); }

engine::Prefab magicPoint() {
    return {"MagicPoint", [](engine::GameObject& object) {
                engine::Image& grade = imageChild(object, "PointGrade");
                engine::Image& ring = imageChild(object, "circle");
                engine::Label& text = labelChild(object, "PointText");
                MagicPoint& token = object.addComponent<MagicPoint>();
                token.PointGrade = &grade;
                token.circle = &ring;
                token.PointText = &text;
            }};
}

engine::Prefab floatingChest() {
    return {"FloatingChest", [](engine::GameObject& object) {
                engine::Image& picture = imageChild(object, "picture");
                picture.gameObject().addComponent<engine::Animator>().controller = chestAnimation();
                engine::Label& countdown = labelChild(object, "countdowntext");
                engine::GameObject& bubbles = child(object, "ps");
                auto& ps = bubbles.addComponent<engine::ParticleSystem>();
                ps.looping = true;
                bubbles.setActive(false);
                FlottingChest& chest = object.addComponent<FlottingChest>();
                chest.countdowntext = &countdown;
                chest.ps = &ps;
                chest.splashTemplate = particles("waterSplash", 1, false);
            }};
}

engine::Prefab flottingStar() {
    return {"FlottingStar", [](engine::GameObject& object) {
                imageChild(object, "bloom");
                engine::Image& foreground = imageChild(object, "StarForeground");
                engine::Label& maxScore = labelChild(object, "Max_ScoreText");
                maxScore.gameObject().setActive(false);
                FlottingStar& flower = object.addComponent<FlottingStar>();
                flower.StarForeground = &foreground;
                flower.Max_ScoreText = &maxScore;
                flower.scoreTextTemplate = {"ScoreText", [](engine::GameObject& text) {
                                                text.addComponent<engine::Label>().raycastTarget = false;
                                            }};
            }};
}

engine::Prefab rollingSnowball() {
    return {"RollingSnowball", [](engine::GameObject& object) {
                object.addComponent<engine::Image>().raycastTarget = false;
                object.addComponent<RollingSnowball>().snowBurstTemplate = particles("snowBurst", 0.9f, false);
            }};
}

engine::Prefab swimmingFish() {
    return {"SwimmingFish", [](engine::GameObject& object) {
                object.addComponent<engine::Image>().raycastTarget = false;
                object.addComponent<SwimmingFish>().waterSplashTemplate = particles("fishSplash", 0.9f, false);
            }};
}

engine::Prefab fallingStar() {
    return {"FallingStar", [](engine::GameObject& object) {
                object.addComponent<engine::Image>().raycastTarget = false;
                object.addComponent<FallingStar>();
            }};
}

namespace {

void buildPencil(engine::GameObject& object, bool isEraser) {
    engine::Image& background = object.addComponent<engine::Image>();
    engine::Image& brush = imageChild(object, "brush");
    engine::Image& check = imageChild(object, "checkmark");
    engine::Toggle& toggle = object.addComponent<engine::Toggle>();
    toggle.targetGraphic = &background;
    toggle.graphic = &check;
    pencilToggleManager& pencil = object.addComponent<pencilToggleManager>();
    pencil.brush = &brush.gameObject();
    pencil.checkmark = &check.gameObject();
    pencil.background = &background;
    pencil.isEraser = isEraser;
    if (!isEraser) {
        engine::Image& symbol = imageChild(object, "colorBlindImage");
        symbol.gameObject().setActive(false);
        pencil.colorBlindImage = &symbol;
    }
}

}  // namespace

engine::Prefab pencil() {
    return {"Pencil", [](engine::GameObject& object) { buildPencil(object, false); }};
}

engine::Prefab eraser() {
    return {"Eraser", [](engine::GameObject& object) { buildPencil(object, true); }};
}

engine::Prefab groupNumber(bool forLines) {
    return {forLines ? "LineGroupNumber" : "ColumnGroupNumber", [forLines](engine::GameObject& object) {
                if (forLines)
                    filledLayout<engine::HorizontalLayoutGroup>(object, engine::TextAnchor::MiddleRight);
                else
                    filledLayout<engine::VerticalLayoutGroup>(object, engine::TextAnchor::LowerCenter);
                object.addComponent<GroupNumberUI>();
            }};
}

namespace {

BoxGroupNumberUI& buildBox(engine::GameObject& widget, const std::string& name, bool forLines) {
    engine::GameObject& box = child(widget, name);
    if (forLines)
        filledLayout<engine::VerticalLayoutGroup>(box, engine::TextAnchor::UpperLeft);
    else
        filledLayout<engine::HorizontalLayoutGroup>(box, engine::TextAnchor::UpperLeft);
    BoxGroupNumberUI& group = box.addComponent<BoxGroupNumberUI>();
    group.groupTemplate = groupNumber(forLines);
    engine::GameObject& first = box.scene().createObject(group.groupTemplate.name, &box);
    group.groupTemplate.build(first);
    group.firstGroupNumber = first.getComponent<GroupNumberUI>();
    return group;
}

SlotBoxUI& buildBlock(engine::GameObject& widget, int k) {
    engine::GameObject& block = child(widget, "SlotBox" + std::to_string(k));
    block.addComponent<engine::Image>().raycastTarget = false;
    auto& grid = block.addComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    SlotBoxUI& box = block.addComponent<SlotBoxUI>();
    box.grid = &grid;
    box.firstLineSlotIndex = BoardUI::lineBandOfBlock(k) * 5;
    box.firstColumnSlotIndex = BoardUI::columnBandOfBlock(k) * 5;
    return box;
}

}  // namespace

engine::Prefab boardWidget() {
    return {"BoardUI", [](engine::GameObject& object) {
                auto& grid = object.addComponent<engine::GridLayoutGroup>();
                grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
                BoardUI& widget = object.addComponent<BoardUI>();
                widget.gridLayout = &grid;
                engine::Image& corner = child(object, "catBaground").addComponent<engine::Image>();
                corner.raycastTarget = false;
                widget.catBaground = &corner;
                widget.columnBox1 = &buildBox(object, "columnBox1", false);
                widget.columnBox2 = &buildBox(object, "columnBox2", false);
                widget.columnBox3 = &buildBox(object, "columnBox3", false);
                engine::Ref<BoxGroupNumberUI>* lineBoxes[] = {&widget.lineBox1, &widget.lineBox2, &widget.lineBox3};
                for (int band = 0; band < BoardUI::MAX_BANDS; ++band) {
                    *lineBoxes[band] = &buildBox(object, "lineBox" + std::to_string(band + 1), true);
                    for (int k = 0; k < BoardUI::BLOCKS; ++k)
                        if (BoardUI::lineBandOfBlock(k) == band && BoardUI::columnBandOfBlock(k) < 2)
                            widget.slotBoxes[k] = &buildBlock(object, k);
                    const int wide = 6 + band;
                    widget.slotBoxes[wide] = &buildBlock(object, wide);
                }
            }};
}

engine::GameObject& buildPencilBar(engine::GameObject& parent, BoardUI& widget) {
    engine::GameObject& bar = child(parent, "Pencils");
    bar.addComponent<engine::HorizontalLayoutGroup>();
    auto& group = bar.addComponent<engine::ToggleGroup>();
    widget.pencilTemplate = pencil();
    engine::GameObject& first = child(bar, widget.pencilTemplate.name);
    widget.pencilTemplate.build(first);
    first.getComponent<engine::Toggle>()->setGroup(&group);
    widget.FirstTogglePencil = first.getComponent<pencilToggleManager>();
    const engine::Prefab eraserTemplate = eraser();
    engine::GameObject& rubber = child(bar, eraserTemplate.name);
    eraserTemplate.build(rubber);
    rubber.getComponent<engine::Toggle>()->setGroup(&group);
    widget.erasertoggle = rubber.getComponent<pencilToggleManager>();
    return bar;
}

}  // namespace BoardTemplates
