#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/SoundManager.h"

// Lets a button or any object play an effect: on each click, when it is
// shown, or at a fixed rate while shown.
class SoundElement : public engine::Component {
public:
    engine::Ref<engine::Button> myButton;  // empty: the button of its own object
    SoundManager::SOUND_ID soundId = SoundManager::CLIC;
    bool dontPlayOnClick = false;
    bool playOnAwake = false;
    float repeatTime = 0;  // seconds; 0 = play once when shown

    void PlaySound();
    void Destroy() {}

protected:
    void start() override;
    void onEnable() override;
    // A repeat ends when the object is hidden, so showing it again never
    // runs two repeats side by side.
    void onDisable() override;
};

// The sound and music toggles of a panel, showing the stored switches.
class soundAndMusic : public engine::Component {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;

protected:
    void onEnable() override;
};
