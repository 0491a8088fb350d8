/*
 * Builds UI objects in layers: rect and stretch create and place a bare object, image and label
 * put a graphic on it, and the widget helpers combine these into buttons and toggles. Every helper
 * returns a reference to what it made, so the caller can adjust it further. Scene-bound button
 * actions all pass through bindSceneAction.
 */
#include "screens/UiBuild.h"

#include "screens/LocalizedLabel.h"
#include "screens/SoundElement.h"
#include "screens/ThemeColorImage.h"
#include "screens/UiSprites.h"

engine::GameObject& UiBuild::rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = scene_.createObject(name, &parent);
    engine::Transform& t = o.transform();
    // Equal anchors keep the size fixed at sizeDelta whatever the parent's size. With the pivot on
    // the same point, position {0, 0} at anchor {1, 1} sets the object flush in the parent's top
    // right corner, and a negative x moves it inward.
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    t.sizeDelta = size;
    t.setAnchoredPosition(position);
    return o;
}

engine::GameObject& UiBuild::stretch(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& o = scene_.createObject(name, &parent);
    engine::Transform& t = o.transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    // With the anchors on opposite corners sizeDelta is added to the parent's size, so zero means
    // exactly as large as the parent, also after it is resized.
    t.sizeDelta = {0, 0};
    t.setAnchoredPosition({0, 0});
    return o;
}

engine::Image& UiBuild::image(engine::GameObject& object, engine::Color color, const std::string& sprite) {
    auto& image = object.addComponent<engine::Image>();
    image.color = color;
    // An empty name leaves the image a plain colour; a name that has no picture still gets a white
    // sprite from UiSprites.
    if (!sprite.empty()) image.sprite = UiSprites::of(scene_).get(sprite);
    return image;
}

engine::Label& UiBuild::label(engine::GameObject& parent, const std::string& name, const std::string& text,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize) {
    auto& label = rect(parent, name, anchor, position, size).addComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAlignment::Center;
    label.color = engine::Color::black();
    // Text lets taps through, so a label lying on a button does not block it.
    label.raycastTarget = false;
    return label;
}

void UiBuild::bindSceneAction(engine::Button& button, std::function<void()> action) {
    // Without an action the button gets neither listener nor sound element, which leaves it free
    // for binding at run time.
    if (!action) return;
    button.onClick.addPersistentListener(std::move(action));
    // A button the scene binds clicks when pressed. Buttons the game binds at run
    // time (the popup's) get no sound element: it would drop the game's actions.
    button.gameObject().addComponent<SoundElement>();
}

engine::Button& UiBuild::button(engine::GameObject& parent, const std::string& name, const std::string& text,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                std::function<void()> action) {
    engine::GameObject& o = rect(parent, name, anchor, position, size);
    auto& background = image(o, engine::Color::white(), "ui/button");
    background.type = engine::Image::Type::Sliced;
    // Buttons wear the theme's button colour.
    o.addComponent<ThemeColorImage>().themeColor = Constants_quilmar::BUTTON_COLOR;
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic = &background;
    // The text is a key, looked up through textKey, and its label fills the whole button.
    if (!text.empty()) textKey(o, "Label", text, {0.5f, 0.5f}, {0, 0}, size, 30);
    bindSceneAction(button, std::move(action));
    return button;
}

engine::Button& UiBuild::iconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                    std::function<void()> action) {
    engine::GameObject& o = rect(parent, name, anchor, position, size);
    auto& background = image(o, engine::Color::white(), "ui/button_round");
    o.addComponent<ThemeColorImage>().themeColor = Constants_quilmar::BUTTON_COLOR;
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic = &background;
    engine::GameObject& glyph = stretch(o, "Icon");
    // The glyph covers the whole button, so it must let taps through to the background.
    image(glyph, engine::Color::white(), "ui/icons/" + icon).raycastTarget = false;
    bindSceneAction(button, std::move(action));
    return button;
}

engine::Toggle& UiBuild::toggle(engine::GameObject& parent, const std::string& name, const std::string& text,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = rect(parent, name, anchor, position, size);
    // The row is a plate the whole of which takes the tap; its box sits at
    // the left, an empty frame when off, with the tick drawn over it when on.
    auto& plate = image(o, engine::Color(1, 1, 1, 0.85f), "ui/tile");
    plate.type = engine::Image::Type::Sliced;
    auto& toggle = o.addComponent<engine::Toggle>();
    toggle.targetGraphic = &plate;
    // Leaves a margin of 6 on each side: a row 60 high gets a box of 48, from 6 to 54 from the
    // left.
    const float box = size.y - 12;
    engine::GameObject& frame = rect(o, "Box", {0, 0.5f}, {6, 0}, {box, box});
    image(frame, engine::Color::white(), "ui/checkbox_off").raycastTarget = false;
    engine::GameObject& check = stretch(frame, "Checkmark");
    toggle.graphic = &image(check, engine::Color::white(), "ui/checkbox_on");
    toggle.graphic->raycastTarget = false;
    // Centred in what the box leaves free: in a row of 400 by 60 the label is 328 wide and shifted
    // right by 30, so it runs from 66 to 394.
    if (!text.empty()) textKey(o, "Label", text, {0.5f, 0.5f}, {size.y / 2, 0}, {size.x - size.y - 12, size.y}, 28);
    return toggle;
}

engine::Label& UiBuild::textKey(engine::GameObject& parent, const std::string& name, const std::string& key,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize) {
    // The key itself is the first text; LocalizedLabel carries it for the translation.
    engine::Label& text = label(parent, name, key, anchor, position, size, fontSize);
    text.gameObject().addComponent<LocalizedLabel>().key = key;
    return text;
}
