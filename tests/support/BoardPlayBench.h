#pragma once

#include <string>
#include <vector>

#include "board/BtHypothese.h"
#include "board/BtMagic.h"
#include "board/SavedBoardProfile.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "support/BoardTestBench.h"
#include "support/RecordingBoardPlay.h"
#include "support/ScriptedRandom.h"

namespace engine {
class Toggle;
}

namespace zarnikel::testing {

// A 5 x 5 level in two colours: colour 1 draws a cross.
inline constexpr const char* kCrossLevel5x5 =
    "10001"
    "01010"
    "00100"
    "01010"
    "10001";

// The board bench with the play side wired: a real profile and settings
// behind the board's profile view, scripted draws, recording play and
// reactions, and the hypothesis and magic buttons (bound to nothing: the
// level controller's hypothesis is tested through Game itself).
class BoardPlayBench : public BoardTestBench {
public:
    BoardPlayBench();
    ~BoardPlayBench();

    PlayerInfo player;
    LocalInfo settings;
    DataContext context;
    SavedBoardProfile profile{player, settings};
    ScriptedRandom random;
    RecordingBoardPlay play;
    BtHypothese* hypotheseButton = nullptr;
    BtMagic* magicButton = nullptr;
    // Achievement progress the profile reported: (id, value).
    std::vector<std::pair<int, int>> achievements;

    // A madness turn (not training) of the season's tool, at that turn.
    void madness(BoardLevelPlay::bonusName tool, int turn, bool training = false);

    engine::Toggle& hypotheseToggle() const;
    engine::Toggle& magicToggle() const;

private:
    DataContext::Scope scope{context};
};

}  // namespace zarnikel::testing
