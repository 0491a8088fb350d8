#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

// The battery-saver switch: 30 frames per second instead of 60, at once
// (the game loop paces the window at the scene's target rate). Stored in
// the settings, saved with the next save.
class batterySaver : public engine::Component {
public:
    engine::Ref<engine::Toggle> batteryToggle;

    void SetBattery(bool pBatteryActive);

protected:
    void onEnable() override;
};
