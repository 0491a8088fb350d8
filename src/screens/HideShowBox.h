#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows or hides one object; bound to a toggle or a button in the scene.
class HideShowBox : public engine::Component {
public:
    engine::Ref<engine::GameObject> whatToHide;

    // The argument is the new visibility, whatever the name says: true shows.
    void hideObject(bool isHiding);
};
