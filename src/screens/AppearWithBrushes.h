#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The slide of a screen panel: each time it is shown it comes in from the
// right (0.3 s after it is enabled, arriving 0.3 s later) with its listed
// children popping in one after another; Hide slides it out to the left
// with the input blocked, then deactivates it and puts it back.
//
// World x is in screen pixels here (a screen-space canvas places its
// children so), so "off screen to the right" is the panel's own place plus
// one screen width.
class AppearWithBrushes : public engine::Component {
public:
    float screenWidth = 0;
    float speed = 0.3f;
    float delayBetween = 0.15f;
    float initXPosition = 0;
    std::vector<engine::Ref<engine::GameObject>> childs;
    // The input blocker shown during the slide out (ScreensManager::inputMask).
    engine::Ref<engine::GameObject> inputMask;
    // The canvas whose width is the screen's (ScreensManager::canvasUI).
    engine::Ref<engine::GameObject> canvasUI;

    engine::Routine Appear(float delay);
    void Hide();
    engine::Routine Disappear(float delay);
    void waitAndResetPosition();
    bool isHiding() const { return hiding_; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;

private:
    float offScreenX() const;
    void measure();
    bool hiding_ = false;
};
