#pragma once

#include <vector>

#include "data/SeasonsSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// One square of the season's victory grid.
struct VictoryUnit {
    bool isBusy = false;
    bool hasMap = false;            // this unit is a block's top-left corner
    SeasonsSO::PaintingMap pMap;    // that block, when hasMap
    engine::Ref<engine::GameObject> go;
};

// The season's victory grid: width x height squares covered by the season's
// painting blocks, placed first-fit in their order, and grown downward by
// whole copies of the layout (numbered on) when a run has more pictures than
// the season has blocks.
class PersonalizedVictoryPaintingOrganizer : public engine::Component {
public:
    static constexpr float UNIT_SIZE = 250;

    engine::Prefab unitTemplate;
    // The grid used when no season record matches the current season.
    int width = 2;
    int height = 2;
    std::vector<SeasonsSO::PaintingMap> pMaps{{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4}};
    int numberOfPaintings = 4;
    std::vector<std::vector<VictoryUnit>> victoryUnits;
    int indexOfPaintingMap = 0;
    int additionalPieceOfPaintings = 0;

    const SeasonsSO* seasons = nullptr;  // none: the content manager's season table

    // Builds the grid afresh from the current season (LocalInfo::currentSeason).
    void buildGrid();
    void checkVictorySpace(int count);
    // The display object of the block numbered `number`; none when no block has it.
    engine::Transform* getParentForPainting(int number) const;
    engine::Vec2 getBlockSizeByIndex(int number) const;
    int rowCount() const { return static_cast<int>(victoryUnits.size()); }

protected:
    void awake() override { buildGrid(); }

private:
    const VictoryUnit* blockOf(int number) const;
    void addRows(int count);
    // Covers the free units of rows [fromRow, end) with blocks: the season's
    // own from map 0 on, or numbered copies when `copies`.
    void placeBlocks(int fromRow, bool copies);
    void clearUnits();
};
