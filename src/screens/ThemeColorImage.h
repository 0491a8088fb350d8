#pragma once

#include "board/Constants_quilmar.h"
#include "data/ThemesSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// An image or a text that takes one colour role of the theme (and, with
// useLabelImage, the theme's label picture). It recolours itself from the
// player's theme each time it is shown; the screen switcher recolours the
// shown ones when the theme changes.
class ThemeColorImage : public engine::Component {
public:
    Constants_quilmar::THEME_COLOR themeColor = Constants_quilmar::LIGHT_COLOR;
    bool useLabelImage = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> text;

    void UpdateColor();
    void UpdateColor(const ThemesSO::ThemeStruct& pTheme);
    void ChangeColor(float r, float g, float b, float a);

protected:
    void awake() override;
    void onEnable() override { UpdateColor(); }
};
