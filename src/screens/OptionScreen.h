#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

// The options screen's privacy switches: no news, sharing data with the ad
// network and personalised ads. They show the stored settings when the
// screen opens; their change actions are bound in the scene.
class OptionScreen : public engine::Component {
public:
    engine::Ref<engine::Toggle> newsToggle;
    engine::Ref<engine::Toggle> shareDataToggle;
    engine::Ref<engine::Toggle> targetAdsToggle;

    // The bound actions (the news switch goes to ScreensManager::setNews): each stores its setting and saves.
    static void setShareData(bool sellData);
    static void setTargetAds(bool consent);

protected:
    void onEnable() override;
    // The screen's single switches store without saving: leaving it saves
    // them, so none is lost when the game is closed from the menus.
    void onDisable() override;
};
