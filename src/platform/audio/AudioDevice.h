#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// Where a source stands when it tells the device something.
struct AudioSourceState {
    std::uint64_t source = 0;  // stable id of the AudioSource
    std::shared_ptr<const AudioClip> clip;
    double time = 0;      // game time of the report
    double position = 0;  // seconds into the clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
};

// The sound output the sources report to. The window backend plays what it is
// told; the headless device records it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioSourceState& state) = 0;     // starts (or restarts) at `position`
    virtual void stop(const AudioSourceState& state) = 0;
    virtual void pause(const AudioSourceState& state) = 0;
    virtual void unpause(const AudioSourceState& state) = 0;
    // Volume, pitch, loop or mute changed while the source plays or is paused.
    virtual void update(const AudioSourceState& state) = 0;
};

}  // namespace engine
