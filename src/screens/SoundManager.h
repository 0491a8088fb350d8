#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/GameSoundPlayer.h"
#include "cat/CatNeighbours.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class RandomSource;
}

// The game's short effects, played by id on a few reused sources, and its one
// looping music track, whose volume glides one step per fixed step towards
// where the fade mode sends it. The two player switches start off: nothing
// sounds until the title screen applies the stored settings.
//
// It answers the board's, the level controller's and the cat's sound
// requests; SOUND_ID comes from the board's interface, so
// SoundManager::SOUND_ID::CLIC is effect 0.
class SoundManager : public engine::Component, public GameSoundPlayer, public CatSoundLink {
public:
    enum FADE_MODE : std::int32_t { NONE = 0, FADE_TO_ZERO = 1, FADE_TO_DEFAULT = 2 };

    // One entry of the effect table: entry k is the effect whose id is k.
    struct SOUND_ELEMENTS {
        std::string Name;
        SOUND_ID soundId = CLIC;  // for reading the table; lookups use the position
        std::shared_ptr<engine::AudioClip> audioClip;
        float pitchMin = 1;
        float pitchMax = 1;
        float volume = 1;
        int priority = 0;
    };

    static constexpr float defaultMusicVolume = 0.3f;
    static constexpr int MAX_EFFECT_SOURCES = 15;
    static constexpr float FADE_STEP = 0.01f;

    // The one sound manager; null before it is set up and once it is gone.
    static SoundManager* Instance;

    std::shared_ptr<engine::AudioClip> musicMenuClip;
    std::shared_ptr<engine::AudioClip> madnessFrenzyTimeClip;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    float musicVolume = defaultMusicVolume;
    bool mustFadeMusic = false;
    std::vector<engine::Ref<engine::AudioSource>> listOfAudioSource;
    bool musicActive = false;
    bool soundActive = false;
    FADE_MODE fadeMode = NONE;
    std::vector<SOUND_ELEMENTS> soundElements;
    // Draws the pitches of effects with a range; none: the game's random source.
    engine::RandomSource* random = nullptr;

    // --- Effects.
    void playSound(SOUND_ID pSound) override;
    void playSound(SOUND_ID pSound, float pPitch) override;
    // The cat's requests carry the id as a number; one outside the table plays nothing.
    void playSound(int soundId) override;
    void playSoundDelay(SOUND_ID pSound, float pDelay);
    engine::Routine waitAndPlaySound(SOUND_ID pSound, float pDelay);

    // --- Music.
    void playMenuMusic();
    void playMusic(std::shared_ptr<engine::AudioClip> pMusic, bool pLoop);
    void resumeMusic() override;
    // The madness frenzy's music, looped; its end fades the music out.
    void playFrenzyMusic() override { playMusic(madnessFrenzyTimeClip, true); }
    void fadeMusicToZero() override { fadeMode = FADE_TO_ZERO; }
    void stopMusic(bool pMustFade);
    void pauseMusic();
    bool isMenuMusicPlayed() const;
    void changeVolumeDuringMap();
    void changeToDefaultVolume();

    // --- The player's switches (stored in the settings and saved).
    void setMusicActive(bool pActive);
    void setSoundActive(bool pActive);
    bool isMusicActive() const { return musicActive; }
    bool isSoundActive() const { return soundActive; }

protected:
    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    engine::AudioSource* freeEffectSource();
    float pitchOf(const SOUND_ELEMENTS& entry);
};
