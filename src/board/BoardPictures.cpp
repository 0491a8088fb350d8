/*
 * Fills a BoardPictures by asking one loader for each picture under a path-like name, single
 * pictures directly and the numbered arrays through a small helper. Results are stored as they
 * come, so a name the loader doesn't know leaves a null picture and the rest still load. A picture
 * added to the struct needs its line here too, or it stays null.
 */
#include "board/BoardPictures.h"

#include <cstddef>

namespace {

// N comes from the array itself, so the sizes in the header decide how many names are asked for:
// digits, with 16 entries, asks for digit_0 to digit_15. Numbering starts at 0 and has no leading
// zeros.
template <std::size_t N>
void loadNumbered(std::array<BoardPictures::Picture, N>& pictures, const BoardPictures::Loader& byName,
                  const std::string& prefix) {
    for (std::size_t i = 0; i < N; ++i) pictures[i] = byName(prefix + std::to_string(i));
}

}  // namespace

BoardPictures BoardPictures::load(const Loader& byName) {
    BoardPictures p;
    // Calling an empty std::function throws, so without a loader the result is a set of null
    // pictures.
    if (!byName) return p;
    p.cell = byName("board/cell");
    p.cellTag = byName("board/cell_tag");
    p.cellHighlight = byName("board/cell_highlight");
    p.block = byName("board/block");
    loadNumbered(p.blockGrid, byName, "board/block_grid_");
    loadNumbered(p.digits, byName, "board/digits/digit_");
    p.groupMark = byName("board/group_mark");
    p.clueMistake = byName("board/clue_mistake");
    p.cluePlate = byName("ui/tile");
    p.errorMarker = byName("board/error_marker");
    p.errorHighlight = byName("board/error_highlight");
    loadNumbered(p.colorBlind, byName, "board/colorblind/symbol_");
    p.pencilBrush = byName("board/pencil/brush");
    p.pencilCheckmark = byName("board/pencil/checkmark");
    p.pencilBackground = byName("board/pencil/background");
    p.eraser = byName("board/pencil/eraser");
    p.wave = byName("ui/spot");
    p.catCorner = byName("ui/glow");
    p.paintDrop = byName("board/paint_drop");

    p.brushOn = byName("board/tools/brush_on");
    p.brushOff = byName("board/tools/brush_off");
    p.madPencilOn = byName("board/tools/madpencil_on");
    p.madPencilOff = byName("board/tools/madpencil_off");
    p.snowballOn = byName("board/tools/snowball_on");
    p.snowballOff = byName("board/tools/snowball_off");
    p.fishOn = byName("board/tools/fish_on");
    p.fishOff = byName("board/tools/fish_off");
    p.starOn = byName("board/tools/star_on");
    p.starOff = byName("board/tools/star_off");
    p.toolInactive = byName("board/tools/inactive");
    p.toolPlus = byName("board/tools/plus");
    p.hypothesisOn = byName("board/tools/hypothesis_on");
    p.hypothesisOff = byName("board/tools/hypothesis_off");

    p.ingot = byName("board/bonus/ingot");
    p.timer = byName("board/bonus/timer");
    p.pencil = byName("board/bonus/pencil");
    p.point = byName("board/bonus/point");
    p.snowball = byName("board/bonus/snowball");
    p.star = byName("board/bonus/star");
    p.fishSwimming = byName("board/bonus/fish_swimming");
    p.fishCircle = byName("board/bonus/fish_circle");
    p.fallingStar = byName("board/bonus/falling_star");
    p.chestFloating = byName("board/bonus/chest_floating");
    p.starFloating = byName("board/bonus/star_floating");
    loadNumbered(p.eggs, byName, "board/bonus/egg_");
    loadNumbered(p.flowers, byName, "board/bonus/flower_");
    return p;
}
