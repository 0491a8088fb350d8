#pragma once

#include <functional>
#include <string>

#include "data/GameServer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {
class KeyValueStore;
}

// The secondary news: a picture and a localised text shown once per id that
// remote configuration names, over the title screen. The last shown id is
// kept in the key-value store, flushed as soon as it changes, so a news
// shows once across restarts. Main thread only.
class ComplexNewsManager : public engine::Component {
public:
    static constexpr const char* storedNewsIdKey = "SecondaryEvent_ID";

    int SecondaryNewsID = 0;  // TextNews
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Image> imageHolder;
    engine::Ref<engine::Label> textHolder;

    // ScreensManager::titleMenu is active; not set: always.
    std::function<bool()> titleScreenActive;

    ComplexNewsManager(engine::KeyValueStore& store, GameServer server);

    void UpdateSecondaryNews();
    int GetLastShownId() const;
    void SetLastShownId(int id);

    // One at a time: a fetch started while another waits hands its id over,
    // and the newest id is the one shown.
    engine::Routine LoadAndShow();
    bool loading() const { return loading_; }

private:
    engine::KeyValueStore* store_;
    GameServer server_;
    bool loading_ = false;
    int wantedId_ = 0;
};
