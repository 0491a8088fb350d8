#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Board;
namespace engine {
class Image;
class Toggle;
}  // namespace engine

// One colour pencil of the palette, or the eraser: a toggle whose brush and
// check mark take the pencil's colour and whose notice selects its colour in
// the level controller.
class pencilToggleManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> brush;      // has an image
    engine::Ref<engine::GameObject> checkmark;  // has an image
    bool isEraser = false;
    engine::Color color = engine::Color::white();
    int index = 0;  // -1 for the eraser
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> colorBlindImage;  // may be absent
    engine::Tween transformTween;
    // The board whose level controller, sounds and symbols the pencil uses;
    // unset, the level controller's board (Game::instance).
    engine::Ref<Board> board;

    void Init(int pIndex, engine::Color colour);
    void setColor(engine::Color colour);
    void SetColorBlind(bool on);
    void ChangeBackgroundColor(engine::Color colour);
    // The toggle's notice: a pencil switched on selects its colour.
    void switchPencil(bool isActive);
    // The pencils pop in from the last to the first; the first ends selected 2 s after the start.
    void InitAnimation();
    engine::Toggle* toggle() const;

protected:
    void awake() override;

private:
    Board* owner() const;

    bool bound = false;
};
