/*
 * Builds the panel inactive and puts the NewsWithSubText on it, which receives the panel and the
 * picture and answers both buttons.
 */
#include "screens/NewsPopupBuild.h"

#include "screens/NewsWithSubText.h"
#include "screens/UiBuild.h"

namespace NewsPopupBuild {

NewsWithSubText& build(UiBuild& ui, engine::GameObject& canvas) {
    // Above the cat in its lower left corner, in the middle of the screen.
    engine::GameObject& panel = ui.rect(canvas, "PopupNews", kCenter, {0, 40}, {600, 600});
    panel.setActive(false);
    ui.image(panel, engine::Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    auto& news = panel.addComponent<NewsWithSubText>();
    news.Popup = &panel;
    engine::GameObject& picture = ui.rect(panel, "Picture", kTop, {0, -30}, {540, 360});
    news.picture = &ui.image(picture, engine::Color::white());
    // The picture keeps its proportions inside the 540 by 360 box, and takes no touches itself,
    // which leaves the two buttons as the popup's controls.
    news.picture->preserveAspect = true;
    news.picture->raycastTarget = false;
    ui.iconButton(panel, "Close", "close", kTopRight, {20, 20}, {90, 90}, [&news] { news.Close(); });
    ui.button(panel, "More", "news_more", kBottom, {0, 25}, {320, 85}, [&news] { news.OpenUrl(); });
    return news;
}

}  // namespace NewsPopupBuild
