/*
 * Shows a percentage on a slider, found on the same object when none was assigned.
 */
#include "screens/AchievementProgressionBar.h"

void AchievementProgressionBar::awake() {
    if (!slider) slider = gameObject().getComponent<engine::Slider>();
}

void AchievementProgressionBar::updateSlider(float pourcentage) {
    if (!slider) return;
    slider->setMaxValue(100);
    slider->setValue(pourcentage);
}
