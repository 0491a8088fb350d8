#pragma once

#include "board/BoardUI.h"
#include "support/BoardPlayBench.h"

namespace engine {
class Image;
}

namespace zarnikel::testing {

// The play bench with the board on screen: a canvas of the screen's size,
// the board widget, the pencil bar, the backgrounds, the wave's parent and
// the colour-blind guides, wired as the scene wires them.
class BoardDisplayBench : public BoardPlayBench {
public:
    explicit BoardDisplayBench(int screenWidth = 1080, int screenHeight = 1920);

    engine::GameObject* canvas = nullptr;
    BoardUI* ui = nullptr;
    engine::Image* backgroundAndroidIOS = nullptr;
    engine::Image* backgroundTop = nullptr;
    std::vector<engine::Image*> madnessTop;
    std::array<engine::GameObject*, 4> verticalGuides{};
    std::array<engine::GameObject*, 4> horizontalGuides{};
};

}  // namespace zarnikel::testing
