#include "screens/developer/DebugPivot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"

void DebugPivot::update() {
    const engine::Image* image = gameObject().getComponent<engine::Image>();
    if (!image || !image->sprite) return;
    const engine::Sprite& sprite = *image->sprite;
    const engine::Vec2 size{sprite.rect().width / 100.0f, sprite.rect().height / 100.0f};
    if (size.x <= 0 || size.y <= 0) return;
    engine::Transform& rect = transform();
    rect.sizeDelta = size;
    const engine::Vec2 pivot = sprite.pivotPixels();
    rect.pivot = {pivot.x / (size.x * 100), pivot.y / (size.y * 100)};
}
