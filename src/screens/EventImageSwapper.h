#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"

// A picture of the running event (the egg hunt, the ingots...).
struct EventImage {
    int eventId = 0;
    std::shared_ptr<engine::Sprite> themedSprite;
};

// Gives its image the picture of the running event, chosen once at creation.
class EventImageSwapper : public engine::Component {
public:
    engine::Ref<engine::Image> targetPicture;
    std::vector<EventImage> eventImagesList;
    // The running event's number (ItemManager::assetVersionNumber); none: no event.
    std::function<int()> runningEvent;

protected:
    void awake() override;
};
