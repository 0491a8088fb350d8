#pragma once

#include <cstdint>

// What the board asks of the sound manager. The sound manager implements it,
// and so inherits the game's effect ids as SoundManager::SOUND_ID.
class BoardSoundPlayer {
public:
    enum SOUND_ID : std::int32_t {
        CLIC = 0,
        ERASE = 1,
        INCREMENT = 2,
        JINGLE = 3,
        MAGIC_PAINT = 4,
        PAINT_OVER = 5,
        PLITCH = 6,
        SELECT_COLOR = 7,
        STAR = 8,
        ERROR = 9,
        GOLDEN_APPEAR = 10,
        GOLDEN_DISAPPEAR = 11,
        COIN_DROP = 12,
        OPEN_CHEST = 13,
        POP = 14,
        EXPLOSION = 15,
        EAT = 16,
        JINGLE_ITEM = 17,
        JINGLE_POPUP_REWARD = 18,
        JINGLE_EQUIP = 19,
        INCREMENT_GOLD = 20,
        NOTIF = 21,
    };

    virtual ~BoardSoundPlayer() = default;
    virtual void playSound(SOUND_ID sound) = 0;
};
