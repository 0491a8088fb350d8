/*
 * Puts the play bench's board on a canvas, so that tests can look at what it displays. The
 * constructor works from the outside in: screen size, canvas, widget, then the links between board
 * and BoardUI, which point at each other. The scene holds the created objects, and the bench keeps
 * plain pointers to them for tests to inspect.
 */
#include "support/BoardDisplayBench.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace zarnikel::testing {

BoardDisplayBench::BoardDisplayBench(int screenWidth, int screenHeight) {
    // Set before the canvas exists, so its scaling starts from the requested size.
    scene.screen() = {screenWidth, screenHeight};
    canvas = &scene.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>();
    engine::Canvas::forceUpdateCanvases(scene);

    engine::GameObject& widget = scene.instantiate(BoardTemplates::boardWidget());
    widget.setParent(canvas, false);
    ui = widget.getComponent<BoardUI>();
    ui->canvasUI = canvas;
    ui->board = &board;
    BoardTemplates::buildPencilBar(*canvas, *ui);

    board.services.display = ui;
    board.boardUI = ui;
    auto image = [&](const char* name) {
        engine::Image& i = scene.createObject(name, canvas).addComponent<engine::Image>();
        // The pictures must not catch touches meant for the board.
        i.raycastTarget = false;
        return &i;
    };
    backgroundAndroidIOS = image("backgroundAndroidIOS");
    backgroundTop = image("backgroundTop");
    madnessTop = {image("madnessTop0"), image("madnessTop1")};
    board.backgroundAndroidIOS = backgroundAndroidIOS;
    board.backgroundTop = backgroundTop;
    for (engine::Image* top : madnessTop) board.madnessTopBackground.emplace_back(top);
    board.waveColorParent = &scene.createObject("waves", canvas);
    // The bench and the board store the same objects, so a test sees directly what the board does
    // to its guides.
    for (int i = 0; i < 4; ++i) {
        verticalGuides[i] = &image("verticalGuide")->gameObject();
        horizontalGuides[i] = &image("horizontalGuide")->gameObject();
        board.verticalDaltonienObjects[i] = verticalGuides[i];
        board.horizontalDaltonienObjects[i] = horizontalGuides[i];
    }
    scene.step(1.0f / 60);
}

}  // namespace zarnikel::testing
