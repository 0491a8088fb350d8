#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// Every picture the board, its cells, clues, pencils, tool buttons and bonus
// objects show, loaded by name from the game's pictures ("board/cell",
// "board/digits/digit_3") by whoever builds the scene. The board code only
// hands the sprites on to its widgets and templates; it never loads a file.
// A picture left null shows its image as a plain rectangle of its colour.
struct BoardPictures {
    using Picture = std::shared_ptr<engine::Sprite>;
    // Null for a name it has no picture for.
    using Loader = std::function<Picture(const std::string& name)>;

    static constexpr int DIGITS = 16;
    static constexpr int COLOR_BLIND_SYMBOLS = 4;

    // Cells: the painted square (white, tinted by the paint), the first
    // hypothesis cell's tag and the line-drawing preview.
    Picture cell, cellTag, cellHighlight;
    // The block under 5 x 5 cells, which is also what an empty cell shows,
    // and its four painting-grid variants.
    Picture block;
    std::array<Picture, 4> blockGrid;
    // Clues: digits 0 to 15 (white with a dark outline, tinted by the clue's
    // colour), the box of a grouped clue and the slash of a contradicted one.
    std::array<Picture, DIGITS> digits;
    Picture groupMark, clueMistake;
    // The plate under each box of clues.
    Picture cluePlate;
    // A line's or column's error marker and its highlight.
    Picture errorMarker, errorHighlight;
    // By palette index: circle, triangle, square, cross.
    std::array<Picture, COLOR_BLIND_SYMBOLS> colorBlind;
    // The pencil bar, and the soft disc of colour that spreads from a chosen pencil.
    Picture pencilBrush, pencilCheckmark, pencilBackground, eraser, wave, catCorner;
    // The splash of paint where the pointer paints (white, tinted by the paint).
    Picture paintDrop;
    // The magic and hypothesis buttons.
    Picture brushOn, brushOff, madPencilOn, madPencilOff, snowballOn, snowballOff, fishOn, fishOff, starOn, starOff;
    Picture toolInactive, toolPlus, hypothesisOn, hypothesisOff;
    // What cells carry, and the madness tools at work.
    Picture ingot, timer, pencil, point, snowball, star, fishSwimming, fishCircle, fallingStar;
    Picture chestFloating, starFloating;
    std::array<Picture, 4> eggs;
    std::array<Picture, 6> flowers;

    // Every picture asked of `byName` by its name among the game's pictures.
    static BoardPictures load(const Loader& byName);
};
