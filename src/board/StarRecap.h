#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class Label;
}  // namespace engine

// A star that pops in with its label: golden and ringing for a star won,
// black for one missed.
class StarRecap : public engine::Component {
public:
    engine::Ref<engine::Image> star;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::AudioSource> audioSource;  // found on the object at creation

    void display(int value, float delay, const std::string& text);

protected:
    void awake() override;
};
