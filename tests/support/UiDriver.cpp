/*
 * Turns test gestures into pointer and text input on a scene, then steps it so the input is
 * handled. Calls that begin with a press first force the canvases up to date, since what lies
 * under a point depends on the layout; moves, releases and typing skip that. A drag is built from
 * the press, move and release helpers and takes one frame for each of them.
 */
#include "support/UiDriver.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"

using namespace engine;

namespace {
std::string describe(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// Walks up the parents, so a hit on a button's label counts as the button; a null hit gives false.
bool isAtOrBelow(const GameObject* hit, const GameObject& object) {
    for (const GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}
}  // namespace

Vec2 screenCenter(GameObject& object) { return object.transform().worldRect().center(); }

::testing::AssertionResult click(Scene& scene, GameObject& object, float dt) {
    Canvas::forceUpdateCanvases(scene);
    const Vec2 at = screenCenter(object);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // The verdict is settled before any input is sent, because the click itself may hide, move or
    // cover the object.
    if (!object.activeInHierarchy()) {
        result = ::testing::AssertionFailure() << "'" << object.name() << "' is not active";
    } else {
        GameObject* top = topMostUI(scene, at);
        if (!top)
            result = ::testing::AssertionFailure()
                     << "no UI at the centre of '" << object.name() << "' " << describe(at);
        else if (!isAtOrBelow(top, object))
            result = ::testing::AssertionFailure()
                     << "'" << top->name() << "' covers '" << object.name() << "' at " << describe(at);
    }
    scene.input().pointerDown(at);
    scene.input().pointerUp(at);
    scene.step(dt);
    return result;
}

void clickAt(Scene& scene, Vec2 p, float dt) {
    Canvas::forceUpdateCanvases(scene);
    scene.input().pointerDown(p);
    scene.input().pointerUp(p);
    scene.step(dt);
}

void pressAt(Scene& scene, Vec2 p, float dt) {
    Canvas::forceUpdateCanvases(scene);
    scene.input().pointerDown(p);
    scene.step(dt);
}

void movePointerTo(Scene& scene, Vec2 p, float dt) {
    scene.input().pointerMove(p);
    scene.step(dt);
}

void releaseAt(Scene& scene, Vec2 p, float dt) {
    scene.input().pointerMove(p);
    scene.input().pointerUp(p);
    scene.step(dt);
}

void dragFromTo(Scene& scene, Vec2 from, Vec2 to, int steps, float dt) {
    pressAt(scene, from, dt);
    steps = std::max(1, steps);
    // With `steps` 4 the fractions are 0.25, 0.5, 0.75 and 1, so the last move lands on `to`; the
    // cast keeps the division from truncating to 0 before that.
    for (int i = 1; i <= steps; ++i) movePointerTo(scene, lerp(from, to, static_cast<float>(i) / steps), dt);
    releaseAt(scene, to, dt);
}

void typeText(Scene& scene, const std::string& text, float dt) {
    scene.input().typeText(text);
    scene.step(dt);
}
