#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"

// Gives its image the picture of the running madness season, chosen once
// before the first frame.
class ReplaceIfSeason : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    std::vector<std::shared_ptr<engine::Sprite>> specialSeasonSprites;
    std::vector<std::string> SpecialSeasonNames;  // index-aligned with the sprites
    bool needScale = false;
    float ScaleFactor = 1;

protected:
    void awake() override { targetImage = gameObject().getComponent<engine::Image>(); }
    void start() override;
};
