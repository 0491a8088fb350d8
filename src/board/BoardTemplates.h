#pragma once

#include <string>

#include "board/BoardPictures.h"
#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
}
class BoardUI;

// The board's templates as the editor would make them: every object with the
// components and children its class expects, showing the pictures handed in
// (none: plain rectangles, as headless tests need no more).
namespace BoardTemplates {

engine::Prefab waveColor(const BoardPictures& pictures = {});
engine::Prefab particles(const std::string& name, float duration, bool loop);
// A splash of paint with its burst of droplets, where the pointer paints.
engine::Prefab paintDrop(const BoardPictures& pictures = {});

engine::Prefab chineseIngot(const BoardPictures& pictures = {});
engine::Prefab easterEgg(const BoardPictures& pictures = {});
engine::Prefab magicTimer(const BoardPictures& pictures = {});
engine::Prefab magicPencil(const BoardPictures& pictures = {});
engine::Prefab magicSnowball(const BoardPictures& pictures = {});
engine::Prefab magicFish(const BoardPictures& pictures = {});
engine::Prefab magicStar(const BoardPictures& pictures = {});
engine::Prefab magicPoint(const BoardPictures& pictures = {});
engine::Prefab floatingChest(const BoardPictures& pictures = {});
engine::Prefab flottingStar(const BoardPictures& pictures = {});

engine::Prefab rollingSnowball(const BoardPictures& pictures = {});
engine::Prefab swimmingFish(const BoardPictures& pictures = {});
engine::Prefab fallingStar(const BoardPictures& pictures = {});

// One colour pencil: a toggle with its brush, check mark and colour-blind symbol.
engine::Prefab pencil(const BoardPictures& pictures = {});
engine::Prefab eraser(const BoardPictures& pictures = {});
// A holder of one line's or column's clues.
engine::Prefab groupNumber(bool forLines);
// The board widget: its grid, the cat's corner, the clue boxes and the blocks.
engine::Prefab boardWidget(const BoardPictures& pictures = {});
// The pencil bar under `parent`: a toggle group with the first pencil and the
// eraser, handed to the widget.
engine::GameObject& buildPencilBar(engine::GameObject& parent, BoardUI& widget,
                                   const BoardPictures& pictures = {});

}  // namespace BoardTemplates
