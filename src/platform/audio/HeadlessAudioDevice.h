#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, Unpause, Update };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::uint64_t source = 0;
    std::string clip;  // the clip's name, empty for none
    double time = 0;
    double position = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
};

// No speakers: keeps a list of what the sources asked for, so a test can check
// which sounds a player would have heard, when and how.
class HeadlessAudioDevice : public AudioDevice {
public:
    void play(const AudioSourceState& state) override { record(AudioEventKind::Play, state); }
    void stop(const AudioSourceState& state) override { record(AudioEventKind::Stop, state); }
    void pause(const AudioSourceState& state) override { record(AudioEventKind::Pause, state); }
    void unpause(const AudioSourceState& state) override { record(AudioEventKind::Unpause, state); }
    void update(const AudioSourceState& state) override { record(AudioEventKind::Update, state); }

    const std::vector<AudioEvent>& events() const { return events_; }
    // Only the starts, in order.
    std::vector<AudioEvent> played() const;
    std::vector<std::string> playedClipNames() const;
    void clear() { events_.clear(); }

private:
    void record(AudioEventKind kind, const AudioSourceState& state);
    std::vector<AudioEvent> events_;
};

}  // namespace engine
