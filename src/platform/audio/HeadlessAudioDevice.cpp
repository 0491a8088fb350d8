/*
 * Appends each report from a source to one list in order of arrival and filters the starts out of
 * it on request.
 */
#include "platform/audio/HeadlessAudioDevice.h"

namespace engine {

void HeadlessAudioDevice::record(AudioEventKind kind, const AudioSourceState& state) {
    // The name is copied, so an event stays readable after its clip is gone.
    events_.push_back({kind, state.source, state.clip ? state.clip->name() : std::string{}, state.time, state.position,
                       state.volume, state.pitch, state.loop, state.mute});
}

std::vector<AudioEvent> HeadlessAudioDevice::played() const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEventKind::Play) out.push_back(e);
    return out;
}

std::vector<std::string> HeadlessAudioDevice::playedClipNames() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEventKind::Play) out.push_back(e.clip);
    return out;
}

}  // namespace engine
