#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// The button of admin builds that opens the debug screen: made once from its
// template under the main UI canvas, then only shown again.
class DebugScreenBuilder : public engine::Component {
public:
    engine::Prefab debugScreenTemplate;
    engine::Ref<engine::GameObject> go;

    void revealOrCreateDebugScreen();
};
