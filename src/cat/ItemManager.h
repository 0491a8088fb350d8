#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/GameServer.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Sprite;
}

// The DezOva kits of the shop and the event news of the title screen.
// Main thread only.
class ItemManager : public engine::Component {
public:
    static ItemManager* instance;
    static ItemManager* Instance() { return instance; }

    // ---- Event news.
    std::string newsUri = "/quilmar/News/";
    int remoteEventID = 0;  // Remote_ID_Event; 0: no event news
    // The picture of the news popup, set when the event's picture arrived.
    std::shared_ptr<engine::Sprite> newsImage;

    // What the news needs of the interface; a hook not set is skipped.
    struct NewsHooks {
        std::function<bool()> titleScreenActive;  // ScreensManager::titleMenu is active
        // PopupManager::popupNews, showing `newsImage`.
        std::function<void(const std::shared_ptr<engine::Sprite>& picture)> showNewsPopup;
    } newsHooks;

    GameServer server;

    explicit ItemManager(GameServer server = GameServer::configured());
    ~ItemManager() override;

    // Each time the title screen is shown: a new event id fetches its picture
    // and shows it once. Id 0 shows nothing (whatever the sign-in provider):
    // there is no picture of id 0 to show, and storing it would let an older
    // event come back.
    void updateNews();
    engine::Routine LoadNewsFromWeb();
    engine::Routine waitForTitleScreen();
    bool newsInFlight() const { return newsInFlight_; }

private:
    bool newsInFlight_ = false;
};
