#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// A button usable from player level 5; below it the title says it is locked.
class LockedByLevel : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> title;
    std::string defaultTitleText;  // the title's text key, as the scene wrote it

protected:
    void awake() override;
    void onEnable() override;
};
