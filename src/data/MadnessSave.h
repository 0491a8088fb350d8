#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

// The saved madness run, written whole to "MadnessSave.dat" when a turn is
// won and the next one is about to start. Filling it from the running run and
// restoring it (with its integrity number and device check) is the madness
// mode's work; this is the record and its byte form.
struct MadnessSave {
    // A level of the run without its colours (the season gives them back).
    struct LevelStructClassNoColor {
        std::int32_t id = 0;
        std::int16_t numberOfColumns = 0;
        std::string slots;
        bool operator==(const LevelStructClassNoColor&) const = default;
    };

    std::string madnessSeason;
    std::int32_t randomTurn = 0;
    std::int32_t gamebonusPoint = 0;
    std::int32_t gamelevelPoints = 0;
    std::int32_t gameRandomProPoints = 0;
    std::vector<LevelStructClassNoColor> screenManagerListOfTextures;
    float gameTimeFromStart = 0;
    std::int32_t score = 0;  // pending experience
    std::int32_t nombreMagique = 0;  // integrity number of the run's counters
    std::string deviceModel;
    bool didNotSeetheNextLevel = false;
    std::string owner;  // nothing sets it; kept for its place in the record
    std::int32_t bonusCount = 0;

    bool operator==(const MadnessSave&) const = default;

    void SawNextLevel() { didNotSeetheNextLevel = false; }

    void write(engine::BinaryWriter& writer) const;
    // Throws InvalidDataError when the bytes are not a whole record.
    static MadnessSave read(engine::BinaryReader& reader);
};
