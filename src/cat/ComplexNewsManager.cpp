/*
 * Fetches a news picture and text for the configured id and opens the popup once the title screen
 * allows it. UpdateSecondaryNews only records the wanted id and starts the routine if none is
 * running. LoadAndShow compares that id with its own after each long wait, so one routine serves
 * every request, and a wanted id of 0 cancels it.
 */
#include "cat/ComplexNewsManager.h"

#include "board/Constants_quilmar.h"
#include "cat/NewsPicture.h"
#include "data/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

ComplexNewsManager::ComplexNewsManager(engine::KeyValueStore& store, GameServer server)
    : store_(&store), server_(std::move(server)) {}

int ComplexNewsManager::GetLastShownId() const { return store_->getInt(storedNewsIdKey, 0); }

void ComplexNewsManager::SetLastShownId(int id) {
    store_->setInt(storedNewsIdKey, id);
    store_->save();
}

void ComplexNewsManager::UpdateSecondaryNews() {
    engine::Log::info("SecondaryNewsID " + std::to_string(SecondaryNewsID));
    if (Constants_quilmar::DEBUG_SECONDARY_NEWS) {
        // The debug switch skips the last-shown test, so news 1 appears on each update.
        SecondaryNewsID = 1;
    } else if (SecondaryNewsID == 0 || SecondaryNewsID == GetLastShownId()) {
        wantedId_ = 0;  // a fetch still running for an older id gives up
        return;
    }
    // Set before the loading test, because a routine already running learns of the new id only
    // through this field.
    wantedId_ = SecondaryNewsID;
    if (loading_) return;
    loading_ = true;
    startRoutine(LoadAndShow());
}

engine::Routine ComplexNewsManager::LoadAndShow() {
    co_await engine::endOfFrame();
    while (wantedId_ != 0) {
        const int id = wantedId_;
        NewsPicture picture(server_, GameServerPaths::textNews(id));
        engine::Log::info("imageUri " + picture.url());
        co_await picture.fetch(scene());
        if (wantedId_ != id) continue;  // a newer id came meanwhile
        if (!picture.ok())
            engine::Log::warning("[SecondaryNews] Image download failed: " + picture.error() + " (" + picture.url() +
                                 ")");
        // No picture is better than the last news's picture under this text.
        if (imageHolder) {
            imageHolder->sprite = picture.sprite();
            imageHolder->gameObject().setActive(picture.ok());
        }

        const std::string key = "news_" + std::to_string(id);
        std::string text = LanguageManager::getString(key);
        // A lookup that gives back its own key counts as missing: news 7 without a "news_7" text
        // shows "news_default".
        if (text == key) text = LanguageManager::getString("news_default");
        engine::Log::info("resolvedText" + text);
        if (textHolder) textHolder->text = text;

        while (titleScreenActive && !titleScreenActive() && wantedId_ == id) co_await engine::nextFrame();
        // If id 6 replaced 5 during the wait, the loop starts over with 6; if it became 0, the
        // loop ends and nothing is shown or stored.
        if (wantedId_ != id) continue;
        // Stored only once shown: with no popup there is nothing the player saw.
        if (popup) {
            popup->setActive(true);
            SetLastShownId(id);
        } else {
            engine::Log::warning("[SecondaryNews] no popup to show news " + std::to_string(id));
        }
        break;
    }
    loading_ = false;
    wantedId_ = 0;
}
