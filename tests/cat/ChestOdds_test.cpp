// The odds of the built-in chests, through the opening the first chest
// widget's tap runs (its save a recording one; the scenario covers the real
// save): per drop element each rarity comes out at its weight's share.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "cat/ChestTestScene.h"
#include "data/BuiltInContent.h"

namespace {

// The asset comes back by value, so a caller that hands out its address must keep the result in a
// local. A file that cannot be read leaves the optional empty just as a refused one does, and the
// throw then fails the test by the file's name.
template <class T>
T builtIn(std::optional<T> (*reader)(std::string_view, std::string&), std::string_view file) {
    const std::optional<std::string> text = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / file);
    std::string error;
    std::optional<T> asset = text ? reader(*text, error) : std::nullopt;
    if (!asset) throw std::runtime_error(std::string(file) + ": " + error);
    return *asset;
}

}  // namespace

TEST(ChestOdds, EachBuiltInChestDrawsItsRaritiesAtTheirWeightsAndPaysWhatItShows) {
    // A rarity with a 50% share has a standard deviation of 0.5 points over 10000 openings, so the
    // 1.5 point tolerance below is three of them. Fewer openings would need a wider tolerance.
    constexpr int OPENINGS = 10000;
    ChestTestScene s;
    const ChestSO table = builtIn(&BuiltInContent::readChests, BuiltInContent::CHESTS);
    const CustomisationSO catalogue = builtIn(&BuiltInContent::readCatalogue, BuiltInContent::CATALOGUE);
    s.page->table = &table;
    s.page->catalogue = &catalogue;
    s.data.context.catalogue = &catalogue;

    for (std::size_t type = 0; type < table.listOfChests.size(); ++type) {
        // A reference into the table, because getChestId finds a record by its address and gives
        // -1 for a copy.
        const ChestSO::ChestClass& chest = table.listOfChests[type];
        SCOPED_TRACE(chest.name);
        s.profile->chestOwned.assign(9, 0);
        s.profile->chestOwned[type] = OPENINGS;
        s.saves = 0;
        s.page->Init(false);
        // Per drop element, how often each rarity was drawn.
        std::vector<std::map<Constants_quilmar::RARITY, int>> drawn(chest.dropElement.size());
        for (int i = 0; i < OPENINGS; ++i) {
            s.page->chests[0]->InitChest(chest);  // closed again, as the refill leaves it
            ASSERT_TRUE(s.page->openFirstChest());
            const auto& draws = s.page->lastDraws();
            ASSERT_EQ(draws.size(), chest.dropElement.size());
            // Draws come in the order of the chest's drop elements. A record that draws nothing
            // would shorten the list and shift the later indexes, which the size check above rules
            // out.
            for (std::size_t k = 0; k < draws.size(); ++k) ++drawn[k][draws[k]];
            std::set<std::string> names;
            for (const auto& tile : s.page->wonTiles()) {
                const CustomisationSO::CommonItemClass& item = tile->CommunItem();
                EXPECT_TRUE(names.insert(item.name).second) << item.name << " twice in one opening";
                const ItemGrant& grant = tile->lastGrant();
                // A coin item pays between a third of its quantity and the whole of it, in whole
                // numbers: a quantity of 90 allows 30 to 90.
                if (grant.kind == ItemGrant::KIND::Coins) {
                    EXPECT_GE(grant.amount, item.quantity / 3) << item.name;
                    EXPECT_LE(grant.amount, item.quantity) << item.name;
                }
            }
            if (i % 100 == 0) s.scene.step(1.0f / 60);
        }
        EXPECT_EQ(s.profile->chestOwned[type], 0) << "one chest per opening";
        EXPECT_EQ(s.saves, OPENINGS) << "one save per opening";
        for (std::size_t k = 0; k < chest.dropElement.size(); ++k) {
            const ChestSO::dropClass& record = *table.getDropClass(chest.dropElement[k]);
            int sum = 0;
            for (const auto& share : record.rarityPercent) sum += share.percent;
            for (const auto& share : record.rarityPercent) {
                // Weights need not add up to 100: weights of 5 and 15 are expected at 25% and 75%.
                const double expected = 100.0 * share.percent / sum;
                const double seen = 100.0 * drawn[k][share.rarity] / OPENINGS;
                // A zero weight is checked exactly, since the tolerance alone would let 150 of the
                // 10000 draws through.
                if (share.percent == 0)
                    EXPECT_EQ(drawn[k][share.rarity], 0);
                else
                    EXPECT_NEAR(seen, expected, 1.5) << record.name << " " << Constants_quilmar::toString(share.rarity);
            }
        }
    }
}
