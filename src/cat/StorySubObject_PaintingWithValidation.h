#pragma once

#include <memory>

#include "board/Constants_quilmar.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PaintingsSO;
class StoryPaintingLauncher;
struct LevelStructClass;
struct PaintingStructClass;

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// The painting button of a story answer: a mystery face until the story
// painting is won, then the solved picture in the theme's frame. A tap before
// that starts the painting's level through the story's handler.
class StorySubObject_PaintingWithValidation : public engine::Component {
public:
    bool isDone = false;
    engine::Ref<engine::Image> cadreImage;
    Constants_quilmar::PAINTING_GROUP PaintingGroup = Constants_quilmar::STORY_PAINTING;
    int PaintingIndex = 0;  // 0-based, in the group's database
    StoryPaintingLauncher* handler = nullptr;
    engine::Ref<engine::Image> RevealPaintingImage;
    engine::Ref<engine::GameObject> mysteryButton;  // optional
    engine::Ref<engine::Animator> animator;         // optional: plays "paintCellTalk"

    void LaunchPaintingGame();
    void AfterVictoryUpdate();
    // Draws the level's solution, one pixel per cell, top row on top. A level
    // that cannot be drawn (no columns, a digit outside its palette) leaves
    // the picture as it was and is logged; false then.
    bool drawTexture(const PaintingStructClass& painting, const LevelStructClass& level);
    static PaintingsSO* getPaintingSO(int group);

    // The animation state played when the button changes look.
    static constexpr const char* PAINT_STATE = "paintCellTalk";
};
