/*
 * Turns clicks and showing an object into SoundManager effects, and copies the stored sound and
 * music switches onto a panel's toggles. Without a SoundManager the requests are dropped.
 */
#include "screens/SoundElement.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

void SoundElement::PlaySound() {
    if (SoundManager::Instance) SoundManager::Instance->playSound(soundId);
}

void SoundElement::start() {
    if (!myButton) myButton = gameObject().getComponent<engine::Button>();
    if (myButton && !dontPlayOnClick) {
        // Clears the button's existing listeners first, so this one becomes its sole click action.
        myButton->onClick.removeAllListeners();
        myButton->onClick.addListener(*this, [this] { PlaySound(); });
    }
}

void SoundElement::onEnable() {
    if (!playOnAwake) return;
    if (repeatTime != 0)
        invokeRepeating("PlaySound", 0, repeatTime, [this] { PlaySound(); });
    else
        PlaySound();
}

// The name must match the one given to invokeRepeating.
void SoundElement::onDisable() { cancelInvoke("PlaySound"); }

void soundAndMusic::onEnable() {
    const LocalInfo* settings = DataContext::current().localInfo;
    if (!settings) return;
    if (soundToggle && soundToggle->isOn() != settings->soundOn) soundToggle->setIsOn(settings->soundOn);
    if (musicToggle && musicToggle->isOn() != settings->musicOn) musicToggle->setIsOn(settings->musicOn);
}
