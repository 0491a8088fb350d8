#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

// The heart beside the level code on the win screen: a first tap brings up
// the alias field, a second one keeps the code under that alias. The heart
// fills only when the code is kept.
class levelCodeSaver : public engine::Component {
public:
    engine::Ref<engine::Image> HeartImage;
    std::shared_ptr<engine::Sprite> fullHeartSprite;
    std::shared_ptr<engine::Sprite> emptyHeartSprite;
    int clickCount = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::InputField> aliasInputField;
    // Keeps the shown code under an alias and says whether it is kept; none:
    // the level controller's (Game::rememberThatlevelCode).
    std::function<bool(const std::string& alias)> remember;

    void saveThatLevel();
    // The separators of the saved-codes file cannot be part of an alias.
    static std::string cleanAlias(const std::string& alias);

protected:
    void onEnable() override;
};
