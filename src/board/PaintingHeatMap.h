#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The win screen's switch between the painting and its heat map: the first
// press shows the heat map, the next one the painting again.
class PaintingHeatMap : public engine::Component {
public:
    engine::Ref<engine::Image> Painting;
    std::shared_ptr<engine::Sprite> HeatMapRefSprite;
    std::shared_ptr<engine::Sprite> PaintingRefSprite;
    bool isSet = false;
    bool switchBoolean = true;

    void Action();

protected:
    void onEnable() override { switchBoolean = true; }
};
