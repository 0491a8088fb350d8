/*
 * Builds two news popups and connects them to the managers that fill them. The event popup gets
 * its opt-out switch and a showNewsPopup hook, which the item manager calls with the downloaded
 * sprite. The secondary popup is built whole, and its panel, picture and text are handed to the
 * ComplexNewsManager.
 */
#include "cat/NewsPopupsBuild.h"

#include "cat/ComplexNewsManager.h"
#include "cat/ItemManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/texture/Sprite.h"
#include "screens/NewsWithSubText.h"
#include "screens/PopupManager.h"
#include "screens/UiBuild.h"

using engine::GameObject;

namespace {

GameObject& popupPanel(UiBuild& ui, GameObject& canvas, const char* name, engine::Vec2 size) {
    GameObject& panel = ui.rect(canvas, name, kCenter, {0, 60}, size);
    ui.image(panel, engine::Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    // The panel starts hidden; whoever holds it has to activate it.
    panel.setActive(false);
    return panel;
}

}  // namespace

void buildNewsPopups(UiBuild& ui, GameObject& canvas, PopupManager& popups, ItemManager& items,
                     ComplexNewsManager& news, NewsWithSubText& event) {
    (void)popups;
    // The event news: its picture, the opt-out, the close.
    engine::Toggle& noMore = ui.toggle(event.gameObject(), "NoMoreNews", "option_no_news", kBottom, {0, 125}, {360, 64});
    noMore.onValueChanged.addPersistentListener([](bool on) {
        if (LocalInfo* local = DataContext::current().localInfo) local->DoNoMoreNews(on);
    });
    // The picture reference is copied into the hook, so event.picture has to be set before this
    // builder runs; a later assignment would not reach the hook.
    const engine::Ref<engine::Image> shownPicture = event.picture;
    const engine::Ref<engine::Toggle> optOut(&noMore);
    items.newsHooks.showNewsPopup = [shownPicture, optOut](const std::shared_ptr<engine::Sprite>& sprite) {
        if (shownPicture) shownPicture->sprite = sprite;
        // The switch is brought in line with the stored choice each time the popup shows. Setting
        // it without notifying keeps the listener above from calling DoNoMoreNews for a change the
        // player did not make.
        if (const LocalInfo* local = DataContext::current().localInfo; optOut && local)
            optOut->setIsOnWithoutNotify(local->noNews);
        if (PopupManager* p = PopupManager::instance()) p->displayPopupNews("");
    };

    // The secondary news: a picture over its text.
    GameObject& secondary = popupPanel(ui, canvas, "PopupSecondaryNews", {600, 800});
    news.popup = &secondary;
    engine::Image& image = ui.image(ui.rect(secondary, "Picture", kTop, {0, -30}, {520, 400}), engine::Color::white());
    image.raycastTarget = false;
    image.preserveAspect = true;
    news.imageHolder = &image;
    news.textHolder = &ui.label(secondary, "Text", "", kTop, {0, -450}, {540, 200}, 26);
    const engine::Ref<GameObject> shown(&secondary);
    ui.button(secondary, "Close", "popup_ok", kBottom, {0, 24}, {240, 84}, [shown] {
        if (shown) shown->setActive(false);
    });
}
