#pragma once

#include <string>

// One row of a leaderboard as the boards give it: the rank, the score
// (whole seconds on the weekly board, points on the madness board), the
// player's name and the catalogue ids of the cat's look.
struct leaderBoardElement {
    double rank = 0;
    double score = 0;
    std::string name;
    int hat = 0;
    int cat = 0;
    int collar = 0;
    int glasses = 0;
    bool isPlayer = false;  // the player's own row
};
