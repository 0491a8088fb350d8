#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

class QuilmaniaScreen;

namespace zarnikel::testing {

class TestGame;

// The madness mode driven as a player does: the play menu's mode carousel,
// the menu, and the turns of a run.

// A player past the tutorial with this many tickets in that season, saved;
// `more` changes the first game further before it saves.
void makeMadnessPlayer(const std::filesystem::path& root, int tickets, const std::string& season = "beta",
                       const std::function<void(TestGame&)>& more = {});

// The play menu's mode carousel.
QuilmaniaScreen* modeCarousel(TestGame& t);
// A horizontal drag over the carousel's lower part (clear of its buttons)
// from `fromX` to `toX`, both fractions of the carousel's width, then one
// second for the glide.
void swipeCarousel(TestGame& t, float fromX, float toX);
// From the title: the play button, a swipe to the madness page, its button.
::testing::AssertionResult openMadnessMenu(TestGame& t);

// Frames until `done`, giving the generator's worker real time between them.
bool waitFor(TestGame& t, const std::function<bool()>& done, double realSeconds = 20);
// A generated turn waits on the level view for its start button.
bool turnReady(TestGame& t);
// The turn's start button, pressed and released over two frames as a finger does.
::testing::AssertionResult pressStart(TestGame& t);
// Waits for the turn's start button, presses it, paints the solution and
// goes on through the win popup's next button.
::testing::AssertionResult playTurn(TestGame& t);

}  // namespace zarnikel::testing
