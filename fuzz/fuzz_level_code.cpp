// Level codes typed or pasted by the player: one base-36 word per grid row.
#include <string>

#include "madness/SeedBuilder.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    const std::string_view input = fuzz::text(data, size);
    if (std::optional<std::string> grid = SeedBuilder::TurnSeedIntoLevel(input)) {
        // A square grid: its code must give the same grid back.
        int side = 0;
        while (static_cast<std::size_t>(side * side) < grid->size()) ++side;
        const std::string again = SeedBuilder::levelCodeOf(*grid, side);
        if (!again.empty() && SeedBuilder::TurnSeedIntoLevel(again) != grid) __builtin_trap();
    }
    (void)SeedBuilder::TurnLevelIntoSeed(input);
    (void)SeedBuilder::StringToDouble(input);
    return 0;
}
