#pragma once

#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Number;
class Slot;

// The board's cells and clues as the board hands them to its display.
using SlotGrid = std::vector<std::vector<engine::Ref<Slot>>>;       // [line][column]
using NumberLists = std::vector<std::vector<engine::Ref<Number>>>;  // per line or column, palette order
using ErrorMarkers = std::vector<engine::Ref<engine::GameObject>>;

// What the board asks of its on-screen part: the grid layout (BoardUI), the
// colour pencils and the coins label.
class BoardDisplay {
public:
    virtual ~BoardDisplay() = default;

    virtual void DisplayGrid(Constants_quilmar::LEVEL_SIZE size, const NumberLists& lineNumbers,
                             const NumberLists& columnNumbers, const SlotGrid& slots, int numberOfColors,
                             const ErrorMarkers& lineErrors, const ErrorMarkers& columnErrors) = 0;
    // Shows or hides the board widget.
    virtual void setBoardUIShown(bool shown) = 0;
    // World position of the cat's corner of the board.
    virtual engine::Vec3 catBagroundPosition() const = 0;

    // One pencil per palette colour, in palette order.
    virtual void UpdatePencilButtons(const std::vector<engine::Color>& palette) = 0;
    // Switches on the toggle of pencil `index`.
    virtual void switchPencilOn(int index) = 0;
    // Returns every pencil but the scene's first and forgets them.
    virtual void clearPencils() = 0;

    virtual void setCoinsPillText(const std::string& text) = 0;
};
