#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class RandomSource;
}

// Buttons that pop in one after another: each listed object's animation
// starts a random 0.05 to 0.2 s after the one before.
class BubblyButtonsManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> bubblyObjects;  // each with an animator
    engine::RandomSource* random = nullptr;                      // none: the game's random source

    // The scene's side: a holder over the whole of `parent` for one bubbly
    // object, hidden until the manager shows it.
    static engine::GameObject& holder(engine::GameObject& parent, const std::string& name);
    // Lists the object (on its holder) with a pop-in animation: from nothing
    // to a little over its size and back, played from the start each time.
    void popIn(engine::GameObject& object);
    static constexpr float POP_SECONDS = 0.35f;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine popInTurn();
};

// A turning loading circle: 250 degrees a second clockwise, on the fixed step.
class LoadingCircle : public engine::Component {
public:
    engine::Ref<engine::GameObject> rectComponent;
    float rotateSpeed = 250;
    int state = 0;

protected:
    void start() override { rectComponent = &gameObject(); }
    void fixedUpdate() override;
};

// A bubble with no behaviour of its own.
class BubbleText : public engine::Component {
public:
    int pendingTextIndex = 0;
    int maxLength = 500;
    int characLenght = 15;
};
