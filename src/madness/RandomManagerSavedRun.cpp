// The madness run between two turns: taken from the game into its saved
// record after a won turn, and put back when the player resumes it.
#include "board/Board.h"
#include "board/Game.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/MadnessSave.h"
#include "data/PlayerInfo.h"
#include "madness/RandomManager.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"

namespace {

// The board's stock of the season's tool.
std::int32_t* toolStock(Board& board, GameMadness::BonusName tool) {
    // Returns the address of the count, so captureRun() reads and restoreRun() writes the same
    // stock. An unknown tool falls back to the pencils.
    switch (tool) {
        case GameMadness::snowballs: return &board.MagicSnowballCount;
        case GameMadness::fish: return &board.MagicFishCount;
        case GameMadness::fallingstar: return &board.MagicStarCount;
        case GameMadness::madPencil:
        default: return &board.RandomPencilCount;
    }
}

// Uses the same fallback name as InitiateRandomSeason(), so a run saved without device data can
// still match its season later.
std::string currentSeasonName() {
    const LocalInfo* device = DataContext::current().localInfo;
    return device ? device->currentSeason : std::string("no_season");
}

}  // namespace

// Fills the whole record from the live game; whatever belongs to a missing profile, game or board
// is stored as 0.
void RandomManager::captureRun(MadnessSave& save) {
    const PlayerInfo* p = DataContext::current().profile;
    Game* g = level();
    save.madnessSeason = currentSeasonName();
    save.randomTurn = p ? p->randomTurn : 0;
    save.gamebonusPoint = g ? g->bonusPoint : 0;
    save.gamelevelPoints = g ? g->levelPoints : 0;
    save.gameRandomProPoints = p ? p->randomPoints : 0;
    // Emptied first, since the same record may be filled after each turn and would otherwise
    // repeat earlier pictures.
    save.screenManagerListOfTextures.clear();
    save.screenManagerListOfPalettes.clear();
    if (const ScreensManager* s = ScreensManager::instance)
        for (const LevelStructClass& played : s->ListOfTexturesStruct) {
            // Both lists grow by one per played level, because restoreRun() looks up the palette
            // by the picture's index.
            save.screenManagerListOfTextures.push_back(MadnessSave::ConvertLevelStructToNoColor(played));
            // The digits are numbered against the colours this turn kept.
            save.screenManagerListOfPalettes.push_back(played.colors);
        }
    save.gameTimeFromStart = g ? g->timeFromStart() : 0;
    save.score = p ? p->sardineToAddTmp : 0;
    save.bonusCount = g && g->board ? *toolStock(*g->board, seasonTool()) : 0;
    // Computed once the run's values are in the record; a new run value belongs above this line if
    // the number is to cover it.
    save.nombreMagique = save.CalculeNombreMagique();
    save.deviceModel = deviceModel ? deviceModel() : engine::Application::deviceModel();
    save.didNotSeetheNextLevel = true;
}

bool RandomManager::restoreRun(MadnessSave& save) {
    const std::string model = deviceModel ? deviceModel() : engine::Application::deviceModel();
    // The refusal test comes before any change, so a refused save leaves the current game
    // untouched. An empty reason means the record is accepted.
    if (const std::string why = save.refusal(currentSeasonName(), model, randomColors.size()); !why.empty()) {
        engine::Log::error("the saved madness run is not resumed: " + why);
        return false;
    }
    PlayerInfo* p = DataContext::current().profile;
    Game* g = level();
    if (p) {
        p->randomTurn = save.randomTurn;
        p->setRandomProPoints(save.gameRandomProPoints);
    }
    if (g) {
        g->bonusPoint = save.gamebonusPoint;
        g->levelPoints = save.gamelevelPoints;
    }
    if (ScreensManager* s = ScreensManager::instance) {
        // The pictures are not in the record: each one is redrawn from its digits and palette, and
        // both lists are rebuilt in the same order.
        s->ListOfTexturesStruct.clear();
        s->ListOfTextures.clear();
        for (std::size_t i = 0; i < save.screenManagerListOfTextures.size(); ++i) {
            const MadnessSave::LevelStructClassNoColor& played = save.screenManagerListOfTextures[i];
            const std::vector<engine::Color>& palette = save.paletteOf(i, randomColors);
            s->ListOfTexturesStruct.push_back(MadnessSave::ConvertLevelStructNoColorToColor(played, palette));
            s->ListOfTextures.push_back(MadnessSave::drawTexture(played, palette));
        }
    }
    // seasonTool() depends on currentSeasonRecord, so the season must be set up before a run is
    // restored; otherwise the count goes to the pencils.
    if (g && g->board) *toolStock(*g->board, seasonTool()) = save.bonusCount;
    if (g) g->setTimeFromStart(save.gameTimeFromStart);
    // The run's pending experience comes back halved, from the saved value,
    // so restoring twice gives the same.
    if (p) p->sardineToAddTmp = static_cast<std::int32_t>(save.score * 0.5);
    save.didNotSeetheNextLevel = true;
    return true;
}
