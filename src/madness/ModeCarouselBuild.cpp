#include "madness/ModeCarouselBuild.h"

#include <string>

#include "madness/QuilmaniaScreen.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "screens/UiBuild.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float CAROUSEL_TOP = 220;

// Each page is as wide as the carousel, which is as wide as the screen.
class PagesFitTheView : public engine::Component {
public:
    engine::Ref<GameObject> content;
    engine::Ref<GameObject> pages[2];

protected:
    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit() {
        const float width = transform().rectSize().x;
        if (!content || width <= 0 || content->transform().sizeDelta.x == 2 * width) return;
        content->transform().sizeDelta.x = 2 * width;
        for (int i = 0; i < 2; ++i)
            if (pages[i]) {
                pages[i]->transform().sizeDelta.x = width;
                pages[i]->transform().setAnchoredPosition({i * width, 0});
            }
    }
};

}  // namespace

ModeCarouselBuild::Pages ModeCarouselBuild::build(UiBuild& ui, GameObject& screen) {
    // The header strip: stretched across its bar, so that moving its edges
    // slides it 150 units toward the chosen mode's side.
    GameObject& bar = ui.rect(screen, "ModeHeaderBar", kTop, {0, -150}, {500, 110});
    GameObject& header = ui.stretch(bar, "Header");
    engine::Transform& headerRect = header.transform();
    headerRect.sizeDelta = {-QuilmaniaScreen::HEADER_SHIFT, 0};
    headerRect.setAnchoredPosition({QuilmaniaScreen::HEADER_SHIFT / 2, 0});
    const char* icons[2] = {"palette", "madness"};
    for (int i = 0; i < 2; ++i) {
        GameObject& icon = ui.rect(header, std::string("Icon") + (i == 0 ? "Classic" : "Madness"),
                                   {i == 0 ? 0.25f : 0.75f, 0.5f}, {0, 0}, {90, 90});
        engine::Transform& t = icon.transform();
        t.pivot = {0.5f, 0.5f};
        t.setAnchoredPosition({0, 0});
        ui.image(icon, Color::white(), "ui/button_round").raycastTarget = false;
        ui.image(ui.stretch(icon, "Glyph"), Color::white(), std::string("ui/icons/") + icons[i]).raycastTarget = false;
    }

    // The pages in a horizontal scroll view, clipped to it.
    GameObject& view = ui.rect(screen, "ModeCarousel", kTop, {0, -CAROUSEL_TOP}, {0, PAGE_HEIGHT});
    // Across the whole screen, whatever its width: the pages follow it.
    view.transform().anchorMin = {0, 1};
    view.transform().anchorMax = {1, 1};
    view.transform().pivot = {0.5f, 1};
    ui.image(view, Color::clear());
    view.addComponent<engine::Mask>().showMaskGraphic = false;
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.inertia = false;  // the carousel glides to its page itself
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject& content = ui.rect(view, "Pages", {0, 0.5f}, {0, 0}, {2 * PAGE_WIDTH, PAGE_HEIGHT});
    scroll.content = &content;
    GameObject& classic = ui.rect(content, "ClassicPage", {0, 0.5f}, {0, 0}, {PAGE_WIDTH, PAGE_HEIGHT});
    GameObject& madness = ui.rect(content, "MadnessPage", {0, 0.5f}, {PAGE_WIDTH, 0}, {PAGE_WIDTH, PAGE_HEIGHT});

    // The bar under the pages tells where the carousel stands.
    GameObject& barObject = ui.rect(screen, "ModeScrollbar", kTop, {0, -CAROUSEL_TOP - PAGE_HEIGHT - 16}, {220, 12});
    ui.image(barObject, Color(0.85f, 0.85f, 0.85f, 1));
    auto& scrollbar = barObject.addComponent<engine::Scrollbar>();
    GameObject& handle = ui.rect(barObject, "Handle", kCenter, {0, 0}, {110, 12});
    ui.image(handle, Color(0.45f, 0.45f, 0.45f, 1));
    handle.transform().sizeDelta = {0, 0};  // the bar sets its span
    scrollbar.handleRect = &handle;
    scrollbar.setSize(0.5f);
    scroll.setHorizontalScrollbar(&scrollbar);

    auto& fit = view.addComponent<PagesFitTheView>();
    fit.content = &content;
    fit.pages[0] = &classic;
    fit.pages[1] = &madness;
    auto& carousel = view.addComponent<QuilmaniaScreen>();
    carousel.Header = &header;
    carousel.headerRect = &header;
    carousel.QuilmaniaScrollBar = &scrollbar;
    carousel.ModeMaxindex = static_cast<int>(header.children().size()) - 1;
    return {carousel, classic, madness};
}
