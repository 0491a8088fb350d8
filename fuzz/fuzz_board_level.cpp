// The board's level string and the level in progress: a level as a database
// or a level code hands it to the board (columns, palette, one digit a cell),
// with the saved cells of the level in progress, loaded into a real board.
//
// Input: the column count, the palette size, then the level's cells, "|",
// and the cells of the level in progress.
#include "support/BoardTestBench.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::QuietLog quiet;
    static zarnikel::testing::BoardTestBench bench;
    const int columns = data[0] % 32;
    const int palette = data[1] % 6;
    const std::string_view rest = fuzz::text(data + 2, size - 2);
    const std::size_t bar = rest.find('|');
    const std::string slots(rest.substr(0, bar));
    auto& saved = bench.neighbours.continueLevelRecord;
    bench.neighbours.hasContinueLevel = bar != std::string_view::npos;
    saved.continueLevelId = 1;
    saved.paintingDatabaseIsCurrent = true;
    saved.continueLevelSlots = bar == std::string_view::npos ? std::string() : std::string(rest.substr(bar + 1));

    (void)Board::whyLevelIsRefused(zarnikel::testing::makeLevel(columns, slots, palette), static_cast<std::size_t>(palette));
    bench.board.loadBoard(zarnikel::testing::makeLevel(columns, slots, palette));
    if (!bench.board.slotBoard.empty()) (void)bench.board.getSlotsInStrings();
    bench.scene.step(0.016f);
    return 0;
}
