#pragma once

#include <string>

#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
}
class BoardUI;

// The board's templates as the editor would make them: every object with the
// components and children its class expects. Their looks (pictures, colours)
// are the scene's business.
namespace BoardTemplates {

engine::Prefab waveColor();
engine::Prefab particles(const std::string& name, float duration, bool loop);

engine::Prefab chineseIngot();
engine::Prefab easterEgg();
engine::Prefab magicTimer();
engine::Prefab magicPencil();
engine::Prefab magicSnowball();
engine::Prefab magicFish();
engine::Prefab magicStar();
engine::Prefab magicPoint();
engine::Prefab floatingChest();
engine::Prefab flottingStar();

engine::Prefab rollingSnowball();
engine::Prefab swimmingFish();
engine::Prefab fallingStar();

// One colour pencil: a toggle with its brush, check mark and colour-blind symbol.
engine::Prefab pencil();
engine::Prefab eraser();
// A holder of one line's or column's clues.
engine::Prefab groupNumber(bool forLines);
// The board widget: its grid, the cat's corner, the clue boxes and the blocks.
engine::Prefab boardWidget();
// The pencil bar under `parent`: a toggle group with the first pencil and the
// eraser, handed to the widget.
engine::GameObject& buildPencilBar(engine::GameObject& parent, BoardUI& widget);

}  // namespace BoardTemplates
