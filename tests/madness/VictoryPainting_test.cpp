// The season's victory grid: its blocks placed first-fit for every built-in
// season, grown by numbered copies for long runs, and the run's pictures laid
// into it one every 0.4 s.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/BuiltInContent.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "madness/MadnessFinalPainting.h"
#include "madness/PersonalizedVictoryPaintingOrganizer.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"

namespace {

// ASSERT macros need a function that returns void, so a failure here is only recorded and an empty
// table is returned. A caller that relies on the seasons has to check that there are some.
SeasonsSO builtInSeasons() {
    const auto text = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::SEASONS);
    std::string error;
    auto seasons = text ? BuiltInContent::readSeasons(*text, error) : std::nullopt;
    EXPECT_TRUE(seasons) << error;
    return seasons ? *seasons : SeasonsSO{};
}

// The build function keeps its own copy of withImage, because the prefab is used after this call
// has returned.
engine::Prefab plainTemplate(const std::string& name, bool withImage) {
    engine::Prefab prefab;
    prefab.name = name;
    prefab.build = [withImage](engine::GameObject& o) {
        if (withImage) o.addComponent<engine::Image>();
    };
    return prefab;
}

// A scene of its own with the season table and the device settings the grid reads.
struct GridBench {
    // The order of the members matters. The scope needs the context built before it. Destruction
    // runs backwards, so the scene and the organizer in it go before the seasons and settings they
    // use. The organizer pointer owns nothing; the component belongs to the scene.
    DataContext context;
    DataContext::Scope scope{context};
    LocalInfo settings;
    SeasonsSO seasons;
    engine::Scene scene;
    PersonalizedVictoryPaintingOrganizer* organizer = nullptr;

    explicit GridBench(SeasonsSO table, const std::string& season) : seasons(std::move(table)) {
        context.localInfo = &settings;
        settings.currentSeason = season;
        engine::GameObject& grid = scene.createObject("VictoryGrid");
        // The grid is off while the component is added and filled in, so its start-up work runs at
        // setActive(true) with the table, the template and the season in place.
        grid.setActive(false);
        organizer = &grid.addComponent<PersonalizedVictoryPaintingOrganizer>();
        // Points at the bench's own copy of the table, so a bench must not be copied or moved once
        // built. It also lets a test pass in a changed table without touching the others.
        organizer->seasons = &seasons;
        organizer->unitTemplate = plainTemplate("VictoryUnit", false);
        grid.setActive(true);
    }

    // Where block `number` starts, as (row, column); (-1, -1) for none.
    std::pair<int, int> cornerOf(int number) const {
        for (int r = 0; r < organizer->rowCount(); ++r)
            for (int c = 0; c < organizer->width; ++c) {
                const VictoryUnit& unit = organizer->victoryUnits[r][c];
                // Only the cell where a block starts carries its map. The other cells it covers
                // are busy but have none, so hasMap is asked first.
                if (unit.hasMap && unit.pMap.number == number) return {r, c};
            }
        return {-1, -1};
    }
};

// Each call makes a new sprite, so comparing pointers tells which picture ended up in which block.
std::shared_ptr<engine::Sprite> picture() {
    return engine::Sprite::create(std::make_shared<engine::Texture2D>(5, 5));
}

}  // namespace

TEST(VictoryGrid, EveryBuiltInSeasonIsTiledExactlyByItsBlocksInOrder) {
    const SeasonsSO table = builtInSeasons();
    ASSERT_FALSE(table.listOfSeasons.empty());
    // The corners the first-fit placement gives, block by block.
    const std::map<std::string, std::vector<std::pair<int, int>>> corners = {
        {"beta", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"ColdWinter", {{0, 0}, {0, 2}, {1, 0}, {1, 1}}},
        {"Pirate", {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}},
        {"Spring", {{0, 0}, {1, 0}, {1, 1}, {2, 0}}},
    };
    for (const SeasonsSO::SeasonStruct& season : table.listOfSeasons) {
        const std::string name(SeasonsSO::toString(season.season));
        SCOPED_TRACE(name);
        GridBench bench(table, name);
        PersonalizedVictoryPaintingOrganizer& grid = *bench.organizer;
        EXPECT_EQ(grid.width, season.width);
        EXPECT_EQ(grid.rowCount(), season.height);
        EXPECT_EQ(grid.indexOfPaintingMap, season.numberOfPaintings);
        // Two checks together prove an exact tiling: every cell is busy, so there is no gap, and
        // the areas add up to the grid's, so no two blocks share a cell.
        int area = 0;
        for (const auto& row : grid.victoryUnits)
            for (const VictoryUnit& unit : row) {
                EXPECT_TRUE(unit.isBusy);
                EXPECT_TRUE(unit.go);
                if (unit.hasMap) area += unit.pMap.width * unit.pMap.height;
            }
        EXPECT_EQ(area, season.width * season.height) << "blocks overlap or leave a gap";
        // at() throws for a season that is not in the map, so a season added to the built-in table
        // needs its corners written above.
        const auto& expected = corners.at(name);
        // Must hold before the loop, which reads expected[n - 1] for each painting.
        ASSERT_EQ(static_cast<int>(expected.size()), season.numberOfPaintings);
        for (int n = 1; n <= season.numberOfPaintings; ++n) {
            // Blocks are numbered from 1 and the lists from 0, hence the n - 1.
            EXPECT_EQ(bench.cornerOf(n), expected[n - 1]) << "block " << n;
            const SeasonsSO::PaintingMap& map = season.pMaps[n - 1];
            // A cell is 250 wide and high. Pirate's first block, 3 cells by 1, measures 750 x 250.
            EXPECT_EQ(grid.getBlockSizeByIndex(n), (engine::Vec2{map.width * 250.0f, map.height * 250.0f}));
            ASSERT_NE(grid.getParentForPainting(n), nullptr);
        }
        // Numbers outside 1 to the number of paintings are answered, not followed: no parent past
        // the last block, and a zero size for block 0.
        EXPECT_EQ(grid.getParentForPainting(season.numberOfPaintings + 1), nullptr);
        EXPECT_EQ(grid.getBlockSizeByIndex(0), (engine::Vec2{0, 0}));
    }
}

TEST(VictoryGrid, LongRunsAddOnlyTheCopiesStillMissingAndAnEmptySeasonAddsNone) {
    const SeasonsSO table = builtInSeasons();
    GridBench bench(table, "beta");
    PersonalizedVictoryPaintingOrganizer& grid = *bench.organizer;
    // Four pictures fit the season's four blocks, so no copy is added and the two rows stay.
    grid.checkVictorySpace(4);
    EXPECT_EQ(grid.rowCount(), 2);
    grid.checkVictorySpace(6);  // ceil(2 / 4) = 1 copy
    EXPECT_EQ(grid.rowCount(), 4);
    // Block 5 is the copy of block 1, moved down by the season's two rows: (0, 0) becomes (2, 0).
    // In the same way block 8 copies block 4, from (1, 1) to (3, 1).
    EXPECT_EQ(bench.cornerOf(5), (std::pair{2, 0}));
    EXPECT_EQ(bench.cornerOf(6), (std::pair{2, 1}));
    EXPECT_EQ(bench.cornerOf(8), (std::pair{3, 1}));
    // A second long run of the same length finds its room already made.
    grid.checkVictorySpace(6);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.additionalPieceOfPaintings, 1);
    grid.checkVictorySpace(10);  // ceil(6 / 4) = 2 copies: one more
    // Two rows of the season and two copies of two rows make 6. Adding two copies on top of the
    // one already there would give 8.
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(bench.cornerOf(12), (std::pair{5, 1}));

    // Copies of a layout with blocks of several sizes keep their shapes.
    GridBench pirate(table, "Pirate");
    pirate.organizer->checkVictorySpace(7);
    // Pirate has 5 blocks on 3 rows. Seven pictures need ceil(2 / 5) = 1 copy, so 3 more rows.
    // Blocks 6 and 7 copy blocks 1 and 2, and 7 keeps the 1 x 2 shape of block 2.
    EXPECT_EQ(pirate.organizer->rowCount(), 6);
    EXPECT_EQ(pirate.cornerOf(6), (std::pair{3, 0}));
    EXPECT_EQ(pirate.cornerOf(7), (std::pair{4, 0}));
    EXPECT_EQ(pirate.organizer->getBlockSizeByIndex(7), (engine::Vec2{250, 500}));

    // A season of no paintings: no division, no rows, no block.
    SeasonsSO empty = table;
    for (SeasonsSO::SeasonStruct& season : empty.listOfSeasons)
        if (season.season == SeasonsSO::Spring) {
            // The number and the list change together, since the number says how far the list may
            // be read.
            season.numberOfPaintings = 0;
            season.pMaps.clear();
        }
    GridBench none(empty, "Spring");
    none.organizer->checkVictorySpace(3);
    // The three rows are the season's own height; the call adds none, however many pictures are
    // asked for.
    EXPECT_EQ(none.organizer->rowCount(), 3);
    EXPECT_EQ(none.organizer->getParentForPainting(1), nullptr);
    // And one whose grid has no height.
    for (SeasonsSO::SeasonStruct& season : empty.listOfSeasons)
        if (season.season == SeasonsSO::Spring) season.height = 0;
    GridBench flat(empty, "Spring");
    flat.organizer->checkVictorySpace(3);
    EXPECT_EQ(flat.organizer->rowCount(), 0);
}

TEST(VictoryPainting, PicturesFillTheirBlocksOneEvery0_4sAndTheGridFollowsTheSeasonOfEachShowing) {
    GridBench bench(builtInSeasons(), "beta");
    engine::GameObject& background = bench.scene.createObject("BackgroundQuilmarMadness");
    bench.organizer->gameObject().setParent(&background, false);
    auto& painting = background.addComponent<MadnessFinalPainting>();
    painting.microPaintingTemplate = plainTemplate("MicroPainting", true);
    painting.slidingArea = &bench.organizer->gameObject();
    painting.personalizedVictoryPaintingOrganizer = bench.organizer;
    std::vector<std::shared_ptr<engine::Sprite>> pictures{picture(), picture(), picture()};
    // The painting holds a pointer to this vector, so the new pictures assigned further down are
    // seen by the next show() without setting it again.
    painting.pictures = &pictures;

    auto shownIn = [&](int number) -> engine::Image* {
        engine::Transform* block = bench.organizer->getParentForPainting(number);
        if (!block) return nullptr;
        // Inactive children are passed over: only a picture that is switched on counts as shown.
        for (engine::GameObject* child : block->gameObject().children())
            if (child->activeSelf()) return child->getComponent<engine::Image>();
        return nullptr;
    };
    auto countShown = [&] {
        int n = 0;
        for (engine::GameObject* unit : bench.organizer->gameObject().children())
            for (engine::GameObject* child : unit->children()) n += child->activeSelf() ? 1 : 0;
        return n;
    };

    painting.show();
    // The first picture comes at once, without waiting for an interval. The checks then fall at
    // 0.5 s and 1.1 s on the scene's clock, late enough for the second and the third picture.
    bench.scene.step(0.1f);
    EXPECT_EQ(countShown(), 1);
    bench.scene.runFor(0.4);
    EXPECT_EQ(countShown(), 2);
    bench.scene.runFor(0.6);
    EXPECT_EQ(countShown(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Image* image = shownIn(i + 1);
        ASSERT_NE(image, nullptr) << "block " << i + 1;
        EXPECT_EQ(image->sprite, pictures[i]);
        // Each of beta's blocks is a single cell, so a picture is stretched from its 5 x 5 texture
        // to 250 x 250.
        EXPECT_EQ(image->transform().rectSize(), (engine::Vec2{250, 250}));
    }
    EXPECT_EQ(shownIn(4), nullptr);  // the bottom-right block waits for a fourth turn
    // By 1.1 s the grid has reached its final scale; the small tolerance allows for float
    // rounding.
    EXPECT_NEAR(bench.organizer->transform().localScale.x, MadnessFinalPainting::SHOWN_SCALE, 1e-4);

    // The next run ends in another season: the grid is that season's, and the
    // earlier pictures are gone.
    bench.settings.currentSeason = "Pirate";
    pictures = {picture(), picture()};
    painting.show();
    bench.scene.runFor(1.0);
    EXPECT_EQ(bench.organizer->rowCount(), 3);
    EXPECT_EQ(bench.organizer->width, 3);
    // Two, not five: beta's three pictures must no longer be active anywhere in the grid.
    EXPECT_EQ(countShown(), 2);
    ASSERT_NE(shownIn(1), nullptr);
    // The sizes come from Pirate's blocks: the first is 3 cells wide and 1 high, the second 1 wide
    // and 2 high.
    EXPECT_EQ(shownIn(1)->transform().rectSize(), (engine::Vec2{750, 250}));
    EXPECT_EQ(shownIn(2)->transform().rectSize(), (engine::Vec2{250, 500}));
}
