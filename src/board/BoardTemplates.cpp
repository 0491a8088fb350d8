/*
 * Describes the board's objects in code, as prefabs made of a name and a function that builds the
 * object when it is needed. Each builder adds children and components, then hands them to the
 * object's own component through its public fields, so the component finds its parts already
 * wired. Builders capture their pictures by value and can run after the caller's BoardPictures is
 * gone. The pencil bar is different: it is built at once under a given parent, and the board
 * widget keeps its pencil template.
 */
#include "board/BoardTemplates.h"
#include "board/CluePlate.h"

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
#include "board/paintdrop.h"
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
    // The idle state loops and the opening one plays once, in 0.46 seconds. The opening state
    // takes its name from FlottingChest, so the name the chest uses and the one defined here stay
    // the same.
    controller->states = {{"FloatingChest_idle", 1, true}, {FlottingChest::OPEN_STATE, 0.46f, false}};
    controller->defaultState = "FloatingChest_idle";
    return controller;
}

engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    return parent.scene().createObject(name, &parent);
}

// The picture takes no pointer hits, so it does not block what lies beneath it. The default null
// picture suits an image whose sprite is chosen later, such as the pencil's colour-blind symbol.
engine::Image& imageChild(engine::GameObject& parent, const std::string& name,
                          const BoardPictures::Picture& picture = nullptr) {
    engine::Image& image = child(parent, name).addComponent<engine::Image>();
    image.raycastTarget = false;
    image.sprite = picture;
    image.preserveAspect = true;
    return image;
}

// The picture over the whole of its parent's rectangle, between the fractions
// `from` and `to` of it.
void place(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to) {
    // With a zero sizeDelta the rectangle is exactly the span between the anchors, so it follows
    // the parent's size. From {0.1, 0.06} to {0.9, 0.94} in a tile of 96 x 130 gives 76.8 x 114.4.
    object.transform().anchorMin = from;
    object.transform().anchorMax = to;
    object.transform().sizeDelta = {0, 0};
    object.transform().setAnchoredPosition({0, 0});
}

// A bonus object's own picture, on the object itself.
void ownPicture(engine::GameObject& object, const BoardPictures::Picture& picture) {
    // The image sits on the root and not on a child because the fish and snowball routines look
    // for it there, with getComponent on the tool's own object, to switch it on and off.
    engine::Image& image = object.addComponent<engine::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.sprite = picture;
}

engine::Label& labelChild(engine::GameObject& parent, const std::string& name) {
    engine::Label& label = child(parent, name).addComponent<engine::Label>();
    label.raycastTarget = false;
    return label;
}

// Shared by the five timed bonuses, which differ in their component and picture. T must be a
// component with the fields rotationIndicator and timerText; both are set right after it is added.
template <class T>
engine::Prefab timed(const std::string& name, const BoardPictures::Picture& picture) {
    return {name, [picture](engine::GameObject& object) {
                // The bonus's picture is its dial: it turns as the bonus runs out.
                engine::Image& dial = imageChild(object, "rotationIndicator", picture);
                place(dial.gameObject(), {0, 0}, {1, 1});
                engine::Label& text = labelChild(object, "timerText");
                T& bonus = object.addComponent<T>();
                bonus.rotationIndicator = &dial;
                bonus.timerText = &text;
            }};
}

// Makes the layout size its children and stretch them in both directions. It returns the group so
// that a caller can relax one direction, as groupNumber does.
template <class Group>
Group& filledLayout(engine::GameObject& object, engine::TextAnchor alignment) {
    Group& group = object.addComponent<Group>();
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    group.childAlignment = alignment;
    return group;
}

}  // namespace

engine::Prefab waveColor(const BoardPictures& pictures) {
    return {"waveColor", [pictures](engine::GameObject& object) {
                engine::Image& image = object.addComponent<engine::Image>();
                image.raycastTarget = false;
                image.sprite = pictures.wave;
            }};
}

// Adds a bare particle system with a duration and a loop flag; its other settings keep their
// defaults. The chest, the snowball and the fish keep such a prefab as the template of their
// one-shot splash.
engine::Prefab particles(const std::string& name, float duration, bool loop) {
    return {name, [duration, loop](engine::GameObject& object) {
                auto& system = object.addComponent<engine::ParticleSystem>();
                system.duration = duration;
                system.looping = loop;
            }};
}

engine::Prefab paintDrop(const BoardPictures& pictures) {
    return {"paintdrop", [pictures](engine::GameObject& object) {
                // About half a cell of the largest board; the drop draws its own size from there.
                object.transform().sizeDelta = {110, 110};
                engine::Image& splash = object.addComponent<engine::Image>();
                // Under the pointer it must never stand between the player and the cells.
                splash.raycastTarget = false;
                splash.preserveAspect = true;
                splash.sprite = pictures.paintDrop;
                engine::GameObject& droplets = child(object, "particle");
                place(droplets, {0, 0}, {1, 1});
                auto& burst = droplets.addComponent<engine::ParticleSystem>();
                // The droplets don't start with the object; the drop holds the system through its
                // particle field. With a rate of zero and a burst of 6, capped at 6 particles,
                // they come all at once and not as a stream.
                burst.playOnAwake = false;
                burst.looping = false;
                burst.duration = 0.2f;
                burst.burstCount = 6;
                burst.emission.rateOverTime = 0;
                burst.startLifetime = 0.2f;
                burst.maxParticles = 6;
                paintdrop& drop = object.addComponent<paintdrop>();
                drop.spriteR = &splash;
                drop.particle = &burst;
            }};
}

engine::Prefab chineseIngot(const BoardPictures& pictures) {
    return {"ChineseIngot", [pictures](engine::GameObject& object) {
                engine::Image& picture = imageChild(object, "IngotObject", pictures.ingot);
                place(picture.gameObject(), {0, 0}, {1, 1});
                // The component is given the child that carries the picture, so the picture can be
                // handled apart from the root object.
                object.addComponent<ChineseIngot>().IngotObject = &picture.gameObject();
            }};
}

engine::Prefab easterEgg(const BoardPictures& pictures) {
    return {"EasterEgg", [pictures](engine::GameObject& object) {
                // Egg 0 is only the picture it starts with. All four go into eggSprites, and the
                // component also gets the image, so the sprite can be exchanged later.
                engine::Image& picture = imageChild(object, "EggObject", pictures.eggs[0]);
                place(picture.gameObject(), {0, 0}, {1, 1});
                EasterEgg& egg = object.addComponent<EasterEgg>();
                egg.eggSprites.assign(pictures.eggs.begin(), pictures.eggs.end());
                egg.EggObject = &picture.gameObject();
                egg.EggImage = &picture;
            }};
}

engine::Prefab magicTimer(const BoardPictures& p) { return timed<MagicTimer>("MagicTimer", p.timer); }
engine::Prefab magicPencil(const BoardPictures& p) { return timed<MagicPencil>("MagicPencil", p.pencil); }
engine::Prefab magicSnowball(const BoardPictures& p) { return timed<MagicSnowball>("MagicSnowball", p.snowball); }
// Uses the round fish picture, the same one a SwimmingFish starts with, and not the swimming one.
engine::Prefab magicFish(const BoardPictures& p) { return timed<MagicFish>("MagicFish", p.fishCircle); }
engine::Prefab magicStar(const BoardPictures& p) { return timed<MagicStar>("MagicStar", p.star); }

engine::Prefab magicPoint(const BoardPictures& pictures) {
    return {"MagicPoint", [pictures](engine::GameObject& object) {
                // The grade and its ring are the same white picture, both tinted by the value.
                engine::Image& grade = imageChild(object, "PointGrade", pictures.point);
                engine::Image& ring = imageChild(object, "circle", pictures.point);
                place(grade.gameObject(), {0, 0}, {1, 1});
                place(ring.gameObject(), {0, 0}, {1, 1});
                engine::Label& text = labelChild(object, "PointText");
                MagicPoint& token = object.addComponent<MagicPoint>();
                token.PointGrade = &grade;
                token.circle = &ring;
                token.PointText = &text;
            }};
}

engine::Prefab floatingChest(const BoardPictures& pictures) {
    return {"FloatingChest", [pictures](engine::GameObject& object) {
                engine::Image& picture = imageChild(object, "picture", pictures.chestFloating);
                place(picture.gameObject(), {0, 0}, {1, 1});
                // The animator is on the picture's child, so the animation does not act on the
                // root or on the countdown.
                picture.gameObject().addComponent<engine::Animator>().controller = chestAnimation();
                engine::Label& countdown = labelChild(object, "countdowntext");
                engine::GameObject& bubbles = child(object, "ps");
                auto& ps = bubbles.addComponent<engine::ParticleSystem>();
                ps.looping = true;
                // The bubbles loop, so they are kept inactive from the start; whoever wants them
                // must activate this object, which the chest reaches through ps.
                bubbles.setActive(false);
                FlottingChest& chest = object.addComponent<FlottingChest>();
                chest.countdowntext = &countdown;
                chest.ps = &ps;
                chest.splashTemplate = particles("waterSplash", 1, false);
            }};
}

// The bloom fills the object, and the flower sits inside it with a margin of a tenth on each side,
// 80 of 100 units wide. Flower 0 is the picture it starts with. The score text is a prefab inside
// the prefab, kept as a template and not built here.
engine::Prefab flottingStar(const BoardPictures& pictures) {
    return {"FlottingStar", [pictures](engine::GameObject& object) {
                place(imageChild(object, "bloom", pictures.starFloating).gameObject(), {0, 0}, {1, 1});
                engine::Image& foreground = imageChild(object, "StarForeground", pictures.flowers[0]);
                place(foreground.gameObject(), {0.1f, 0.1f}, {0.9f, 0.9f});
                engine::Label& maxScore = labelChild(object, "Max_ScoreText");
                // Hidden until something activates it; the component holds the label, so it can do
                // so.
                maxScore.gameObject().setActive(false);
                FlottingStar& flower = object.addComponent<FlottingStar>();
                flower.StarForeground = &foreground;
                flower.Max_ScoreText = &maxScore;
                flower.scoreTextTemplate = {"ScoreText", [](engine::GameObject& text) {
                                                text.addComponent<engine::Label>().raycastTarget = false;
                                            }};
            }};
}

engine::Prefab rollingSnowball(const BoardPictures& pictures) {
    return {"RollingSnowball", [pictures](engine::GameObject& object) {
                ownPicture(object, pictures.snowball);
                // RollingSnowball must be on the root, since useMagicSnowball asks the spawned
                // object itself for it and DoTheSnowTrail stops at once without it. The burst
                // template lasts 0.9 seconds and does not loop.
                object.addComponent<RollingSnowball>().snowBurstTemplate = particles("snowBurst", 0.9f, false);
            }};
}

engine::Prefab swimmingFish(const BoardPictures& pictures) {
    return {"SwimmingFish", [pictures](engine::GameObject& object) {
                ownPicture(object, pictures.fishCircle);
                SwimmingFish& fish = object.addComponent<SwimmingFish>();
                fish.waterSplashTemplate = particles("fishSplash", 0.9f, false);
                // Both sprites are handed over so that the fish can change between them; the round
                // one is already on its image.
                fish.circleSprite = pictures.fishCircle;
                fish.swimmingSprite = pictures.fishSwimming;
            }};
}

engine::Prefab fallingStar(const BoardPictures& pictures) {
    return {"FallingStar", [pictures](engine::GameObject& object) {
                ownPicture(object, pictures.fallingStar);
                // Needed on the root: useMagicStar looks for it on the spawned object, sets its
                // board and then calls Init with the two ends of the column.
                object.addComponent<FallingStar>();
            }};
}

namespace {

// A tile of 96 x 130 with the pencil standing in it, its tick in the lower
// right corner and its colour-blind symbol on its body.
void buildPencil(engine::GameObject& object, bool isEraser, const BoardPictures& pictures) {
    // Pencil and eraser share this builder and have the same parts but for the symbol, so the bar
    // can treat them alike through Toggle and pencilToggleManager.
    object.transform().sizeDelta = {96, 130};
    engine::Image& background = object.addComponent<engine::Image>();
    background.sprite = pictures.pencilBackground;
    background.type = engine::Image::Type::Sliced;
    engine::Image& brush = imageChild(object, "brush", isEraser ? pictures.eraser : pictures.pencilBrush);
    place(brush.gameObject(), {0.1f, 0.06f}, {0.9f, 0.94f});
    engine::Image& check = imageChild(object, "checkmark", pictures.pencilCheckmark);
    // Reaches slightly past the tile: from 48 to 100.8 across a width of 96, and up to 52 of its
    // height of 130.
    place(check.gameObject(), {0.5f, 0.0f}, {1.05f, 0.4f});
    engine::Toggle& toggle = object.addComponent<engine::Toggle>();
    toggle.targetGraphic = &background;
    // The toggle takes the tick as its graphic, the part that shows whether it is on, while the
    // background is the part that reacts to the pointer.
    toggle.graphic = &check;
    pencilToggleManager& pencil = object.addComponent<pencilToggleManager>();
    pencil.brush = &brush.gameObject();
    pencil.checkmark = &check.gameObject();
    pencil.background = &background;
    pencil.isEraser = isEraser;
    // An eraser has no colour, so its colorBlindImage stays unset and code that uses the field
    // must allow for that. A pencil's symbol starts hidden and without a sprite.
    if (!isEraser) {
        engine::Image& symbol = imageChild(object, "colorBlindImage");
        place(symbol.gameObject(), {0.3f, 0.3f}, {0.7f, 0.62f});
        symbol.gameObject().setActive(false);
        pencil.colorBlindImage = &symbol;
    }
}

}  // namespace

engine::Prefab pencil(const BoardPictures& pictures) {
    return {"Pencil", [pictures](engine::GameObject& object) { buildPencil(object, false, pictures); }};
}

engine::Prefab eraser(const BoardPictures& pictures) {
    return {"Eraser", [pictures](engine::GameObject& object) { buildPencil(object, true, pictures); }};
}

// A line's clues run sideways and a column's run downwards. Forced expansion is switched off along
// that direction alone, otherwise the clues would be spread over the whole holder instead of
// gathering at the board's side.
engine::Prefab groupNumber(bool forLines) {
    return {forLines ? "LineGroupNumber" : "ColumnGroupNumber", [forLines](engine::GameObject& object) {
                // The clues keep the size the layout gives them and gather beside the board.
                if (forLines)
                    filledLayout<engine::HorizontalLayoutGroup>(object, engine::TextAnchor::MiddleRight)
                        .childForceExpandWidth = false;
                else
                    filledLayout<engine::VerticalLayoutGroup>(object, engine::TextAnchor::LowerCenter)
                        .childForceExpandHeight = false;
                object.addComponent<GroupNumberUI>();
            }};
}

namespace {

// Builds a plate with a layout group and one ready clue holder. A line box stacks its holders from
// top to bottom, one per line; a column box sets them side by side.
BoxGroupNumberUI& buildBox(engine::GameObject& widget, const std::string& name, bool forLines,
                           const BoardPictures::Picture& plate) {
    engine::GameObject& box = child(widget, name);
    engine::Image& background = box.addComponent<engine::Image>();
    background.raycastTarget = false;
    background.sprite = plate;
    background.type = engine::Image::Type::Sliced;
    background.color = CLUE_PLATE;
    // Squeezed towards the board: the line boxes from their right, the column boxes from their foot.
    box.transform().pivot = forLines ? engine::Vec2{1, 0.5f} : engine::Vec2{0.5f, 0};
    if (forLines)
        filledLayout<engine::VerticalLayoutGroup>(box, engine::TextAnchor::UpperLeft);
    else
        filledLayout<engine::HorizontalLayoutGroup>(box, engine::TextAnchor::UpperLeft);
    BoxGroupNumberUI& group = box.addComponent<BoxGroupNumberUI>();
    // The holders are made once per scene and refilled by every board: a box
    // hidden between levels (or for a smaller board) keeps them.
    group.resetObjectState = SpawnableBehaviour::MANUAL;
    // The template is kept for further holders, and the first one is built from it right away, so
    // all have the same structure. The build must come before the getComponent below, because it
    // is what adds GroupNumberUI.
    group.groupTemplate = groupNumber(forLines);
    engine::GameObject& first = box.scene().createObject(group.groupTemplate.name, &box);
    group.groupTemplate.build(first);
    group.firstGroupNumber = first.getComponent<GroupNumberUI>();
    return group;
}

SlotBoxUI& buildBlock(engine::GameObject& widget, int k, const BoardPictures::Picture& background) {
    engine::GameObject& block = child(widget, "SlotBox" + std::to_string(k));
    engine::Image& image = block.addComponent<engine::Image>();
    image.raycastTarget = false;
    image.sprite = background;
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

// A grid places its children in the order they are made, so the order here is the layout: the
// corner and the three column boxes first, then for each band its line box, its blocks of the
// first two column bands and its last block. Moving a child creation moves everything after it.
engine::Prefab boardWidget(const BoardPictures& pictures) {
    return {"BoardUI", [pictures](engine::GameObject& object) {
                auto& grid = object.addComponent<engine::GridLayoutGroup>();
                grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
                BoardUI& widget = object.addComponent<BoardUI>();
                widget.gridLayout = &grid;
                widget.gridSprites = pictures.blockGrid;
                widget.basicGridSprite = pictures.block;
                // A soft glow in the chosen colour behind the cat, not a block.
                engine::Image& corner = child(object, "catBaground").addComponent<engine::Image>();
                corner.raycastTarget = false;
                corner.sprite = pictures.catCorner;
                corner.preserveAspect = true;
                widget.catBaground = &corner;
                widget.columnBox1 = &buildBox(object, "columnBox1", false, pictures.cluePlate);
                widget.columnBox2 = &buildBox(object, "columnBox2", false, pictures.cluePlate);
                widget.columnBox3 = &buildBox(object, "columnBox3", false, pictures.cluePlate);
                // Pointers to the widget's three named fields, so the loop can fill them by band.
                // MAX_BANDS may not go past the three entries here.
                engine::Ref<BoxGroupNumberUI>* lineBoxes[] = {&widget.lineBox1, &widget.lineBox2, &widget.lineBox3};
                for (int band = 0; band < BoardUI::MAX_BANDS; ++band) {
                    *lineBoxes[band] =
                        &buildBox(object, "lineBox" + std::to_string(band + 1), true, pictures.cluePlate);
                    // Blocks are not numbered row by row, so the loop searches all of them for
                    // those in this band. Column bands from 2 up are left out, and the block that
                    // closes the row is added after the loop.
                    for (int k = 0; k < BoardUI::BLOCKS; ++k)
                        if (BoardUI::lineBandOfBlock(k) == band && BoardUI::columnBandOfBlock(k) < 2)
                            widget.slotBoxes[k] = &buildBlock(object, k, pictures.block);
                    // The closing block has number 6, 7 or 8 for bands 0, 1 and 2.
                    const int wide = 6 + band;
                    widget.slotBoxes[wide] = &buildBlock(object, wide, pictures.block);
                }
            }};
}

// Builds the bar with one pencil and the eraser, both in one toggle group so that choosing one
// releases the other. The pencil template stays in the widget for more pencils; the eraser's is
// local, as one eraser is enough. The toggles are used without a null check, which holds because
// buildPencil adds one to everything it builds.
engine::GameObject& buildPencilBar(engine::GameObject& parent, BoardUI& widget, const BoardPictures& pictures) {
    engine::GameObject& bar = child(parent, "Pencils");
    bar.addComponent<engine::HorizontalLayoutGroup>();
    auto& group = bar.addComponent<engine::ToggleGroup>();
    widget.pencilTemplate = pencil(pictures);
    engine::GameObject& first = child(bar, widget.pencilTemplate.name);
    widget.pencilTemplate.build(first);
    first.getComponent<engine::Toggle>()->setGroup(&group);
    widget.FirstTogglePencil = first.getComponent<pencilToggleManager>();
    const engine::Prefab eraserTemplate = eraser(pictures);
    engine::GameObject& rubber = child(bar, eraserTemplate.name);
    eraserTemplate.build(rubber);
    rubber.getComponent<engine::Toggle>()->setGroup(&group);
    widget.erasertoggle = rubber.getComponent<pencilToggleManager>();
    return bar;
}

}  // namespace BoardTemplates
