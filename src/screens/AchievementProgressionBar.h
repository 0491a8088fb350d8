#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

// An achievement row's progress bar, in percent.
class AchievementProgressionBar : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    void updateSlider(float pourcentage);

protected:
    void awake() override;
};
