/*
 * Hides the launch objects on waking, polls a flag in a routine, then shows them and hands over to
 * the cat and the screens manager.
 */
#include "screens/LaunchManager.h"

#include "cat/CatAvatar.h"
#include "screens/ScreensManager.h"

void LaunchManager::awake() {
    if (OnScreenLaunchButton) OnScreenLaunchButton->setActive(false);
    if (OnScreenCat) OnScreenCat->setActive(false);
    // Cleared before the routine starts: a value left from the scene would skip the wait.
    AllowNextScreen = false;
    startRoutine(CheckLaunchAvailability());
}

engine::Routine LaunchManager::CheckLaunchAvailability() {
    int count = 0;
    // The flag is read between waits, so a signal is noticed up to half a second late.
    while (!AllowNextScreen && count < MAX_WAITS) {
        ++count;
        co_await engine::waitSeconds(WAIT_SECONDS);
    }
    launchNextStep();
}

void LaunchManager::launchNextStep() {
    if (OnScreenLaunchButton) OnScreenLaunchButton->setActive(true);
    if (OnScreenCat) OnScreenCat->setActive(true);
    if (CatAvatar* cat = CatAvatar::Instance) {
        cat->MoveToCenterLaunch();
        cat->DisplayBoxAndBody(true);
    }
    if (ScreensManager* screens = ScreensManager::instance) screens->ActivateLaunch();
}
