#pragma once

#include <memory>

struct PaintingStructClass;

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// What a painting thumbnail asks of the painting tile it sits on (the level
// selection's Painting implements it).
class PaintingTile {
public:
    virtual ~PaintingTile() = default;
    // A tap on the tile button of level `index` (in tile order).
    virtual void ToggleSelection(int index) = 0;
    // The marker of a painting not started yet (Painting::unknownGo), or null.
    virtual engine::GameObject* unknownGo() const = 0;
    // The painting selected on the level-selection screen is this one.
    virtual bool isSelectedOnLevelSelection(const PaintingStructClass& painting) const = 0;
    // The tile's name label (hidden while the weekly analysis shows).
    virtual engine::GameObject* nameLabel() const = 0;
    // The picture of a level that can be chosen (LevelSelection::cliquablePanelSprite).
    virtual std::shared_ptr<engine::Sprite> cliquablePanelSprite() const = 0;
};
