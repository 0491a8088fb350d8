#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PaintThumbnail;

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The analysis button of the finished weekly painting: the painting, then
// the week's heat map, then the same heat values sorted, then the painting again.
class ButtonAnalyzeBrimsel : public engine::Component {
public:
    engine::Ref<engine::Image> PaintingAnalysisImage;
    std::shared_ptr<engine::Sprite> HeatMapRefSprite;
    std::shared_ptr<engine::Sprite> HeatMapFlaggedRefSprite;
    engine::Ref<PaintThumbnail> currentButtonPainting;
    engine::Ref<engine::GameObject> subtext;  // the painting tile's name label
    int IndexOfAction = 0;
    bool initiated = false;

    void Init(PaintThumbnail& thumbnail);
    void Action();
};
