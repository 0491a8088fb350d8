#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The launch gate: waits, half a second at a time and ten times at most,
// for the save manager's go signal, then shows the launch screen's buttons
// and the cat (after 5 s they show whether the signal came or not).
class LaunchManager : public engine::Component {
public:
    static constexpr int MAX_WAITS = 10;
    static constexpr float WAIT_SECONDS = 0.5f;

    engine::Ref<engine::GameObject> OnScreenLaunchButton;
    engine::Ref<engine::GameObject> OnScreenCat;
    bool AllowNextScreen = false;

    engine::Routine CheckLaunchAvailability();
    void launchNextStep();

protected:
    void awake() override;
};
