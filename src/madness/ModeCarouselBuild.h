#pragma once

class QuilmaniaScreen;
class UiBuild;

namespace engine {
class GameObject;
}

// The mode carousel as the scene lays it out on a screen: the header strip
// with the modes' icons (the gallery's palette, then the madness die), and
// two pages side by side in a horizontal scroll view with a thin bar under
// them. The caller fills the pages.
struct ModeCarouselBuild {
    struct Pages {
        QuilmaniaScreen& carousel;
        engine::GameObject& classic;  // page 0
        engine::GameObject& madness;  // page 1
    };
    static Pages build(UiBuild& ui, engine::GameObject& screen);
    static constexpr float PAGE_WIDTH = 760;  // until the carousel knows the screen's width
    static constexpr float PAGE_HEIGHT = 880;
};
