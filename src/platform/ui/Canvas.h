#pragma once

#include "platform/core/Component.h"

namespace engine {

class GameObject;
class Scene;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything, in screen pixels
    ScreenSpaceCamera,   // headless there is no camera: laid out like an overlay
    WorldSpace,          // the transform is left as the scene sets it
};

// The root of a tree of UI objects. A screen-space root canvas places its own
// transform so that the world coordinates of everything under it are screen
// pixels with the origin at the bottom left: its rectangle covers the screen,
// its scale is the scaler's factor, and so Transform::worldRect() of a widget
// is its rectangle on screen.
//
// Draw order: canvases by sortingOrder (higher on top; equal orders by
// hierarchy, later on top), then inside a canvas by hierarchy, later siblings
// and children over earlier ones. A nested canvas draws as part of its parent
// unless it overrides the sorting.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas sorts on its own sortingOrder

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The sorting order this canvas draws with (a nested one without override takes its root's).
    int effectiveSortingOrder();
    // Canvas units to screen pixels: the scaler's factor on the root canvas, else 1.
    float scaleFactor();

    // Places the transform of a screen-space root canvas on the current screen.
    void arrange();

    // Brings every canvas up to date at once: placement on the screen, then layouts.
    static void forceUpdateCanvases(Scene& scene);
    // The nearest canvas at or above the object, or null.
    static Canvas* of(const GameObject& object);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
