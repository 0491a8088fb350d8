#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Drives the UI as a player would: pointer and typed text go through the
// scene's input and the event system, one frame stepped per action. Canvases
// and layouts are brought up to date first, as a shown frame would have them.

// The centre of the object's rectangle on screen.
engine::Vec2 screenCenter(engine::GameObject& object);

// Pointer down and up at the centre of the object, then one frame. The result
// tells whether the object (or one of its children) was the top-most UI there:
//   EXPECT_TRUE(click(scene, *okButton));
// The click is sent either way, so a covered widget can be shown not to react.
::testing::AssertionResult click(engine::Scene& scene, engine::GameObject& object, float dt = 1.0f / 60);
// Pointer down and up at a screen point, then one frame.
void clickAt(engine::Scene& scene, engine::Vec2 screenPoint, float dt = 1.0f / 60);

// The parts of a longer gesture, each followed by one frame.
void pressAt(engine::Scene& scene, engine::Vec2 screenPoint, float dt = 1.0f / 60);
void movePointerTo(engine::Scene& scene, engine::Vec2 screenPoint, float dt = 1.0f / 60);
void releaseAt(engine::Scene& scene, engine::Vec2 screenPoint, float dt = 1.0f / 60);
// Press at `from`, move to `to` in `steps` frames, release there.
void dragFromTo(engine::Scene& scene, engine::Vec2 from, engine::Vec2 to, int steps = 5, float dt = 1.0f / 60);

// Text typed this frame ("\b" backspace, "\n" return), then one frame.
void typeText(engine::Scene& scene, const std::string& text, float dt = 1.0f / 60);
