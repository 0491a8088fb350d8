/*
 * Turns the scene's canvases into a flat list of draw commands, back to front. For each layer a
 * Builder walks the object tree parents first, carrying the clip rectangle down as an argument and
 * the canvas groups' alphas on a stack, and emits triangles for images and text runs for labels.
 * On the way it notes which graphics are tinted and which labels belong to a focused input field.
 * Carets are settled during the walk, tints only after the last layer, because a selectable may be
 * met after the graphic it tints.
 */
#include "platform/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/window/FillGeometry.h"
#include "platform/window/SliceGeometry.h"

namespace engine {

namespace {

constexpr double kCaretBlinkSeconds = 0.5;
// A sprite of this many pixels per unit shows one pixel per unit of the rectangle.
constexpr float kReferencePixelsPerUnit = 100;

// No clip means unbounded, while rectangles that do not meet give one of zero size, which emit()
// takes as nothing to draw. A clip of x 0..100 with a rectangle at x = 80, width 50 leaves x = 80,
// width 20; at x = 120 the width would be -20 and becomes 0.
std::optional<Rect> intersect(const std::optional<Rect>& clip, Rect r) {
    if (!clip) return r;
    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->x + clip->width, r.x + r.width);
    const float y1 = std::min(clip->y + clip->height, r.y + r.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Counter-clockwise with y up. The cosine and sine come from the caller, so an image computes them
// once for all its points.
Vec2 rotateAbout(Vec2 p, Vec2 pivot, float cosA, float sinA) {
    const Vec2 d = p - pivot;
    return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
}

// Sliced with a border, or tiled: drawn in pieces rather than as one stretched quad.
bool drawsSliced(const Image& image) {
    if (image.type != Image::Type::Sliced && image.type != Image::Type::Tiled) return false;
    // A true result promises a sprite with a non-empty texture, which emitImage() then uses
    // without checking again.
    if (!image.sprite || !image.sprite->texture() || image.sprite->texture()->width() <= 0 ||
        image.sprite->texture()->height() <= 0)
        return false;
    return image.type == Image::Type::Tiled || image.sprite->hasBorder();
}

// What a component is to the drawing, found once for each type a frame: a
// failed dynamic_cast costs a walk over the type's bases, and the walk meets
// every component of every drawn object several times.
struct Kinds {
    bool image = false, label = false, graphic = false, canvas = false, canvasGroup = false, mask = false, rectMask = false, selectable = false,
         inputField = false;
};

// The state of one buildDrawList() call. The maps and stacks hold plain pointers into the scene,
// so no object may be destroyed while it is in use.
struct Builder {
    Scene& scene;
    std::vector<DrawCommand> commands;
    std::unordered_map<const Graphic*, Color> tints;
    std::unordered_map<const Label*, const InputField*> focusedFields;
    std::unordered_map<const std::type_info*, Kinds> kinds;
    // The enabled canvas groups' alphas from the layer's top down, each
    // object's in its components' order; a level ignoring its parents'
    // groups ends the product.
    struct GroupLevel {
        // Index into groupAlphas of this level's first alpha; the level ends where the next one
        // starts, or at the end of the vector.
        std::size_t firstAlpha;
        bool ignoresParents;
    };
    std::vector<float> groupAlphas;
    std::vector<GroupLevel> groupLevels;
    struct Drawn {
        const Graphic* graphic;
        const Kinds* kinds;
    };
    std::vector<Drawn> graphics;  // the walked objects' graphics, in a stack

    // The reference stays good while more types are added, since an unordered_map does not move
    // its elements when it grows; walk() relies on this when it keeps the address in Drawn. The
    // static_casts elsewhere are valid only because these flags were checked first.
    const Kinds& kindsOf(const Component& c) {
        const std::type_info* type = &typeid(c);
        auto it = kinds.find(type);
        if (it != kinds.end()) return it->second;
        Kinds k;
        k.image = dynamic_cast<const Image*>(&c) != nullptr;
        k.label = dynamic_cast<const Label*>(&c) != nullptr;
        k.graphic = dynamic_cast<const Graphic*>(&c) != nullptr;
        k.canvas = dynamic_cast<const Canvas*>(&c) != nullptr;
        k.canvasGroup = dynamic_cast<const CanvasGroup*>(&c) != nullptr;
        k.mask = dynamic_cast<const Mask*>(&c) != nullptr;
        k.rectMask = dynamic_cast<const RectMask2D*>(&c) != nullptr;
        k.selectable = dynamic_cast<const Selectable*>(&c) != nullptr;
        k.inputField = dynamic_cast<const InputField*>(&c) != nullptr;
        return kinds.emplace(type, k).first->second;
    }

    // The groups of `o`, pushed as the next level down.
    void pushGroups(const GameObject& o) {
        // A level is pushed even for an object without groups, so that each pushGroups() in walk()
        // is matched by one popGroups().
        GroupLevel level{groupAlphas.size(), false};
        for (auto& c : o.components()) {
            if (!kindsOf(*c).canvasGroup || c->destroyed() || !c->enabled()) continue;
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            groupAlphas.push_back(group->alpha);
            // One ignoring group cuts off the levels above, but the other groups on the same
            // object still count.
            level.ignoresParents = level.ignoresParents || group->ignoreParentGroups;
        }
        groupLevels.push_back(level);
    }
    void popGroups() {
        groupAlphas.resize(groupLevels.back().firstAlpha);
        groupLevels.pop_back();
    }
    // As groupAlpha() finds it, from the object up, in the same order of products.
    float groupAlphaHere() const {
        // With alphas 0.5 at the top, 0.8 on a middle object that ignores its parents, and 0.5 on
        // the object itself, this gives 0.5 * 0.8 = 0.4 and stops before the top level's 0.5.
        float alpha = 1;
        for (std::size_t l = groupLevels.size(); l-- > 0;) {
            const std::size_t end = l + 1 < groupLevels.size() ? groupLevels[l + 1].firstAlpha : groupAlphas.size();
            for (std::size_t i = groupLevels[l].firstAlpha; i < end; ++i) alpha *= groupAlphas[i];
            if (groupLevels[l].ignoresParents) break;
        }
        return alpha;
    }

    // A nested layer still fades with the groups above its canvas, so those are pushed first, from
    // the top-most parent down. They are not popped afterwards; the next layer clears the stacks.
    // The clip starts empty, so masks above the layer's root do not cut it.
    void walkLayer(GameObject& root) {
        groupAlphas.clear();
        groupLevels.clear();
        std::vector<const GameObject*> above;
        for (const GameObject* o = root.parent(); o; o = o->parent()) above.push_back(o);
        for (std::size_t i = above.size(); i-- > 0;) pushGroups(*above[i]);
        walk(root, true, std::nullopt);
    }

    // The early returns all come before pushGroups(), which keeps the group stack balanced. The
    // object's own graphics must be emitted before its children to lie behind them.
    void walk(GameObject& o, bool isLayerRoot, std::optional<Rect> clip) {
        if (o.destroyed() || !o.activeSelf()) return;
        if (!isLayerRoot)
            for (auto& c : o.components())
                if (kindsOf(*c).canvas && !c->destroyed()) {
                    const auto* canvas = static_cast<const Canvas*>(c.get());
                    if (!canvas->enabled() || canvas->overrideSorting) return;  // not drawn, or drawn as a layer of its own
                    break;
                }
        const Mask* mask = nullptr;
        bool clips = false;
        const std::size_t firstGraphic = graphics.size();
        for (auto& c : o.components()) {
            Component* comp = c.get();
            const Kinds& k = kindsOf(*comp);
            // A disabled component has no effect here: a mask neither clips nor hides its graphic,
            // and a selectable leaves no tint.
            if (comp->destroyed() || !comp->enabled()) continue;
            if (k.graphic) graphics.push_back({static_cast<const Graphic*>(comp), &k});
            if (k.mask) {
                mask = static_cast<const Mask*>(comp);
                clips = true;
            } else if (k.rectMask) {
                clips = true;
            } else if (k.inputField) {
                auto* field = static_cast<InputField*>(comp);
                // Noted before this object's graphics and its children are emitted, as emitLabel()
                // looks the label up at once. The field therefore has to be met no later than its
                // text's object.
                if (field->isFocused() && field->textComponent) focusedFields[field->textComponent.get()] = field;
            }
            // Tested apart from the chain above, so a component that is both an input field and a
            // selectable gets both treatments. If several selectables share a target, the last one
            // met decides.
            if (k.selectable)
                if (auto* s = static_cast<Selectable*>(comp); s->targetGraphic)
                    tints[s->targetGraphic.get()] = selectionTint(s->currentSelectionState());
        }
        pushGroups(o);
        // A hidden mask graphic still clips the children below.
        if (!mask || mask->showMaskGraphic) {
            const float groupAlpha = graphics.size() > firstGraphic ? groupAlphaHere() : 1;
            for (std::size_t i = firstGraphic; i < graphics.size(); ++i) emit(graphics[i], clip, groupAlpha);
        }
        // Emptied back before the children are walked, since they use the same vector.
        graphics.resize(firstGraphic);
        // Narrowed only after the object's own graphics are emitted, so a mask clips its children
        // and not itself.
        if (clips) clip = intersect(clip, o.transform().worldRect());
        // Iterates over a copy, so the loop does not depend on the object's own list staying
        // unchanged during the recursion.
        std::vector<Ref<GameObject>> children(o.children().begin(), o.children().end());
        for (auto& child : children)
            if (child) walk(*child, false, clip);
        popGroups();
    }

    void emit(const Drawn& d, const std::optional<Rect>& clip, float groupAlpha) {
        const Graphic& g = *d.graphic;
        const float alpha = g.visibleAlpha(groupAlpha);
        // Written this way round so that a NaN alpha is dropped too.
        if (!(alpha > 0)) return;
        if (clip && (clip->width <= 0 || clip->height <= 0)) return;
        // A graphic that is neither an image nor a label yields no command.
        if (d.kinds->image)
            emitImage(static_cast<const Image&>(g), clip, alpha);
        else if (d.kinds->label)
            emitLabel(static_cast<const Label&>(g), clip, alpha);
    }

    void emitImage(const Image& image, const std::optional<Rect>& clip, float alpha) {
        const Transform& t = image.transform();
        const auto corners = t.worldCorners();  // bottom-left, top-left, top-right, bottom-right
        Vec2 bl = corners[0].xy(), tl = corners[1].xy(), br = corners[3].xy();
        const Rect world = t.worldRect();
        if (world.width <= 0 || world.height <= 0) return;

        DrawCommand cmd;
        cmd.graphic = &image;
        cmd.clip = clip;
        cmd.color = image.color.withAlpha(alpha);

        // These defaults serve an image without a usable texture: the whole rectangle in plain
        // colour.
        Rect uvRect{0, 0, 1, 1};
        Rect area{0, 0, 1, 1};  // the part of the rectangle the picture takes, in unit coordinates
        if (image.sprite && image.sprite->texture() && image.sprite->texture()->width() > 0 &&
            image.sprite->texture()->height() > 0) {
            const Sprite& sprite = *image.sprite;
            const float tw = static_cast<float>(sprite.texture()->width());
            const float th = static_cast<float>(sprite.texture()->height());
            const Rect r = sprite.rect();
            uvRect = {r.x / tw, r.y / th, r.width / tw, r.height / th};
            cmd.texture = sprite.texture();
            // Shrinks one side and centres the picture. A 100 x 50 sprite (aspect 2) in a 200 x
            // 200 rectangle (aspect 1) gets h = 0.5 and area {0, 0.25, 1, 0.5}; in a 400 x 100 one
            // (aspect 4) it gets w = 0.5 and area {0.25, 0, 0.5, 1}. Sliced and tiled pieces do
            // not use the area.
            if (image.preserveAspect && r.width > 0 && r.height > 0) {
                const float spriteAspect = r.width / r.height, rectAspect = world.width / world.height;
                if (rectAspect > spriteAspect) {
                    const float w = spriteAspect / rectAspect;
                    area = {(1 - w) / 2, 0, w, 1};
                } else {
                    const float h = rectAspect / spriteAspect;
                    area = {0, (1 - h) / 2, 1, h};
                }
            }
        }

        const float angle = drawnRotation(image.gameObject()) * std::numbers::pi_v<float> / 180;
        const float cosA = std::cos(angle), sinA = std::sin(angle);
        const Vec2 pivot = t.position().xy();
        const Vec2 across = br - bl, up = tl - bl;
        // Maps a unit-square point onto the rectangle, (0, 0) to the bottom-left corner, then
        // turns it about the object's position. Without a turn the point is passed on untouched.
        auto place = [&](Vec2 u) {
            Vec2 p = bl + across * u.x + up * u.y;
            return angle != 0 ? rotateAbout(p, pivot, cosA, sinA) : p;
        };

        if (drawsSliced(image)) {
            const Sprite& sprite = *image.sprite;
            // Zero, negative, infinite and NaN multipliers count as 1, which keeps them out of the
            // division below.
            const float multiplier = image.pixelsPerUnitMultiplier > 0 && std::isfinite(image.pixelsPerUnitMultiplier)
                                         ? image.pixelsPerUnitMultiplier
                                         : 1.0f;
            SliceShape shape;
            // The size is in the object's own units, before scaling; place() brings the resulting
            // unit points to the screen.
            shape.size = {std::fabs(t.rect().width), std::fabs(t.rect().height)};
            shape.spriteRect = sprite.rect();
            shape.textureSize = {static_cast<float>(sprite.texture()->width()),
                                 static_cast<float>(sprite.texture()->height())};
            shape.border = sprite.border();
            // A sprite of 100 pixels per unit gives 1, one of 200 gives 0.5, so its borders come
            // out half as wide; a multiplier of 2 halves them again.
            shape.unitsPerPixel = kReferencePixelsPerUnit / (sprite.pixelsPerUnit() * multiplier);
            shape.fillCenter = image.fillCenter;
            shape.tiled = image.type == Image::Type::Tiled;
            const std::vector<SliceVertex> pieces = slicedTriangles(shape);
            if (pieces.empty()) return;
            cmd.triangles.reserve(pieces.size());
            for (const SliceVertex& v : pieces) cmd.triangles.push_back({place(v.unit), v.uv});
            commands.push_back(std::move(cmd));
            return;
        }

        const std::vector<Vec2> unit = image.type == Image::Type::Filled
                                           ? fillTriangles(image.fillMethod, image.fillOrigin, image.fillClockwise,
                                                           image.drawnFillAmount())
                                           : fullQuadTriangles();
        // A fill amount of 0 leaves no triangles, and so no command.
        if (unit.empty()) return;
        cmd.triangles.reserve(unit.size());
        // The same point drives position and texture, so a half-filled image shows half of the
        // picture rather than all of it squeezed.
        for (Vec2 u : unit)
            cmd.triangles.push_back({place({area.x + u.x * area.width, area.y + u.y * area.height}),
                                     {uvRect.x + u.x * uvRect.width, uvRect.y + u.y * uvRect.height}});
        commands.push_back(std::move(cmd));
    }

    void emitLabel(const Label& label, const std::optional<Rect>& clip, float alpha) {
        const Transform& t = label.transform();
        DrawText text;
        text.box = t.worldRect();
        // Dropped only when both sides are without size; a box flat in one direction still gives a
        // command.
        if (text.box.width <= 0 && text.box.height <= 0) return;
        text.runs = richTextRuns(label.text, label.color.withAlpha(alpha), label.fontSize, label.richText);
        text.alignment = label.alignment;
        text.pivot = t.position().xy();
        text.pixelsPerUnit = std::fabs(t.lossyScale().y);
        if (focusedFields.count(&label)) {
            // Shown for the first half of each one-second cycle: at time 1.3 the remainder is 0.3
            // and the caret is on, at 1.7 it is off.
            text.caret = std::fmod(scene.time().time, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
            text.caretColor = label.color.withAlpha(alpha);
        }
        // An empty focused field still needs a command while its caret is on.
        if (text.runs.empty() && !text.caret) return;
        DrawCommand cmd;
        cmd.graphic = &label;
        cmd.clip = clip;
        cmd.color = label.color.withAlpha(alpha);
        // Passed on as an angle because the text is laid out later; the box stays unturned.
        cmd.rotation = drawnRotation(label.gameObject());
        cmd.text = std::move(text);
        commands.push_back(std::move(cmd));
    }

    // Must run once, after all layers are walked: it multiplies in place, so a second pass would
    // turn a pressed 0.78 into about 0.61. Alpha is scaled too, so a disabled target at 0.8 ends
    // at 0.4. Text runs and the caret carry their own colours and are tinted separately.
    void applyTints() {
        for (DrawCommand& cmd : commands) {
            auto it = tints.find(cmd.graphic);
            if (it == tints.end()) continue;
            const Color k = it->second;
            auto tint = [&](Color& c) { c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a}; };
            tint(cmd.color);
            if (cmd.text) {
                for (TextRun& run : cmd.text->runs) tint(run.color);
                tint(cmd.text->caretColor);
            }
        }
    }
};

}  // namespace

Color selectionTint(Selectable::SelectionState state) {
    switch (state) {
        case Selectable::SelectionState::Normal:
            return {1, 1, 1, 1};
        case Selectable::SelectionState::Highlighted:
        case Selectable::SelectionState::Selected:
            return {0.96f, 0.96f, 0.96f, 1};
        case Selectable::SelectionState::Pressed:
            return {0.78f, 0.78f, 0.78f, 1};
        case Selectable::SelectionState::Disabled:
            return {0.78f, 0.78f, 0.78f, 0.5f};
    }
    // Reached only by a value outside the enumerators, which leaves the colour as it is.
    return {1, 1, 1, 1};
}

// A plain sum of local z angles, not brought back into one turn: 350 under a parent at 20 gives
// 370. Turns about x and y are not counted.
float drawnRotation(const GameObject& object) {
    float degrees = 0;
    for (const GameObject* o = &object; o; o = o->parent()) degrees += o->transform().localEulerAngles.z;
    return degrees;
}

std::vector<DrawCommand> buildDrawList(Scene& scene) {
    Builder builder{scene};
    for (Canvas* layer : canvasesInDrawOrder(scene)) builder.walkLayer(layer->gameObject());
    builder.applyTints();
    // A member of a local is not moved from on its own, so without std::move the whole list would
    // be copied. The commands' graphic pointers do not own their graphics and must not be followed
    // once those are gone.
    return std::move(builder.commands);
}

}  // namespace engine
