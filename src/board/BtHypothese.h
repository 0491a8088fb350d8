#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Toggle;
}  // namespace engine

// The hypothesis toggle beside the board. It only shows its state and sets
// its toggle; the level controller's handler (Game::Hypothese) is bound to
// the toggle's change notification in the scene.
class BtHypothese : public engine::Component {
public:
    std::string spriteName;  // not used
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    engine::Ref<engine::Image> image;    // taken from the object at creation
    engine::Ref<engine::Toggle> toggle;  // taken from the object at creation

    // Sets the toggle (its notification runs), then refreshes the picture.
    void SetToggle(bool value);
    // Sets the toggle while it is not interactable, so that the handler only
    // records the value, then makes it interactable again.
    void setToggleSilently(bool value);
    void changeActiveColor();
    bool isInteractable() const;

protected:
    void awake() override;
};
