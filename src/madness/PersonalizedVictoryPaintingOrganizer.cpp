/*
 * Builds a grid of equal squares, each with its own display object, and covers it with the
 * season's painting blocks so that a picture's place can be found by its number. buildGrid()
 * starts afresh from the current season's record, while checkVictorySpace() appends whole copies
 * of the layout below. Both call addRows() before placeBlocks(), which marks squares that must
 * already exist. Only a block's top-left square carries its map, and the lookups search for that
 * square.
 */
#include "madness/PersonalizedVictoryPaintingOrganizer.h"

#include <algorithm>
#include <string>

#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/PoolManager.h"

namespace {

std::string currentSeasonName() {
    const LocalInfo* device = DataContext::current().localInfo;
    return device ? device->currentSeason : std::string("no_season");
}

}  // namespace

// Objects go back to the pool when there is one and are destroyed otherwise; squares whose object
// is already gone are skipped. Pointers from blockOf() do not survive this.
void PersonalizedVictoryPaintingOrganizer::clearUnits() {
    PoolManager* pool = PoolManager::Instance();
    for (std::vector<VictoryUnit>& row : victoryUnits)
        for (VictoryUnit& unit : row) {
            if (!unit.go) continue;
            if (pool)
                pool->Despawn(unit.go.get());
            else
                engine::destroy(unit.go.get());
        }
    victoryUnits.clear();
}

void PersonalizedVictoryPaintingOrganizer::buildGrid() {
    // A table set on the component wins over the content manager's.
    const SeasonsSO* table = seasons;
    if (!table)
        if (const ContentManager* content = ContentManager::Instance()) table = &content->seasonSO;
    const std::string season = currentSeasonName();
    if (table)
        for (const SeasonsSO::SeasonStruct& record : table->listOfSeasons)
            if (SeasonsSO::toString(record.season) == season) {
                pMaps = record.pMaps;
                width = record.width;
                height = record.height;
                numberOfPaintings = record.numberOfPaintings;
                break;
            }

    clearUnits();
    // placeBlocks() continues from this index, so without the reset a rebuild would start past the
    // first block.
    indexOfPaintingMap = 0;
    additionalPieceOfPaintings = 0;
    if (height <= 0 || width <= 0) {
        engine::Log::warning("the victory grid of season " + season + " has no room (" + std::to_string(width) + " x " +
                             std::to_string(height) + ")");
        return;
    }
    addRows(height);
    placeBlocks(0, false);
}

void PersonalizedVictoryPaintingOrganizer::addRows(int count) {
    engine::Scene& s = scene();
    PoolManager* pool = PoolManager::Instance();
    for (int r = 0; r < count; ++r) {
        // Read before the new row is appended, so it is that row's own index.
        const int row = rowCount();
        std::vector<VictoryUnit>& units = victoryUnits.emplace_back();
        for (int column = 0; column < width; ++column) {
            engine::GameObject& go = pool ? pool->Spwan(unitTemplate, true) : s.instantiate(unitTemplate);
            go.setActive(true);
            go.setParent(&gameObject(), false);
            engine::Transform& t = go.transform();
            // With anchors and pivot at the top left, rows run down into negative y: row 2, column
            // 1 lands at (250, -500).
            t.anchorMin = t.anchorMax = t.pivot = {0, 1};
            t.sizeDelta = {UNIT_SIZE, UNIT_SIZE};
            t.setAnchoredPosition({column * UNIT_SIZE, -row * UNIT_SIZE});
            t.localScale = {1, 1, 1};
            VictoryUnit& unit = units.emplace_back();
            unit.go = &go;
        }
    }
    engine::Transform& self = transform();
    self.sizeDelta = {width * UNIT_SIZE, rowCount() * UNIT_SIZE};
}

// Scans row by row; the first free square becomes the top-left corner of the next block, so the
// order of pMaps decides the layout.
void PersonalizedVictoryPaintingOrganizer::placeBlocks(int fromRow, bool copies) {
    int counter = 0;
    bool broken = false;
    for (int row = fromRow; row < rowCount(); ++row) {
        // Each copy starts again at the first block, and the restart happens only at the start of
        // a row.
        if (copies && counter == numberOfPaintings) counter = 0;
        for (int column = 0; column < width; ++column) {
            VictoryUnit& unit = victoryUnits[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (unit.isBusy) continue;
            const int index = copies ? counter : indexOfPaintingMap;
            // With no block left the square stays empty, and the scan goes on so that one warning
            // covers the whole pass.
            if (index < 0 || index >= static_cast<int>(pMaps.size())) {
                broken = true;
                continue;
            }
            SeasonsSO::PaintingMap map = pMaps[static_cast<std::size_t>(index)];
            // Copies begin at multiples of height, so row / height is the copy's number. With
            // height 2 and 4 paintings, block 1 becomes 5 in row 2 and 9 in row 4.
            if (copies) map.number += (row / height) * numberOfPaintings;
            // Clipped to the grid, so an overhanging block marks only squares that exist.
            for (int r = row; r < std::min(row + map.height, rowCount()); ++r)
                for (int c = column; c < std::min(column + map.width, width); ++c)
                    victoryUnits[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].isBusy = true;
            if (row + map.height > rowCount() || column + map.width > width || map.width <= 0 || map.height <= 0)
                broken = true;
            // Marked here as well because a block of zero width or height marks nothing in the
            // loops above.
            unit.isBusy = true;
            unit.hasMap = true;
            unit.pMap = map;
            if (copies)
                ++counter;
            else
                ++indexOfPaintingMap;
        }
    }
    if (broken)
        engine::Log::warning("the season's painting blocks do not tile its " + std::to_string(width) + " x " +
                             std::to_string(height) + " victory grid");
}

void PersonalizedVictoryPaintingOrganizer::checkVictorySpace(int count) {
    if (numberOfPaintings >= count) return;
    if (numberOfPaintings <= 0 || height <= 0 || width <= 0) {
        engine::Log::warning("the victory grid has no blocks to repeat: " + std::to_string(count) +
                             " pictures, no room made for them");
        return;
    }
    // Rounds up the copies needed beyond the first grid: 9 pictures with 4 blocks give (5 + 3) / 4
    // = 2 copies, room for 12.
    const int extra = (count - numberOfPaintings + numberOfPaintings - 1) / numberOfPaintings;
    // Grids added for an earlier run stay: only the ones still missing are added.
    const int missing = extra - additionalPieceOfPaintings;
    if (missing <= 0) return;
    // Taken before the grid grows, so that only the new rows are filled.
    const int firstNewRow = rowCount();
    addRows(missing * height);
    additionalPieceOfPaintings = extra;
    placeBlocks(firstNewRow, true);
}

const VictoryUnit* PersonalizedVictoryPaintingOrganizer::blockOf(int number) const {
    for (const std::vector<VictoryUnit>& row : victoryUnits)
        for (const VictoryUnit& unit : row)
            if (unit.hasMap && unit.pMap.number == number) return &unit;
    return nullptr;
}

engine::Transform* PersonalizedVictoryPaintingOrganizer::getParentForPainting(int number) const {
    const VictoryUnit* unit = blockOf(number);
    // The square's object may be gone although the block is known, which also gives null.
    return unit && unit->go ? &unit->go->transform() : nullptr;
}

engine::Vec2 PersonalizedVictoryPaintingOrganizer::getBlockSizeByIndex(int number) const {
    const VictoryUnit* unit = blockOf(number);
    // An unknown number has zero size; a block 2 wide and 1 high measures 500 x 250.
    if (!unit) return {0, 0};
    return {unit->pMap.width * UNIT_SIZE, unit->pMap.height * UNIT_SIZE};
}
