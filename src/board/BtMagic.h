#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Board;
namespace engine {
class Image;
class Label;
class Sprite;
class Toggle;
}  // namespace engine

// The magic toggle beside the board: arms the magic brush (classic play,
// paid from the profile's brushes) or the madness season's tool (paid from
// the board's stock) and shows the count. The level controller's handler
// (Game::HandleMagicButton) is bound to the toggle's change notification.
class BtMagic : public engine::Component {
public:
    engine::Ref<engine::Image> plusSprite;  // shown instead of a count of "0"
    engine::Ref<engine::Label> label;
    std::shared_ptr<engine::Sprite> spriteON, spriteOFF;
    std::shared_ptr<engine::Sprite> madSpriteON, madSpriteOFF;
    std::shared_ptr<engine::Sprite> madSnowballON, madSnowballOFF;
    std::shared_ptr<engine::Sprite> magicFishON, magicFishOFF;
    std::shared_ptr<engine::Sprite> magicStarON, magicStarOFF;
    std::shared_ptr<engine::Sprite> spriteUnactiv;
    engine::Ref<engine::Image> BtMagicimage;
    engine::Ref<engine::Toggle> toggle;  // taken from the object at creation
    // Where the mode, the stocks and the brush count are read.
    engine::Ref<Board> board;

    void updatePlusDisplay();
    void changeActiveColor();
    // Refreshes, then sets the toggle only when it differs (notifying).
    void SetToggle(bool value);
    bool isToggle() const;
    void setInteractibility(bool value);

protected:
    void awake() override;
    void onEnable() override;

private:
    bool isMadness() const;
    int count() const;
    void showCount();
};
