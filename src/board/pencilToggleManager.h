#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
}

// One colour pencil of the palette, or the eraser: a toggle whose notice
// selects its colour in the level controller.
class pencilToggleManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> brush;
    engine::Ref<engine::GameObject> checkmark;
    bool isEraser = false;
    engine::Color color = engine::Color::white();
    int index = 0;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> colorBlindImage;  // may be absent
    engine::Tween transformTween;

    void Init(int pIndex, engine::Color pColor);
    void setColor(engine::Color pColor);
    void SetColorBlind(bool on);
    void ChangeBackgroundColor(engine::Color pColor);
    // The toggle's notice.
    void switchPencil(bool isActive);
    // The pencils pop in from the last to the first; the first colour ends selected 2 s after.
    void InitAnimation();

protected:
    void awake() override;
};
