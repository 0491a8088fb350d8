// Developer tools that build painting databases from level documents kept as
// text resources. The game itself never calls them.
#include "data/BuiltInContent.h"
#include "data/ContentManager.h"
#include "data/LevelsSO.h"
#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"

namespace {

// Gives nullopt both when the text cannot be loaded and when FillData rejects it, so callers need
// a single test and never see a half-read level.
std::optional<LevelStructClass> readResource(const ContentManager& content, const std::string& name, int levelId) {
    std::optional<std::string> text = content.loadTextResource(name);
    if (!text) return std::nullopt;
    LevelsSO::Result read = LevelsSO::FillData(*text, levelId, false);
    if (!read.ok()) return std::nullopt;
    return std::move(read.level);
}

}  // namespace

// An unresolved name is logged here with the resolver's reason, so the import methods can skip the
// level without a message of their own.
std::optional<std::string> ContentManager::loadTextResource(const std::string& name) const {
    engine::AssetPathResult file = engine::resolveAssetPath(assetsFolder_, name, {".xml", ".txt"});
    if (!file.path) {
        engine::Log::warning("resource " + name + " not loaded: " + file.error);
        return std::nullopt;
    }
    return BuiltInContent::readFile(*file.path);
}

// A failed read leaves the database untouched, whereas the two methods below add their painting
// even if no level could be read.
void ContentManager::CreateLevels(const std::string& resourceName, int id, int numberOfColumns, PaintingsSO& database) {
    if (std::optional<LevelStructClass> level = readResource(*this, resourceName, id))
        database.AddPainting(id, {std::move(*level)}, numberOfColumns);
}

// Resources end in _1 to _9, and ids run on from painting to painting: paintingIndex 1 uses ids 1
// to 9, paintingIndex 3 uses 19 to 27.
void ContentManager::CreateBrimselLevels(const std::string& resourceBaseName, int paintingIndex, int numberOfColumns,
                                         PaintingsSO& database) {
    std::vector<LevelStructClass> levels;
    // The id comes from i, not from the place in the vector. If resource 4 fails, level 5 moves up
    // to index 3 but is still read with its own id.
    for (int i = 1; i <= 9; ++i)
        if (auto level = readResource(*this, resourceBaseName + "_" + std::to_string(i), 9 * (paintingIndex - 1) + i))
            levels.push_back(std::move(*level));
    database.AddPainting(paintingIndex, std::move(levels), numberOfColumns);
}

// The resource number and the level id differ by idOffset: with firstResource 10, numberOfLevels 3
// and idOffset 9, level_10 to level_12 are read with ids 1 to 3.
void ContentManager::CreateFrescoLevels(int paintingId, int firstResource, int numberOfLevels, int numberOfColumns,
                                        int idOffset, PaintingsSO& database) {
    std::vector<LevelStructClass> levels;
    for (int i = firstResource; i < firstResource + numberOfLevels; ++i)
        if (auto level = readResource(*this, "Levels/Fresco/level_" + std::to_string(i), i - idOffset))
            levels.push_back(std::move(*level));
    database.AddPainting(paintingId, std::move(levels), numberOfColumns);
}

void ContentManager::ImportBasicLevel(int id) {
    PaintingsSO* basic = getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    // The null and range tests must come before the indexing; id is 1-based, so id 1 is element 0.
    PaintingStructClass* painting = basic && id >= 1 && id <= basic->GetNumberOfPainting()
                                        ? &basic->listOfPainting[static_cast<std::size_t>(id - 1)]
                                        : nullptr;
    if (!painting || painting->levelsStruct.empty()) {
        engine::Log::warning("basic painting " + std::to_string(id) + " not imported: there is no such painting");
        return;
    }
    // Only the painting's first level is replaced, and a failed read keeps the old one.
    if (auto level = readResource(*this, "Levels/level_" + std::to_string(id), id))
        painting->levelsStruct.front() = std::move(*level);
}

// This and the three imports below leave the work to the Init of their group's database, and do
// nothing, without a warning, when the group has none.
void ContentManager::ImportBasicLevels() {
    if (PaintingsSO* database = getPaintingSO(Constants_quilmar::BASIC_PAINTING)) database->Init();
}
void ContentManager::ImportYearsLevels() {
    if (PaintingsSO* database = getPaintingSO(Constants_quilmar::YEARS_PAINTING)) database->Init();
}
void ContentManager::ImportFrescoLevels() {
    if (PaintingsSO* database = getPaintingSO(Constants_quilmar::FRESCO_PAINTING)) database->Init();
}
void ContentManager::ImportStoryLevels() {
    if (PaintingsSO* database = getPaintingSO(Constants_quilmar::STORY_PAINTING)) database->Init();
}
