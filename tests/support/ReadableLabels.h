#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine {
class GameObject;
}

namespace zarnikel::testing {

class TestGame;

// Every label shown under `root`, as a player reads it: no text key of the
// game's table in place of its text, on the screen (a row scrolled out of a
// masked view is clipped, not shown), and its text fits its box, in every
// language for a label that shows a text key; a label of a text key never
// shows the key itself. `checked`, when given, counts the texts measured,
// `labels` the labels with a text.
::testing::AssertionResult everyLabelReadable(TestGame& t, engine::GameObject& root, int* checked = nullptr,
                                              int* labels = nullptr);

}  // namespace zarnikel::testing
