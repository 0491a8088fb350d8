#pragma once

namespace engine {
class GameObject;
}

class Game;
class UiBuild;

// What the level view shows over the board besides the tools: the elapsed
// time of a level (a madness turn counts down in the same place instead) and
// the frenzy marker of a madness turn's last seconds behind that countdown.
struct LevelHudParts {
    static void build(UiBuild& ui, Game& game, engine::GameObject& levelView);
};
