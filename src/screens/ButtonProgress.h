#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

// A button that acts only after being held: its fill grows while the
// pointer is down (fast at first, then closing 8 % of the gap per fixed
// step), empties when released early, and once it reaches 0.95 the button
// punches and its event runs, once until it is set up again.
class ButtonProgress : public engine::Component {
public:
    engine::Ref<engine::Image> m_FillImage;
    float m_ResolutionDelay = 2;
    engine::UiEvent<> m_ResolutionEvent;
    engine::Ref<engine::Button> m_Button;
    float m_InitTime = -1;
    float m_ResolutionTime = 0;
    bool m_isDown = false;
    bool m_hasDoneAction = false;
    engine::Tween progressButtonTween;

    void Init();
    void OnButtonDown();
    void OnButtonUp() { Init(); }
    void Action() { m_ResolutionEvent.invoke(); }

protected:
    void awake() override;
    void onEnable() override { Init(); }
    void onDisable() override { progressButtonTween.kill(); }
    void fixedUpdate() override;

private:
    float fill() const { return m_FillImage ? m_FillImage->fillAmount : 0; }
    void setFill(float f) {
        if (m_FillImage) m_FillImage->fillAmount = f;
    }
};
