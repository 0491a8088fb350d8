/*
 * Builds a small clickable interface under one canvas: a backdrop, and a panel holding a title, a
 * status line, a progress pie and a button. Two helpers do the repeated work, one placing a
 * rectangle relative to its parent and one putting centred text on an object. A click raises a
 * count, rewrites the status line and refills the pie. The builder returns once this is wired up,
 * so the count and the references to both widgets live in the click listener.
 */
#include "PlaceholderBootScene.h"

#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// A rectangle of `size` whose centre sits `offset` from its parent's centre.
engine::GameObject& box(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Vec2 offset,
                        engine::Vec2 size) {
    engine::GameObject& o = scene.createObject(name, &parent);
    engine::Transform& t = o.transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.sizeDelta = size;
    t.setAnchoredPosition(offset);
    return o;
}

engine::Label& label(engine::GameObject& o, const std::string& text, float size, engine::Color color) {
    auto& l = o.addComponent<engine::Label>();
    l.text = text;
    l.fontSize = size;
    l.alignment = engine::TextAlignment::Center;
    l.color = color;
    // The button's text (500x150) covers nearly all of its image (520x170), so text must not catch
    // the pointer in the image's place.
    l.raycastTarget = false;
    return l;
}

// Only exactly 1 drops the plural: 1 gives "time", 2 gives "times".
std::string clickedText(int clicks) {
    return "Clicked <b><color=#7A2E0E>" + std::to_string(clicks) + "</color></b> time" + (clicks == 1 ? "" : "s");
}

}  // namespace

void buildPlaceholderBootScene(engine::Scene& scene) {
    using namespace engine;
    GameObject& root = scene.createObject("PlaceholderBootCanvas");
    root.addComponent<Canvas>();
    auto& scaler = root.addComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;

    GameObject& background = box(scene, root, "Background", {0, 0}, {0, 0});
    // Replaces the centre anchors box() set: with the anchors on opposite corners, a zero
    // sizeDelta means the parent's full size.
    background.transform().anchorMin = {0, 0};
    background.transform().anchorMax = {1, 1};
    background.transform().setAnchoredPosition({0, 0});
    background.addComponent<Image>().color = {0.17f, 0.18f, 0.26f, 1};

    GameObject& panel = box(scene, root, "Panel", {0, 0}, {820, 920});
    panel.addComponent<Image>().color = kPlaceholderPanelColor;

    GameObject& title = box(scene, panel, "Title", {0, 330}, {760, 160});
    label(title, "<b>Zarnikel</b>\n<color=#2B2D42>placeholder boot scene</color>", 56, Color::white());

    GameObject& status = box(scene, panel, "Status", {0, 170}, {760, 90});
    Label& statusLabel = label(status, "Not clicked yet", 44, {0.17f, 0.18f, 0.26f, 1});

    // How far along five clicks are, as a pie in the panel's corner.
    GameObject& pie = box(scene, panel, "Progress", {330, 380}, {110, 110});
    Image& pieImage = pie.addComponent<Image>();
    pieImage.color = {0.17f, 0.18f, 0.26f, 1};
    pieImage.type = Image::Type::Filled;
    pieImage.fillMethod = Image::FillMethod::Radial360;
    pieImage.fillOrigin = Image::Origin360Top;
    pieImage.fillAmount = 0;
    pieImage.raycastTarget = false;

    // Spans y -385 to -215, while the status line starts at 125, so the panel's centre stays bare
    // as the header promises.
    GameObject& buttonObject = box(scene, panel, "Button", {0, -300}, {520, 170});
    Image& buttonImage = buttonObject.addComponent<Image>();
    buttonImage.color = {0.17f, 0.18f, 0.26f, 1};
    Button& button = buttonObject.addComponent<Button>();
    button.targetGraphic = &buttonImage;
    GameObject& buttonText = box(scene, buttonObject, "Text", {0, 0}, {500, 150});
    label(buttonText, "Click me", 52, kPlaceholderPanelColor);

    Ref<Label> statusRef(&statusLabel);
    Ref<Image> pieRef(&pieImage);
    // On the heap because the listener outlives this function; copies of the listener share the
    // one count.
    auto clicks = std::make_shared<int>(0);
    button.onClick.addPersistentListener([statusRef, pieRef, clicks] {
        ++*clicks;
        if (statusRef) statusRef->text = clickedText(*clicks);
        // Steps through 0, 0.2 and so on to 1 at the fifth click; the sixth gives 6 % 6 = 0 and
        // empties the pie.
        if (pieRef) pieRef->fillAmount = static_cast<float>(*clicks % 6) / 5.0f;
    });
}
