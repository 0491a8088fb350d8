#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

// What the level controller asks of the madness generator and its flow
// (Game::randomScreen, a RandomManager).
class GameMadness {
public:
    // The current season's tool (SeasonStruct::bonusName).
    enum BonusName : std::int32_t { madPencil = 0, snowballs = 1, fish = 2, fallingstar = 3 };

    virtual ~GameMadness() = default;
    virtual BonusName seasonTool() const = 0;
    // The season is Spring (SeasonStruct::season 3): smaller points, shorter bonus time.
    virtual bool isSpringSeason() const = 0;
    // The current season's number (SeasonStruct::season: 0 beta, 1 ColdWinter, 2 Pirate, 3 Spring).
    virtual std::int32_t currentSeason() const = 0;
    // The first colour of the generator's colour list.
    virtual engine::Color firstRandomColor() const = 0;
    virtual void hideDiceWaitingScreen() = 0;
    // The code of the level just generated.
    virtual std::string LevelCode() const = 0;
    // A whole new run (uses a ticket) when fromButton, else the next turn's level.
    virtual void launchRandomProLevels(bool fromButton) = 0;
    virtual void launchRandomProTrainingLevel(bool continuing) = 0;
    // The season's victory painting on the end-of-run background.
    virtual void displayFinalPainting() = 0;
};
