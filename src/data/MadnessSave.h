#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelStructClass.h"
#include "platform/core/Math.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
class Sprite;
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
    // Each level's own palette, in the order of screenManagerListOfTextures:
    // a turn's digits are numbered against the colours that turn kept. Written
    // after every other field, so a file of an earlier version (which ends at
    // bonusCount) still reads, with no palettes: its levels take the season's.
    std::vector<std::vector<engine::Color>> screenManagerListOfPalettes;

    bool operator==(const MadnessSave&) const = default;

    void SawNextLevel() { didNotSeetheNextLevel = false; }

    // The integrity number of the run's counters as they are now.
    std::int32_t CalculeNombreMagique() const;
    // Why this record must not be put back into the game (another season,
    // a changed counter, another device, a level that is not a level of the
    // palette); empty when it may.
    std::string refusal(const std::string& currentSeason, const std::string& currentDeviceModel,
                        std::size_t paletteSize) const;
    // The colours of saved level i: its own palette when the record kept one
    // (of at least two colours), else `fallback` (the season's).
    const std::vector<engine::Color>& paletteOf(std::size_t level, const std::vector<engine::Color>& fallback) const;

    static LevelStructClassNoColor ConvertLevelStructToNoColor(const LevelStructClass& level);
    static LevelStructClass ConvertLevelStructNoColorToColor(const LevelStructClassNoColor& level,
                                                             const std::vector<engine::Color>& palette);
    // The thumbnail of a saved level: one pixel per cell, the top row at the top.
    static std::shared_ptr<engine::Sprite> drawTexture(const LevelStructClassNoColor& level,
                                                       const std::vector<engine::Color>& palette);
    // Called before the file is deleted; nothing to do on this platform.
    static void SetFileReadAccess(const std::string& path, bool readOnly) {
        (void)path;
        (void)readOnly;
    }

    void write(engine::BinaryWriter& writer) const;
    // Throws InvalidDataError when the bytes are not a whole record.
    static MadnessSave read(engine::BinaryReader& reader);
};
