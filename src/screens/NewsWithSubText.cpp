/*
 * Closes the news panel, opens its page in the browser and refreshes its picture each time the
 * component is enabled.
 */
#include "screens/NewsWithSubText.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"

void NewsWithSubText::Close() {
    if (Popup) Popup->setActive(false);
}

bool NewsWithSubText::OpenUrl() {
    if (newsPageAddress.rfind("http://", 0) != 0 && newsPageAddress.rfind("https://", 0) != 0) {
        engine::Log::error("NewsWithSubText: the news page is no web address");
        return false;
    }
    return engine::Application::openURL(newsPageAddress);
}

void NewsWithSubText::onEnable() {
    if (!picture || !currentPicture) return;
    if (std::shared_ptr<engine::Sprite> shown = currentPicture()) picture->sprite = std::move(shown);
}
