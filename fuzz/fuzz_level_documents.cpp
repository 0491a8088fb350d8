// A level download's reply: split into documents, each read as a level.
#include "data/ContentManager.h"
#include "data/LevelsSO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    const std::string body(fuzz::text(data, size));
    (void)LevelsSO::FillData(body, 1, false);
    int id = 1;
    for (const std::string& document : ContentManager::splitDocuments(body)) {
        LevelsSO::Result read = LevelsSO::FillData(document, id++, true);
        if (!read.ok()) continue;
        // A level that reads is one the board can hold.
        const LevelStructClass& level = read.level;
        if (level.numberOfColumns < 0 || level.numberOfColumns > LevelsSO::MAX_SIDE ||
            level.slots.size() > static_cast<std::size_t>(LevelsSO::MAX_SIDE * LevelsSO::MAX_SIDE) ||
            level.colors.size() > static_cast<std::size_t>(LevelsSO::MAX_COLORS))
            __builtin_trap();
    }
    return 0;
}
