#pragma once

#include "board/Constants_quilmar.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

class PaintingsSO;

// The completion bar of a painting group (gallery buttons) or, on the
// title's play button, of the basic, fresco and years galleries together.
class ProgressionSlider : public engine::Component {
public:
    bool isTitleScreenPlayButton = false;
    engine::Ref<engine::Slider> slider;
    const PaintingsSO* paintingSo = nullptr;  // the database last shown
    bool countLevel = false;
    Constants_quilmar::PAINTING_GROUP m_paintingGroup = Constants_quilmar::BASIC_PAINTING;

    void UpdateSlider();

protected:
    void awake() override;
    void onEnable() override { UpdateSlider(); }
};
