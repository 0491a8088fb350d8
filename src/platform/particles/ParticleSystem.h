#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Sprite;

// A particle effect: while playing it emits `emission.rateOverTime`
// particles a second (plus `burstCount` at once when it starts), each living
// `startLifetime` seconds, never more than `maxParticles` alive. Headless the
// particles are only counted and aged; a window backend draws them from here.
class ParticleSystem : public Component {
public:
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };

    // The pictures the particles take, one each, in turn.
    struct TextureSheetAnimationModule {
        std::vector<std::shared_ptr<Sprite>> sprites;
        int spriteCount() const { return static_cast<int>(sprites.size()); }
        void AddSprite(std::shared_ptr<Sprite> sprite) { sprites.push_back(std::move(sprite)); }
        void RemoveSprite(int index) {
            if (index >= 0 && index < spriteCount()) sprites.erase(sprites.begin() + index);
        }
    };

    EmissionModule emission;
    TextureSheetAnimationModule textureSheetAnimation;
    Color startColor = Color::white();  // the colour each particle is born with
    int burstCount = 0;
    float startLifetime = 1;
    int maxParticles = 1000;
    bool looping = true;
    float duration = 5;  // a system that does not loop stops emitting after this
    bool playOnAwake = true;
    // The scale of the area particles start from; a window backend spreads them over it.
    Vec3 shapeScale{1, 1, 1};

    void play();
    // Stops emitting; with `clear` the living particles go at once.
    void stop(bool clear = false);
    void clear() { ages_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Ages in seconds of the living particles, oldest first.
    const std::vector<float>& particleAges() const { return ages_; }

protected:
    void onEnable() override;
    void update() override;

private:
    void emit(int count);

    bool playing_ = false;
    float playTime_ = 0;
    float emissionCarry_ = 0;
    std::vector<float> ages_;
};

}  // namespace engine
