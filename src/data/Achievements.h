#pragma once

// The progress of one achievement in the profile. Progress only rises and is
// kept at the threshold once reached (AchievementManager enforces both).
struct Achievements {
    // The achievement ids; each indexes PlayerInfo::achievementsArray.
    enum ACHIEVEMENTS : int {
        PERFECT = 0,
        YOUNG_TALENT = 1,
        CONFIRMED_ARTIST = 2,
        GREAT_ARTIST = 3,
        MASTER = 4,
        SPEED_PAINTING = 5,
        IMPLACABLE_LOGIC = 6,
        SEE_YOU_BRIMSEL = 7,
        ADDICTED = 8,
        SARDINOVORE = 9,
        GOLD_MINER = 10,
        FASHION_VICTIM = 11,
        FRESCOHOLIC = 12,
        YUMMY = 13,
        BANKER = 14,
        TOP_HUNDRED = 15,
        IMPRESSIVE = 16,
        CHAPARDEUR = 17,
        MAD = 18,
        PRO = 19,
    };

    int currentValue = 0;
    int thresholdValue = 0;
    int id = 0;
    bool giftWasOpened = false;

    Achievements() = default;
    Achievements(int pId, int threshold, int value, bool giftOpened)
        : currentValue(value), thresholdValue(threshold), id(pId), giftWasOpened(giftOpened) {}

    int getId() const { return id; }
    bool isAchieved() const { return currentValue >= thresholdValue; }
};
