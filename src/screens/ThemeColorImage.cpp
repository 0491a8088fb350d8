/*
 * Applies a theme to the image and label on the same object: the no-argument UpdateColor fetches
 * the player's theme, the other picks sprite and colour from it, and ChangeColor writes the colour
 * to whichever component exists.
 */
#include "screens/ThemeColorImage.h"

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "screens/UiSprites.h"
#include "platform/core/Scene.h"

void ThemeColorImage::awake() {
    image = gameObject().getComponent<engine::Image>();
    text = gameObject().getComponent<engine::Label>();
}

void ThemeColorImage::UpdateColor() {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    UpdateColor(profile->getCurrentTheme());
}

void ThemeColorImage::UpdateColor(const ThemesSO::ThemeStruct& pTheme) {
    // A hidden object can be skipped, since onEnable colours it when it is shown.
    if (!isActiveAndEnabled()) return;
    if (!image) image = gameObject().getComponent<engine::Image>();
    if (!text) text = gameObject().getComponent<engine::Label>();
    if (useLabelImage && image) image->sprite = UiSprites::of(scene()).get(pTheme.labelSprite);
    // A role outside the enum range keeps the present colour, though the label sprite above has
    // already been applied.
    if (themeColor < Constants_quilmar::LIGHT_COLOR || themeColor > Constants_quilmar::COMPLETION_COLOR) return;
    const engine::Color c = pTheme.colorOf(themeColor);
    ChangeColor(c.r, c.g, c.b, c.a);
}

void ThemeColorImage::ChangeColor(float r, float g, float b, float a) {
    if (image) image->color = {r, g, b, a};
    if (text) text->color = {r, g, b, a};
}
