/*
 * Checks how the item catalogue finds, filters, draws and updates its items, and how a faction is
 * found by name. The catalogue keeps a public list for each kind of item, which the tests fill
 * directly. A search across kinds gives null for an unknown name, while a search within one kind
 * falls back to the first of its list. Loot queries also take the season from the data context,
 * and random draws take its random source, so both are set before they are needed. Rows from the
 * web change the same lists, and later look-ups by name must see the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/CustomisationSO.h"
#include "data/FactionSO.h"
#include "data/LocalInfo.h"
#include "support/RecordingDataContext.h"
#include "support/ScriptedRandom.h"

namespace {

// Only name and id are set; the rest keeps its defaults, so a test that needs a rarity uses loot()
// instead.
CustomisationSO::CommonItemClass named(const std::string& name, int id) {
    CustomisationSO::CommonItemClass item;
    item.name = name;
    item.id = id;
    return item;
}

}  // namespace

TEST(CustomisationSO, ItemsByNameSurviveTheCatalogueGrowing) {
    CustomisationSO catalogue;
    catalogue.listOfHats.push_back(named("beret", 3));
    catalogue.listOfCoins.push_back(named("coin_bag", 1));
    CustomisationSO::CatClass cat;
    cat.name = "tabby";
    cat.id = 2;
    catalogue.listOfCats.push_back(cat);

    // These look-ups come before the list grows so that the name map is already in use by then.
    // Without them the checks after the loop would pass even if the map were filled once and never
    // refreshed.
    EXPECT_EQ(catalogue.getItem("beret")->id, 3);
    EXPECT_EQ(catalogue.getItem("tabby")->id, 2);
    EXPECT_EQ(catalogue.getItem("coin_bag"), nullptr);  // currencies are not looked up by name
    EXPECT_EQ(catalogue.getItem("nothing"), nullptr);

    // Growing a list moves its items; the name map must not hand out the old places.
    for (int id = 10; id < 200; ++id) catalogue.listOfHats.push_back(named("hat_" + std::to_string(id), id));
    // The 190 added hats make the list move its storage several times, so an address remembered
    // from the first look-up would dangle. Names added after that look-up, such as hat_150, have
    // to be found as well.
    EXPECT_EQ(catalogue.getItem("beret")->id, 3);
    EXPECT_EQ(catalogue.getItem("hat_150")->id, 150);
}

TEST(CustomisationSO, ItemsByKindFallBackToTheFirstOfTheList) {
    CustomisationSO catalogue;
    catalogue.listOfGlasses = {named("monocle", 1), named("shades", 2)};
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Glasses, "shades")->id, 2);
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Glasses, "unknown")->id, 1);
    // The fallback needs a first item, so with an empty list this overload returns null and a
    // caller has to check for it.
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Cats, "unknown"), nullptr);  // no cats at all
}

namespace {

// Every item gets id 0, so the loot tests tell items apart by name alone.
CustomisationSO::CommonItemClass loot(const std::string& name, Constants_quilmar::RARITY rarity, bool lootable = true) {
    CustomisationSO::CommonItemClass item = named(name, 0);
    item.rarity = rarity;
    item.lootable = lootable;
    return item;
}

// Reduces items to their names in list order, so one comparison checks both which items were
// chosen and how they are ordered.
std::vector<std::string> names(const std::vector<CustomisationSO::CommonItemClass>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.name);
    return out;
}

}  // namespace

TEST(CustomisationSO, LootCandidatesAreTheLootableItemsOfTheRarityInKindOrder) {
    RecordingDataContext recorded;
    LocalInfo settings;
    settings.currentSeason = "Pirate";
    recorded.context.localInfo = &settings;
    CustomisationSO catalogue;
    catalogue.listOfHats = {loot("beret", Constants_quilmar::RARE), loot("cap", Constants_quilmar::RARE, false),
                            loot("hood", Constants_quilmar::EPIC)};
    catalogue.listOfTickets = {loot("ticket_pack", Constants_quilmar::RARE)};
    catalogue.listOfCoins = {loot("coin_bag", Constants_quilmar::RARE)};
    CustomisationSO::CatClass cat;
    // CatClass derives from CommonItemClass, so assigning through the base reference fills the
    // shared fields and leaves the cat's own at their defaults.
    static_cast<CustomisationSO::CommonItemClass&>(cat) = loot("tabby", Constants_quilmar::RARE);
    catalogue.listOfCats = {cat};
    catalogue.listOfGlasses = {loot("patch_Pirate_eye", Constants_quilmar::SEASON), loot("hook_Pirate", Constants_quilmar::SEASON),
                               loot("mask_Spring_flower", Constants_quilmar::SEASON)};

    // The expected order is hats, coins, cats, tickets, which the catalogue sets itself; it is not
    // sorted by name. The cap is left out because it is not lootable, and the hood because it is
    // EPIC.
    EXPECT_EQ(names(catalogue.getAllListOfItems(Constants_quilmar::RARE)),
              (std::vector<std::string>{"beret", "coin_bag", "tabby", "ticket_pack"}));
    EXPECT_EQ(names(catalogue.getListOfItems(Constants_quilmar::RARE, catalogue.listOfHats)), std::vector<std::string>{"beret"});
    EXPECT_EQ(catalogue.getListOfCats(Constants_quilmar::RARE).size(), 1u);
    // The season's items hold its name between two underscores.
    EXPECT_EQ(names(catalogue.getAllListOfItems(Constants_quilmar::SEASON)), std::vector<std::string>{"patch_Pirate_eye"});

    zarnikel::testing::ScriptedRandom random;
    recorded.context.random = &random;
    const auto three = catalogue.getRandomItems(Constants_quilmar::RARE, 3);
    EXPECT_EQ(three.size(), 3u);
    // The order of a draw depends on the random source, so the names are sorted before they are
    // compared. Asking for 10 of 4 candidates gives each of them once, which shows that an item
    // already drawn is not drawn again.
    auto all = names(catalogue.getRandomItems(Constants_quilmar::RARE, 10));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"beret", "coin_bag", "tabby", "ticket_pack"})) << "at most what there is";
    EXPECT_TRUE(catalogue.getRandomItems(Constants_quilmar::LEGENDARY, 5).empty());
    // The random source was declared after the context and is destroyed before it, so the pointer
    // is cleared here to keep the context from referring to a dead object.
    recorded.context.random = nullptr;
}

TEST(CustomisationSO, LookUpsByIdNameAndForDezOvas) {
    CustomisationSO catalogue;
    catalogue.listOfFood = {named("fish", 4), named("milk", 7)};
    catalogue.listOfThemes = {named("default", 0), named("night", 5)};
    catalogue.listOfHats = {named("beret", 3)};
    EXPECT_EQ(catalogue.getFood(7)->name, "milk");
    EXPECT_EQ(catalogue.getFood(8), nullptr);
    EXPECT_EQ(catalogue.getThemeId("night"), 5);
    EXPECT_EQ(catalogue.getThemeId("unknown"), 0) << "the list's first";
    // Here 0 means that no cat exists, while the 0 above is the real id of the theme "default".
    // The number alone does not tell a caller which case it got.
    EXPECT_EQ(catalogue.getCatId("unknown"), 0) << "no cats: no id";
    // This search covers food as well as wearables, and an unknown name gives null rather than
    // some list's first item.
    EXPECT_EQ(catalogue.getItemforDezOva("fish")->id, 4);
    EXPECT_EQ(catalogue.getItemforDezOva("beret")->id, 3);
    EXPECT_EQ(catalogue.getItemforDezOva("nothing"), nullptr);
    // The flag decides whether a missing cat is created. With false the list stays as it was, with
    // true an entry of that name is appended, so one cat is left after both calls.
    EXPECT_EQ(catalogue.getCatClass("new_cat", false), nullptr);
    EXPECT_EQ(catalogue.getCatClass("new_cat", true)->name, "new_cat");
    EXPECT_EQ(catalogue.listOfCats.size(), 1u);
    EXPECT_EQ(catalogue.getAnimationClass("wave").name, "wave");
    // Comparing addresses shows that the second call returns the stored animation itself, neither
    // a copy nor a second entry. As growing a list moves its items, such a reference should not be
    // kept across an insertion.
    EXPECT_EQ(&catalogue.getAnimationClass("wave"), &catalogue.listOfAnimations.front());
}

TEST(CustomisationSO, RowsUpdateTheirItemInPlaceOrAppendOne) {
    CustomisationSO catalogue;
    catalogue.listOfHats = {named("beret", 3)};
    // The rows below carry no sprite, so an update that replaced the whole item would lose this
    // value.
    catalogue.listOfHats[0].sprite = "hats/beret";
    auto row = [](std::map<std::string, std::string> fields) { return engine::JsonRow{std::move(fields)}; };
    // The three rows cover update, append and skip. The beret is matched by name and changed in
    // place, the top hat is new and goes to the end, and the last has no name to match by. An
    // unreadable value does not reject its row: the price "x" becomes 0 and the rarity "sparkly"
    // becomes COMMON.
    catalogue.InitDataFromWeb({row({{"Name", "beret"}, {"Price", "250"}, {"Rarity", "EPIC"}, {"Lootable", "TRUE"}, {"ID", "3"}}),
                               row({{"Name", "tophat"}, {"Price", "x"}, {"Rarity", "sparkly"}, {"Hidden", "1"}, {"ID", "9"}}),
                               row({{"Price", "5"}})},
                              catalogue.listOfHats, Constants_quilmar::Hats);
    ASSERT_EQ(catalogue.listOfHats.size(), 2u) << "the row without a name is skipped";
    const auto& beret = catalogue.listOfHats[0];
    EXPECT_EQ(beret.sprite, "hats/beret") << "the picture stays";
    EXPECT_EQ(beret.price, 250);
    EXPECT_EQ(beret.rarity, Constants_quilmar::EPIC);
    EXPECT_TRUE(beret.lootable);
    const auto& tophat = catalogue.listOfHats[1];
    EXPECT_EQ(tophat.sprite, "");
    EXPECT_EQ(tophat.price, 0);
    EXPECT_EQ(tophat.rarity, Constants_quilmar::COMMON);
    EXPECT_FALSE(tophat.hidden) << "only True is true";
    EXPECT_EQ(tophat.id, 9);
    // The row does not state the kind; it comes from the last argument, which therefore has to fit
    // the list passed before it.
    EXPECT_EQ(tophat.type, Constants_quilmar::Hats);

    catalogue.InitCatsDataFromWeb({row({{"Name", "tabby"}, {"ID", "2"}})});
    ASSERT_EQ(catalogue.listOfCats.size(), 1u);
    EXPECT_EQ(catalogue.listOfCats[0].type, Constants_quilmar::Cats);
    EXPECT_EQ(catalogue.getItem("tabby")->id, 2) << "the name map sees the new cat";
    catalogue.InitAnimationsDataFromWeb({row({{"Name", "wave"}, {"ID", "1"}})});
    EXPECT_EQ(catalogue.listOfAnimations.at(0).type, Constants_quilmar::Animations);
}

TEST(FactionSO, AFactionByNameElseTheFirst) {
    FactionSO factions;
    EXPECT_EQ(factions.getFactionStruct("any"), nullptr);
    factions.listOfFactions = {{FactionSO::High_Society_Cats, "high", {}}, {FactionSO::Freaks_Gang, "freaks", {{"rookie", "beret"}}}};
    EXPECT_EQ(factions.getFactionStruct("freaks")->faction, FactionSO::Freaks_Gang);
    // A non-null result does not prove that the name was known: as soon as one faction exists, an
    // unknown name gives the first. Callers that must tell the two apart have to compare the name.
    EXPECT_EQ(factions.getFactionStruct("nobody")->faction, FactionSO::High_Society_Cats);
}

TEST(CustomisationSO, IdsByNameForEveryWearableKind) {
    CustomisationSO catalogue;
    CustomisationSO::CatClass tabby;
    tabby.name = "tabby";
    tabby.id = 6;
    CustomisationSO::CatClass black = tabby;
    black.name = "black";
    black.id = 9;
    catalogue.listOfCats = {tabby, black};
    catalogue.listOfHats = {named("beret", 3), named("top", 7)};
    catalogue.listOfCollars = {named("red", 2), named("gold", 5)};
    catalogue.listOfBoxes = {named("paper", 1), named("wood", 4)};
    catalogue.listOfGlasses = {named("round", 8), named("star", 11)};
    catalogue.listOfThemes = {named("default", 0), named("night", 12)};
    using Getter = int (CustomisationSO::*)(const std::string&) const;
    // Holding the getter as a member pointer lets the same two checks run for every kind. The name
    // looked up is the list's second, because the first would also come back through the fallback
    // and a getter that ignored its argument would pass.
    struct Case {
        const char* kind;
        Getter byName;
        const char* second;
        int firstId, secondId;
    };
    const Case cases[] = {
        {"cats", &CustomisationSO::getCatId, "black", 6, 9},
        {"hats", &CustomisationSO::getHatId, "top", 3, 7},
        {"collars", &CustomisationSO::getCollarId, "gold", 2, 5},
        {"boxes", &CustomisationSO::getBoxId, "wood", 1, 4},
        {"glasses", &CustomisationSO::getGlassesId, "star", 8, 11},
        {"themes", &CustomisationSO::getThemeId, "night", 0, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((catalogue.*c.byName)(c.second), c.secondId) << c.kind;
        EXPECT_EQ((catalogue.*c.byName)("beret_of_another_kind"), c.firstId) << c.kind << ": a name not in the list";
    }
    EXPECT_EQ(catalogue.getHatId("top"), CustomisationSO::getHatId(catalogue.listOfHats[1])) << "of an item, its id";
    EXPECT_EQ(CustomisationSO().getGlassesId("star"), 0) << "no glasses at all";
}
