#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The play menu's random classic puzzle button, offered once every basic
// level is done; the classic galleries' button moves aside for it.
class RandomClassicHandler : public engine::Component {
public:
    static constexpr float SHIFTED_X = -75;

    engine::Ref<engine::GameObject> randomClassicButton;
    engine::Ref<engine::GameObject> playbutton;
    engine::Ref<engine::GameObject> ClassicPaintingsImage;

    void allowRandomSelection(bool isAllowed);
};
