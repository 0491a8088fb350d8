/*
 * Works out a source's place in its clip from the scene clock: a base position and base time are
 * stored, and the time passed since then, multiplied by the speed, is added on demand. A speed
 * change during play must therefore first fold the elapsed part into the base. Changes to a
 * playing or paused source go to the scene's device as snapshots, but not once a clip has run out.
 * Only fades need the per-frame update.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
// NaN is caught first because std::clamp would hand it back unchanged; a NaN volume becomes 0.
float sanitize(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
}  // namespace

// Drawn from the scene's counter on first use. 0 can mean "none yet" because the counter's first
// number is 1.
std::uint64_t AudioSource::id() {
    if (id_ == 0) id_ = scene().system<AudioSystem>().nextSourceId();
    return id_;
}

AudioDevice& AudioSource::device() { return scene().system<AudioSystem>().device(); }

double AudioSource::now() const { return scene().time().time; }

float AudioSource::speed() const { return std::fabs(pitch_); }

double AudioSource::rawPosition() const {
    if (state_ == State::Stopped) return 0;
    if (state_ == State::Paused) return basePosition_;
    return basePosition_ + (now() - baseTime_) * speed();
}

// Running out is derived and not stored: state_ stays Playing afterwards, so code that needs to
// know whether sound is still due must ask here too.
bool AudioSource::reachedEnd() const {
    // A small tolerance, so a clip that lasts exactly N frames ends on the Nth.
    return state_ == State::Playing && !loop_ && clip_ && rawPosition() >= clip_->length() - 1e-9;
}

void AudioSource::rebase() {
    basePosition_ = rawPosition();
    baseTime_ = now();
}

bool AudioSource::isPlaying() const { return state_ == State::Playing && clip_ && !reachedEnd(); }

double AudioSource::time() const {
    if (!clip_ || state_ == State::Stopped || reachedEnd()) return 0;
    const double length = clip_->length();
    const double p = rawPosition();
    if (length <= 0) return 0;
    if (loop_) return std::fmod(p, length);
    return std::min(p, length);
}

AudioSourceState AudioSource::snapshot() {
    return {id(), clip_, now(), time(), volume_, pitch_, loop_, mute_};
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (state_ != State::Stopped) stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    // Leaving a loop finishes the round in progress, not all rounds played so far.
    if (state_ != State::Stopped && loop_ && clip_ && clip_->length() > 0) {
        // With 7 s played of a 3 s loop the position becomes 1, leaving 2 s to play; unwrapped, 7
        // would count as past the end at once.
        rebase();
        basePosition_ = std::fmod(basePosition_, clip_->length());
    }
    loop_ = loop;
    if (state_ != State::Stopped && !reachedEnd()) device().update(snapshot());
}

void AudioSource::setPitch(float pitch) {
    pitch = sanitize(pitch, -3.0f, 3.0f);
    if (pitch == pitch_) return;
    // The time so far ran at the old speed. After 2 s at pitch 1, a change to 2 gives 2 + 1 * 2 =
    // 4 one second later.
    if (state_ == State::Playing) rebase();
    pitch_ = pitch;
    if (state_ != State::Stopped && !reachedEnd()) device().update(snapshot());
}

void AudioSource::applyVolume(float volume) {
    volume = sanitize(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    if (state_ != State::Stopped && !reachedEnd()) device().update(snapshot());
}

void AudioSource::setVolume(float volume) {
    // Done here and not in applyVolume, which update uses for each fade step and which would
    // otherwise cancel the fade.
    fading_ = false;
    applyVolume(volume);
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (state_ != State::Stopped && !reachedEnd()) device().update(snapshot());
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("AudioSource on \"" + gameObject().name() + "\": play without a clip");
        return;
    }
    state_ = State::Playing;
    basePosition_ = 0;
    baseTime_ = now();
    device().play(snapshot());
}

void AudioSource::stop() {
    if (state_ == State::Stopped) return;
    const bool audible = !reachedEnd();
    // Taken before the state changes, since time() gives 0 once stopped and the device would not
    // learn where the sound broke off.
    AudioSourceState last = snapshot();
    state_ = State::Stopped;
    basePosition_ = 0;
    if (audible) device().stop(last);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    rebase();
    state_ = State::Paused;
    device().pause(snapshot());
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    // Only the clock restarts; basePosition_ has held still since pause, so the paused time is not
    // counted.
    baseTime_ = now();
    state_ = State::Playing;
    device().unpause(snapshot());
}

void AudioSource::fadeVolume(float target, float seconds) {
    target = sanitize(target, 0.0f, 1.0f);
    // Written as a negation so that NaN also lands here; it keeps zero out of the division in
    // update.
    if (!(seconds > 0)) {
        setVolume(target);
        return;
    }
    fading_ = true;
    fadeFrom_ = volume_;
    fadeTo_ = target;
    fadeStart_ = now();
    fadeLength_ = seconds;
}

void AudioSource::update() {
    if (!fading_) return;
    const double t = std::clamp((now() - fadeStart_) / fadeLength_, 0.0, 1.0);
    applyVolume(lerp(fadeFrom_, fadeTo_, static_cast<float>(t)));
    if (t >= 1.0) fading_ = false;
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
