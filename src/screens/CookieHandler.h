#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// The privacy panel: shown at start until the player has answered it, with
// two switches (the sale of the player's ad data, personalised ads) that
// reach the ad service at each tap, both off until the player turns them on.
// The answers are stored and saved when the panel is closed.
class CookieHandler : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> Button_ON, Button_OFF;
    engine::Ref<engine::Image> button_user_data;
    engine::Ref<engine::Image> button_ad_personnalisation_signals;
    engine::Ref<engine::GameObject> CookieObject;
    bool user_data = false;
    bool ad_personnalisation_signals = false;
    bool didAsk = false;

    void SwitchUserData();
    void SwitchAdPersonalisationSignals();
    void AcceptAndCloseAll();
    // Shows the panel again while it is unanswered (an ad asked for first).
    void ask();

protected:
    void start() override;
    void onEnable() override;

private:
    void showSwitches();
};
