// The catalogue's look-ups by id and kind, and its loot candidates.
#include <algorithm>

#include "board/ListExtension.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"

namespace {

// An unknown name is not reported: it gives the id of the first entry. With ids 4 and 7 named "a"
// and "b", "b" gives 7, "x" gives 4, and an empty list gives 0.
template <class Item>
int idOfFirstNamedOrFirst(const std::vector<Item>& list, const std::string& name) {
    for (const Item& item : list)
        if (item.name == name) return item.id;
    return list.empty() ? 0 : list.front().id;
}

// For SEASON the name must hold the season between two underscores
// (with Pirate: "_Pirate_"; a name that merely ends in "_Pirate" does not).
bool lootable(const CustomisationSO::CommonItemClass& item, Constants_quilmar::RARITY rarity) {
    if (!item.lootable || item.rarity != rarity) return false;
    if (rarity != Constants_quilmar::SEASON) return true;
    const LocalInfo* settings = DataContext::current().localInfo;
    // Without settings the season reads "no_season", so a SEASON item then qualifies only if its
    // name contains "_no_season_".
    const std::string season = settings ? settings->currentSeason : std::string("no_season");
    return item.name.find("_" + season + "_") != std::string::npos;
}

// Out may be a base of Item: cats pushed into a list of CommonItemClass keep only the common
// fields, while getListOfCats keeps whole cats.
template <class Item, class Out>
void addLootable(const std::vector<Item>& list, Constants_quilmar::RARITY rarity, std::vector<Out>& into) {
    for (const Item& item : list)
        if (lootable(item, rarity)) into.push_back(item);
}

}  // namespace

// Returns a pointer into listOfCats, valid until the list next grows. It is null only when the
// list is empty and create is false; a caller that must know whether the name matched has to
// compare the returned cat's name.
CustomisationSO::CatClass* CustomisationSO::getCatClass(const std::string& name, bool create) {
    for (CatClass& cat : listOfCats)
        if (cat.name == name) return &cat;
    if (create) {
        CatClass cat;
        cat.name = name;
        listOfCats.push_back(std::move(cat));
        return &listOfCats.back();
    }
    return listOfCats.empty() ? nullptr : &listOfCats.front();
}

// Unlike getCatClass, this look-up has no flag and adds a missing name every time, so merely
// asking can grow the list and invalidate references returned earlier.
CustomisationSO::AnimationsClass& CustomisationSO::getAnimationClass(const std::string& name) {
    for (AnimationsClass& animation : listOfAnimations)
        if (animation.name == name) return animation;
    AnimationsClass animation;
    animation.name = name;
    listOfAnimations.push_back(std::move(animation));
    return listOfAnimations.back();
}

// The order of the lists decides which item wins when two kinds share a name: a hat comes before a
// cat, and a cat before food. Coins, magic brushes, tickets and animations are not searched. The
// pointer leads into the catalogue's own list, so it must not outlive a change to that list.
const CustomisationSO::CommonItemClass* CustomisationSO::getItemforDezOva(const std::string& name) const {
    for (const std::vector<CommonItemClass>* list : {&listOfHats, &listOfCollars, &listOfBoxes, &listOfThemes, &listOfGlasses})
        for (const CommonItemClass& item : *list)
            if (item.name == name) return &item;
    for (const CatClass& cat : listOfCats)
        if (cat.name == name) return &cat;
    for (const CommonItemClass& item : listOfFood)
        if (item.name == name) return &item;
    return nullptr;
}

// No fallback here: an unknown id gives null, unlike the id look-ups by name below, which fall
// back to the first entry.
const CustomisationSO::CommonItemClass* CustomisationSO::getFood(int id) const {
    for (const CommonItemClass& item : listOfFood)
        if (item.id == id) return &item;
    return nullptr;
}

int CustomisationSO::getCatId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfCats, name); }
int CustomisationSO::getHatId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfHats, name); }
int CustomisationSO::getCollarId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfCollars, name); }
int CustomisationSO::getThemeId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfThemes, name); }
int CustomisationSO::getBoxId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfBoxes, name); }
int CustomisationSO::getGlassesId(const std::string& name) const { return idOfFirstNamedOrFirst(listOfGlasses, name); }

// The result holds copies, so a caller may reorder or trim it without touching the catalogue. It
// is empty when nothing in the list matches.
std::vector<CustomisationSO::CommonItemClass> CustomisationSO::getListOfItems(
    Constants_quilmar::RARITY rarity, const std::vector<CommonItemClass>& list) const {
    std::vector<CommonItemClass> items;
    addLootable(list, rarity, items);
    return items;
}

std::vector<CustomisationSO::CatClass> CustomisationSO::getListOfCats(Constants_quilmar::RARITY rarity) const {
    std::vector<CatClass> cats;
    addLootable(listOfCats, rarity, cats);
    return cats;
}

// Gathers candidates in a fixed list order. getRandomItems shuffles from that order, so
// rearranging the lists changes what a given random sequence draws.
std::vector<CustomisationSO::CommonItemClass> CustomisationSO::getAllListOfItems(Constants_quilmar::RARITY rarity) const {
    std::vector<CommonItemClass> items;
    for (const std::vector<CommonItemClass>* list :
         {&listOfHats, &listOfCollars, &listOfCoins, &listOfMagicBrushes, &listOfFood, &listOfThemes, &listOfGlasses, &listOfBoxes})
        addLootable(*list, rarity, items);
    addLootable(listOfCats, rarity, items);
    addLootable(listOfTickets, rarity, items);
    return items;
}

// Draws from the current context's random source; the overload below takes the source as an
// argument, so a caller can supply a repeatable one.
std::vector<CustomisationSO::CommonItemClass> CustomisationSO::getRandomItems(Constants_quilmar::RARITY rarity,
                                                                             int count) const {
    return getRandomItems(rarity, count, DataContext::current().randomSource());
}

std::vector<CustomisationSO::CommonItemClass> CustomisationSO::getRandomItems(Constants_quilmar::RARITY rarity, int count,
                                                                             engine::RandomSource& random) const {
    // Shuffling the whole candidate list and keeping its front draws without replacement, so no
    // catalogue entry is picked twice in one call.
    std::vector<CommonItemClass> items = getAllListOfItems(rarity);
    ListExtension::Shuffle(items, random);
    // The count is raised to 0 before the cast, because a negative value turned into size_t would
    // be huge and keep everything. With 5 candidates, a count of 3 gives 3 items, 8 gives 5 and -2
    // gives none.
    items.resize(std::min(items.size(), static_cast<std::size_t>(std::max(0, count))));
    return items;
}
