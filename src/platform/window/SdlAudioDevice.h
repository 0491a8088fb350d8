#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine {

// The machine's sound output through SDL_mixer. Every source plays on a mixer
// channel of its own: a looping source (the music) loops its channel, the
// effects share the rest, and more channels are opened when all are busy.
// The WAV file a clip was loaded from is read once and kept; a clip made in
// code has no file and stays silent, as it is meant to.
//
// Pitch and a start part way through are applied when a play starts, by
// resampling the clip for that play. What SDL_mixer cannot do: change the
// pitch of a sound already playing (the change applies from the next play),
// start a looping sound part way through (loops go round the whole clip) or
// make a sound that plays once loop (from the next play). Turning a loop off
// lets the round in progress finish.
class SdlAudioDevice : public AudioDevice {
public:
    // Null, with the reason in `error`, when the machine has no sound output.
    static std::shared_ptr<SdlAudioDevice> open(std::string& error);
    ~SdlAudioDevice() override;

    void play(const AudioSourceState& state) override;
    void stop(const AudioSourceState& state) override;
    void pause(const AudioSourceState& state) override;
    void unpause(const AudioSourceState& state) override;
    void update(const AudioSourceState& state) override;

    struct Impl;

private:
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
