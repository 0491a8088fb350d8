#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace engine {

// Plays one clip at a time on the scene's audio device. Whether it still plays
// follows from the virtual clock: a clip that is not looping ends once its
// length has passed (faster with a higher pitch). Disabling the source's
// object stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops what plays.
    void setClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Kept within -3..3; a negative pitch plays as fast as its size says.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    // Kept within 0..1. Setting it ends a running fade.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // From the start of the clip, also when it already plays. Nothing without a clip.
    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip (wrapped while looping); 0 when stopped.
    double time() const;

    // Moves the volume to `target` over `seconds` of game time.
    void fadeVolume(float target, float seconds);
    bool isFading() const { return fading_; }

    std::uint64_t id();

protected:
    void update() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    double now() const;
    float speed() const;
    double rawPosition() const;  // clip seconds since play, not wrapped
    bool reachedEnd() const;
    void rebase();  // fold the time played so far into basePosition_
    AudioSourceState snapshot();
    AudioDevice& device();
    void applyVolume(float volume);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    bool mute_ = false;

    State state_ = State::Stopped;
    double basePosition_ = 0;
    double baseTime_ = 0;

    bool fading_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0;
    double fadeStart_ = 0, fadeLength_ = 0;

    std::uint64_t id_ = 0;
};

}  // namespace engine
