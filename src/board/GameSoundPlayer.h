#pragma once

#include "board/BoardSoundPlayer.h"

// What the level controller asks of the sound manager beyond the board's effects.
class GameSoundPlayer : public BoardSoundPlayer {
public:
    using BoardSoundPlayer::playSound;
    virtual void playSound(SOUND_ID sound, float pitch) = 0;
    // The madness frenzy music (madnessFrenzyTimeClip), looped.
    virtual void playFrenzyMusic() = 0;
    // FADE_TO_ZERO: the music fades out and stops.
    virtual void fadeMusicToZero() = 0;
    virtual void resumeMusic() = 0;
};
