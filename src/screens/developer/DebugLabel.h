#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// Shows the save manager's diagnostic text on its own label each time it is
// shown (admin builds only).
class DebugLabel : public engine::Component {
public:
    engine::Ref<engine::Label> debugText;

protected:
    void awake() override;
    void onEnable() override;
};
