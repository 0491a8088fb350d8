#pragma once

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

// Small helpers that lay out the scene's UI objects in code, the way an
// editor would: a rectangle by anchor, position and size; an image; a label;
// a button with its scene-bound action. Pictures are named, not loaded here.
// Anchor points of a parent's rectangle, as the scene builders place widgets.
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
// The dark ink of texts on the light pages.
inline constexpr engine::Color kInk{0.2f, 0.2f, 0.28f, 1};

class UiBuild {
public:
    explicit UiBuild(engine::Scene& scene) : scene_(scene) {}

    // A rectangle anchored at `anchor` of its parent (pivot at the same point).
    engine::GameObject& rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);
    // A rectangle covering its parent.
    engine::GameObject& stretch(engine::GameObject& parent, const std::string& name);
    // A plain image on the object (a colour; a named picture when given).
    engine::Image& image(engine::GameObject& object, engine::Color color, const std::string& sprite = {});
    engine::Label& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize = 36);
    // A label showing a text key's text in the player's language.
    engine::Label& textKey(engine::GameObject& parent, const std::string& name, const std::string& key,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize = 36);
    // A button with an image and the label of a text key; `action` is bound as the scene does.
    engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           std::function<void()> action = {});
    // A round button showing a glyph of "ui/icons/" (back, pause, home, ...).
    engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                               std::function<void()> action = {});
    engine::Toggle& toggle(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

    engine::Scene& scene() { return scene_; }

private:
    void bindSceneAction(engine::Button& button, std::function<void()> action);

    engine::Scene& scene_;
};
