/*
 * Sets up a chest page that a test can drive without the rest of the game. The constructor fills
 * the chest and drop tables, marks some catalogue items lootable, builds the page, and points it
 * at those tables, the shared random source and a counting save. A test then calls Init on the
 * page, sets saveWorks to decide how the saves end, and reads the outcome through shownTypes and
 * wonNames. The page keeps pointers into this struct and callbacks that capture it, so the struct
 * must stay where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "cat/CatTestScene.h"
#include "cat/ChestScreen.h"
#include "cat/ChestScreenBuild.h"
#include "cat/ProfileStep.h"
#include "data/ChestSO.h"
#include "screens/UiBuild.h"

inline ChestSO::dropClass dropOf(const std::string& name, std::vector<ChestSO::RarityPercent> weights) {
    return {name, std::move(weights)};
}

inline ChestSO::ChestClass chestOf(const std::string& name, std::vector<std::string> drops) {
    return {name, std::move(drops), name + "_open", name + "_closed"};
}

// The chest page, as the scene lays it out, on the cat's test scene: a small
// chest table of six types and lootable items, the page's draws from the
// scene's seeded source and its openings saved by a recording save.
struct ChestTestScene : CatTestScene {
    ChestSO table;
    ChestScreen* page = nullptr;
    int saves = 0;
    bool saveWorks = true;

    ChestTestScene() {
        using R = Constants_quilmar::RARITY;
        // The weights of drop_a add up to 100. None of the items made lootable below is LEGENDARY,
        // so drop_empty_rarity finds no match among them.
        table.listOfDrops = {dropOf("drop_a", {{R::COMMON, 70}, {R::RARE, 30}}), dropOf("drop_coins", {{R::COINS, 100}}),
                             dropOf("drop_empty_rarity", {{R::LEGENDARY, 1}})};
        table.listOfChests = {chestOf("wood", {"drop_a", "drop_coins"}), chestOf("silver", {"drop_a"}),
                              chestOf("gold", {"drop_coins"}),           chestOf("story", {"drop_a"}),
                              chestOf("madness", {"drop_empty_rarity"}), chestOf("madness_big", {"drop_a", "drop_a"})};
        lootable(catalogue.listOfHats[0], R::COMMON, 400);  // beret
        lootable(catalogue.listOfHats[2], R::COMMON, 300);  // top_hat
        lootable(catalogue.listOfCollars[1], R::RARE, 200);
        CustomisationSO::CommonItemClass coins = catalogueItem("coins_bag", 0, Constants_quilmar::Coins);
        coins.quantity = 90;
        lootable(coins, R::COINS, 0);
        // The list takes a copy, so quantity, rarity and price have to be set on the local item
        // before this point.
        catalogue.listOfCoins = {coins};
        texts["save_failed"] = "save failed";
        ThemesSO::ThemeStruct theme;
        theme.name = "classic_theme";
        theme.headerSprite = "header_classic";
        themes.listOfThemes = {theme};

        UiBuild ui(scene);
        page = &buildChestPage(ui, *canvasObject, [this](const std::string& name) { return sprite(name); });
        page->table = &table;
        page->catalogue = &catalogue;
        page->random = &random;
        page->profileStep = [this](const std::function<bool(PlayerInfo&)>& change) {
            // The counter goes up before the answer is given, so a refused save is counted too.
            return saveProfileStep(*profile, [this] { ++saves; return saveWorks; }, change);
        };
        page->gameObject().setActive(true);  // no screen switcher: the test calls Init
        scene.step(1.0f / 60);
    }

    static void lootable(CustomisationSO::CommonItemClass& item, Constants_quilmar::RARITY rarity, int price) {
        item.lootable = true;
        item.rarity = rarity;
        item.price = price;
    }

    // The chest types the row shows, in order.
    std::vector<int> shownTypes() const {
        std::vector<int> types;
        // Empty slots, hidden widgets and widgets without a chest type are passed over, so a
        // position in the result need not be the widget's index.
        for (const auto& chest : page->chests)
            if (chest && chest->gameObject().activeSelf() && chest->ChestClass())
                types.push_back(table.getChestId(*chest->ChestClass()));
        return types;
    }
    Chest& widget(std::size_t i) { return *page->chests.at(i); }
    std::vector<std::string> wonNames() const {
        std::vector<std::string> names;
        for (const auto& tile : page->wonTiles())
            if (tile) names.push_back(tile->CommunItem().name);
        return names;
    }
};
