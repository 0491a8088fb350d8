#pragma once

namespace engine {
class GameObject;
}

class Board;
class Game;
class PopupInfo;
class UiBuild;

// What the win popup shows besides the cat's words and the painting: the
// painting's stars, the level's time and coins, and the praise with its
// sparkles; in madness the run's end title and final points, the run's
// points, best and season score, a won turn's points and the card behind its
// picture. They stand on the popup panel as one group, the board's win
// object, which the victory shows and the next level hides.
struct WinScreenParts {
    static void build(UiBuild& ui, PopupInfo& panel, Game& game, Board& board);

private:
    static void buildMadnessParts(UiBuild& ui, PopupInfo& panel, Game& game, engine::GameObject& win);
};
