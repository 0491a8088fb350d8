/*
 * Plays effects by table position on a small set of reused sources, and drives one music source
 * whose volume fixedUpdate moves. The music methods choose the clip and set fadeMode or
 * musicVolume; the audible change follows over the next fixed steps. The switches gate the start
 * of playback, so a track chosen while music is off waits on its source until
 * setMusicActive(true). Music calls take effect once awake has made that source.
 */
#include "screens/SoundManager.h"

#include <algorithm>

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::awake() {
    // A duplicate leaves before it makes a music source or claims Instance, so its onDestroy finds
    // no source to stop and does not clear the first manager's pointer.
    if (Instance && Instance != this) {
        engine::Log::warning("SoundManager: a second sound manager removes itself");
        engine::destroy(&gameObject());
        return;
    }
    Instance = this;
    auto& music = gameObject().addComponent<engine::AudioSource>();
    music.setLoop(true);
    music.setVolume(musicVolume);
    audioSourceMusic = &music;
    mustFadeMusic = false;
    fadeMode = NONE;
}

void SoundManager::onDestroy() {
    if (audioSourceMusic) audioSourceMusic->stop();
    if (Instance == this) Instance = nullptr;
}

// ---- effects ----

float SoundManager::pitchOf(const SOUND_ELEMENTS& entry) {
    // A fixed pitch returns without consuming a random number. With a range, t runs from 0 to 1:
    // for 0.95 to 1.05, t = 0.5 gives 1.0.
    if (entry.pitchMin == entry.pitchMax) return entry.pitchMin;
    engine::RandomSource& rng = random ? *random : DataContext::current().randomSource();
    // Both ends may come out: the draw is on a closed range.
    const float t = static_cast<float>(rng.nextUInt()) / 4294967295.0f;
    return entry.pitchMin + (entry.pitchMax - entry.pitchMin) * t;
}

void SoundManager::playSound(SOUND_ID pSound) {
    // The range check must come before the table is indexed for the pitch; the overload with a
    // pitch checks again because it can be called directly.
    if (pSound < 0 || static_cast<std::size_t>(pSound) >= soundElements.size()) return;
    playSound(pSound, pitchOf(soundElements[static_cast<std::size_t>(pSound)]));
}

void SoundManager::playSound(int soundId) {
    if (soundId < 0) return;
    // The cast selects the SOUND_ID overload; passing the int on would call this method again. Ids
    // past the table's end are refused there.
    playSound(static_cast<SOUND_ID>(soundId));
}

engine::AudioSource* SoundManager::freeEffectSource() {
    // Idle sources are reused before a new one is added, so the list grows no further than the
    // number of effects that overlapped, up to MAX_EFFECT_SOURCES.
    for (auto& source : listOfAudioSource)
        if (source && !source->isPlaying()) return source.get();
    if (listOfAudioSource.size() < static_cast<std::size_t>(MAX_EFFECT_SOURCES)) {
        auto& made = gameObject().addComponent<engine::AudioSource>();
        listOfAudioSource.emplace_back(&made);
        return &made;
    }
    // Every source is busy: the oldest one gives way to the new effect.
    return listOfAudioSource.front().get();
}

void SoundManager::playSound(SOUND_ID pSound, float pPitch) {
    if (!soundActive) return;
    if (pSound < 0 || static_cast<std::size_t>(pSound) >= soundElements.size()) return;
    const SOUND_ELEMENTS& entry = soundElements[static_cast<std::size_t>(pSound)];
    engine::AudioSource* source = freeEffectSource();
    if (!source) return;
    source->setClip(entry.audioClip);
    source->setPitch(pPitch);
    source->setVolume(entry.volume);
    // An entry without a clip stays silent.
    if (entry.audioClip) source->play();
}

void SoundManager::playSoundDelay(SOUND_ID pSound, float pDelay) { startRoutine(waitAndPlaySound(pSound, pDelay)); }

// The sound switch is read when the wait ends, not when the delay was requested.
engine::Routine SoundManager::waitAndPlaySound(SOUND_ID pSound, float pDelay) {
    co_await engine::waitSeconds(pDelay);
    playSound(pSound);
}

// ---- music ----

void SoundManager::playMenuMusic() {
    if (!audioSourceMusic || audioSourceMusic->clip() == musicMenuClip) return;
    audioSourceMusic->stop();
    audioSourceMusic->setClip(musicMenuClip);
    audioSourceMusic->setLoop(true);
    resumeMusic();
}

void SoundManager::playMusic(std::shared_ptr<engine::AudioClip> pMusic, bool pLoop) {
    if (!audioSourceMusic) return;
    // Asking for the track already on the source does not restart it; it is resumed if it is not
    // playing.
    if (audioSourceMusic->clip() != pMusic) {
        audioSourceMusic->stop();
        audioSourceMusic->setClip(std::move(pMusic));
        audioSourceMusic->setLoop(pLoop);
    }
    if (!audioSourceMusic->isPlaying()) resumeMusic();
}

void SoundManager::resumeMusic() {
    if (audioSourceMusic && audioSourceMusic->clip() && musicActive && !audioSourceMusic->isPlaying()) {
        // A track paused by the music switch goes on from where it stopped.
        if (audioSourceMusic->isPaused())
            audioSourceMusic->unPause();
        else
            audioSourceMusic->play();
    }
    // Set even when nothing was started, which also cancels a fade to zero in progress.
    fadeMode = FADE_TO_DEFAULT;
}

void SoundManager::stopMusic(bool pMustFade) {
    // A fade leaves the track playing; fixedUpdate stops it when the volume reaches 0.
    if (pMustFade) {
        fadeMode = FADE_TO_ZERO;
        return;
    }
    if (audioSourceMusic && audioSourceMusic->isPlaying()) audioSourceMusic->stop();
}

void SoundManager::pauseMusic() {
    if (audioSourceMusic) audioSourceMusic->pause();
}

bool SoundManager::isMenuMusicPlayed() const { return audioSourceMusic && audioSourceMusic->clip() == musicMenuClip; }

// Lowers the goal, not the volume itself: from 0.3 the music glides to 0.1 in about twenty fixed
// steps.
void SoundManager::changeVolumeDuringMap() { musicVolume = 0.1f; }

void SoundManager::changeToDefaultVolume() {
    // Raising the goal is not enough, since fixedUpdate raises the volume in FADE_TO_DEFAULT mode
    // only.
    fadeMode = FADE_TO_DEFAULT;
    musicVolume = defaultMusicVolume;
}

void SoundManager::fixedUpdate() {
    engine::AudioSource* music = audioSourceMusic.get();
    if (!music) return;
    const float volume = music->volume();
    // Each step stops at its goal rather than passing it, so float steps of
    // 0.01 neither leave a whisper above 0 nor swing around musicVolume.
    if (fadeMode == FADE_TO_DEFAULT && volume < musicVolume)
        music->setVolume(std::min(volume + FADE_STEP, musicVolume));
    else if (fadeMode == FADE_TO_ZERO && volume > 0)
        music->setVolume(volume - FADE_STEP < FADE_STEP / 2 ? 0.0f : volume - FADE_STEP);
    else if (volume > musicVolume)
        music->setVolume(std::max(volume - FADE_STEP, musicVolume));
    else
        fadeMode = NONE;
    // Checked after the volume step, so a track resumed at volume 0 has already risen to 0.01 and
    // is not stopped again.
    if (music->volume() == 0 && music->isPlaying()) music->stop();
}

// ---- switches ----

void SoundManager::setMusicActive(bool pActive) {
    // Must be set before resumeMusic, which starts nothing while the switch is off.
    musicActive = pActive;
    if (PlayerInfo* profile = DataContext::current().profile)
        profile->setMusicOn(pActive);
    else
        engine::Log::error("SoundManager: no profile; the music switch is not stored");
    if (pActive)
        resumeMusic();
    else if (audioSourceMusic)
        audioSourceMusic->pause();
}

void SoundManager::setSoundActive(bool pActive) {
    soundActive = pActive;
    if (PlayerInfo* profile = DataContext::current().profile)
        profile->setSoundOn(pActive);
    else
        engine::Log::error("SoundManager: no profile; the sound switch is not stored");
}
