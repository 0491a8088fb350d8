#pragma once

#include <vector>

class ButtonFeedCat;
class UiBuild;

namespace engine {
class GameObject;
}

// The quick options' feed page as the scene lays it out: one feed widget per
// kind of food in a row along its bottom (the cat stands above, at the
// panel's cat place, so a fish is dragged up to it), each with its fish, stock, buy button and drag arrow, and the
// hinge its hanging fish swings from. The page starts hidden.
engine::GameObject& buildFeedCatPage(UiBuild& ui, engine::GameObject& panel, std::vector<ButtonFeedCat*>* widgets = nullptr);
