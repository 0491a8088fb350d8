/*
 * Shows the news picture of the current remote event once the title screen is up. updateNews
 * decides whether there is anything to do, LoadNewsFromWeb downloads the picture, and
 * waitForTitleScreen shows it and records the event as seen. newsInFlight_ spans both routines, so
 * repeated updateNews calls start no second download until the first run has ended or failed.
 */
#include "cat/ItemManager.h"

#include <string>

#include "cat/NewsPicture.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/core/Log.h"
#include "platform/texture/Sprite.h"

void ItemManager::updateNews() {
    const LocalInfo* settings = DataContext::current().localInfo;
    if (!settings || remoteEventID == 0) return;
    if (remoteEventID == settings->event_id || newsInFlight_) return;
    newsInFlight_ = true;
    startRoutine(LoadNewsFromWeb());
}

engine::Routine ItemManager::LoadNewsFromWeb() {
    co_await engine::endOfFrame();
    NewsPicture picture(server, GameServerPaths::newsPicture(remoteEventID));
    co_await picture.fetch(scene());
    if (!picture.ok()) {
        // Not announced: the next title screen tries again.
        engine::Log::error("news: the picture of event " + std::to_string(remoteEventID) + " did not come (" +
                           picture.url() + "): " + picture.error());
        newsInFlight_ = false;
        co_return;
    }
    newsImage = picture.sprite();
    co_await waitForTitleScreen();
    newsInFlight_ = false;
}

engine::Routine ItemManager::waitForTitleScreen() {
    // The id is fixed before the wait, so the event recorded as seen is the one tested here, even
    // if remoteEventID changes in the meantime.
    const int id = remoteEventID;
    const LocalInfo* settings = DataContext::current().localInfo;
    if (settings && id != 0 && !settings->noNews && settings->event_id != id) {
        while (newsHooks.titleScreenActive && !newsHooks.titleScreenActive()) co_await engine::nextFrame();
        // Announced only once a player could see it: with no popup, a later run with one shows it.
        if (newsHooks.showNewsPopup) {
            newsHooks.showNewsPopup(newsImage);
            // localInfo is read again because frames may have passed since settings was fetched.
            if (LocalInfo* now = DataContext::current().localInfo) now->event_id = id;
        } else {
            engine::Log::warning("news: no news popup to show event " + std::to_string(id));
        }
    }
    DataContext::current().save();
}
