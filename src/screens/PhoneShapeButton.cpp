/*
 * Applies the notch choice to the header bar's height, the stored setting and the toggle, and
 * copies the stored choice to the toggle on enable.
 */
#include "screens/PhoneShapeButton.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"

// Only the toggle is brought up to date here; the bar keeps its height.
void PhoneShapeButton::onEnable() {
    if (const LocalInfo* local = DataContext::current().localInfo)
        if (notchToggle) notchToggle->setIsOnWithoutNotify(local->notchOn);
}

void PhoneShapeButton::toggleNotchForShop(bool notchmode) {
    if (!sliderxp) return;
    engine::Transform& bar = sliderxp->transform();
    bar.sizeDelta.y = notchmode ? NOTCH_HEIGHT : PLAIN_HEIGHT;
}

void PhoneShapeButton::TogglePhoneShape(bool notchmode) {
    toggleNotchForShop(notchmode);
    if (LocalInfo* local = DataContext::current().localInfo) local->notchOn = notchmode;
    if (notchToggle) notchToggle->setIsOnWithoutNotify(notchmode);
}
