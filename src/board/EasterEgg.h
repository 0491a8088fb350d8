#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Slot;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

// An egg of the egg event: sits on its cell until the cell is painted.
class EasterEgg : public engine::Component {
public:
    engine::Ref<Slot> ownerSlot;
    bool isinitiated = false;
    engine::Ref<engine::GameObject> EggObject;  // the visible part
    std::vector<std::shared_ptr<engine::Sprite>> eggSprites;  // the first four are used
    engine::Ref<engine::Image> EggImage;
    int eggPicture = -1;  // which of the four is shown

    void Init(Slot& cell);
    void TerminateEasterEgg();
    void HideEasterEgg(bool hide);
};
