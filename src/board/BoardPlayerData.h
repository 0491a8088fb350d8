#pragma once

#include <cstdint>
#include <string>

// What the board reads and clears in the profile, the device settings and the
// screen switcher's current level (the save manager implements it).
class BoardPlayerData {
public:
    // The profile's level in progress, as the board resumes it.
    struct ContinueLevel {
        std::int32_t continueLevelId = 0;
        std::string continueLevelSlots;  // one digit per cell, 9 = empty
        std::int32_t continueLevelTime = 0;
        std::int32_t continueLevelBackgroundIndex = 0;
        std::int32_t continueLevelCoins = 0;
        // The painting database of its group is the one being played.
        bool paintingDatabaseIsCurrent = false;
    };

    virtual ~BoardPlayerData() = default;

    virtual bool HasAContinueLevel() const = 0;
    virtual ContinueLevel continueLevel() const = 0;
    // Forgets the level in progress (in memory; the caller saves).
    virtual void resetContinueLevel() = 0;
    // The id of the level the screen switcher launched.
    virtual std::int32_t currentLevelId() const = 0;

    virtual bool colorBlind() const = 0;
    virtual std::int32_t tutoState() const = 0;
    virtual std::int32_t backgroundIndex() const = 0;
};
