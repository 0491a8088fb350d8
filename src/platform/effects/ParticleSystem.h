#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A particle effect as state a backend draws from: its start colour, how many
// particles it may show and whether it is playing. Headless it plays for its
// duration of game time (for ever when looping) and then stops by itself.
class ParticleSystem : public Component {
public:
    Color startColor = Color::white();
    int maxParticles = 1000;
    float duration = 1;  // the main duration, seconds
    bool loop = false;

    void play();
    void stop();
    bool isPlaying() const;
    // How many times play was called, for a backend that bursts on each.
    int playCount() const { return playCount_; }

protected:
    void onDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
