#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

// The madness seasons: the colours of their random puzzles, the blocks of
// their victory painting and their power.
struct SeasonsSO {
    enum SeasonNames { beta = 0, ColdWinter = 1, Pirate = 2, Spring = 3 };
    enum bonusName { madPencil = 0, snowballs = 1, fish = 2, fallingstar = 3 };

    static constexpr std::array<std::string_view, 4> SEASON_NAMES{"beta", "ColdWinter", "Pirate", "Spring"};
    static constexpr std::array<std::string_view, 4> BONUS_NAMES{"madPencil", "snowballs", "fish", "fallingstar"};

    // One block of the season's victory grid.
    struct PaintingMap {
        int width = 0;
        int height = 0;
        int number = 0;
    };

    struct SeasonStruct {
        SeasonNames season = beta;
        std::vector<engine::Color> randomColors;
        int width = 0;   // victory grid, in blocks
        int height = 0;
        std::vector<PaintingMap> pMaps;  // in placement order
        int numberOfPaintings = 0;
        SeasonsSO::bonusName bonusName = madPencil;
    };

    std::vector<SeasonStruct> listOfSeasons;

    // The text form of a season ("Pirate"); empty for a number that names none.
    static std::string_view toString(SeasonNames season);
    // The first season of that name, else the first season; null only for an empty table.
    const SeasonStruct* geSeasonStruct(const std::string& name) const;
};
