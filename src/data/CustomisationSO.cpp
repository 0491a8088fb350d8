/*
 * Looks up catalogue items in two ways. A search by name alone goes through a lazily built
 * dictionary of pointers into the lists, guarded by a fingerprint of those lists, and gives null
 * for an unknown name. A search by kind scans one list directly and falls back to its first item.
 */
#include "data/CustomisationSO.h"

namespace {

template <class Item>
const Item* firstNamed(const std::vector<Item>& list, const std::string& name) {
    for (const Item& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

template <class Item>
const Item* firstNamedOrFirst(const std::vector<Item>& list, const std::string& name) {
    if (const Item* found = firstNamed(list, name)) return found;
    return list.empty() ? nullptr : &list.front();
}

}  // namespace

// Records address and size of each list the dictionary covers, so a reallocation, an append or a
// removal shows up as a difference. A list added to buildItemDictionary must be added here too.
CustomisationSO::Fingerprint CustomisationSO::fingerprint() const {
    Fingerprint f;
    auto add = [&f](const auto& list) {
        f.data.push_back(list.data());
        f.sizes.push_back(list.size());
    };
    add(listOfHats);
    add(listOfCollars);
    add(listOfBoxes);
    add(listOfThemes);
    add(listOfGlasses);
    add(listOfCats);
    add(listOfFood);
    return f;
}

void CustomisationSO::buildItemDictionary() const {
    ItemDictionary.clear();
    // The first item of a name keeps it.
    auto enter = [this](const auto& list) {
        // emplace ignores a key already present, so a hat wins over a food item of the same name.
        for (const auto& item : list) ItemDictionary.emplace(item.name, &item);
    };
    enter(listOfHats);
    enter(listOfCollars);
    enter(listOfBoxes);
    enter(listOfThemes);
    enter(listOfGlasses);
    enter(listOfCats);
    enter(listOfFood);
    dictionaryFingerprint = fingerprint();
}

const CustomisationSO::CommonItemClass* CustomisationSO::getItem(const std::string& name) const {
    // An unknown name rebuilds the dictionary on each call before null is returned.
    if (ItemDictionary.empty() || !(dictionaryFingerprint == fingerprint()) || !ItemDictionary.contains(name))
        buildItemDictionary();
    auto it = ItemDictionary.find(name);
    return it == ItemDictionary.end() ? nullptr : it->second;
}

const CustomisationSO::CommonItemClass* CustomisationSO::getItem(Constants_quilmar::ITEM_TYPE kind,
                                                                  const std::string& name) const {
    switch (kind) {
        case Constants_quilmar::Food: return firstNamedOrFirst(listOfFood, name);
        case Constants_quilmar::Cats: return getCatClass(name);
        case Constants_quilmar::Collars: return firstNamedOrFirst(listOfCollars, name);
        case Constants_quilmar::Hats: return firstNamedOrFirst(listOfHats, name);
        case Constants_quilmar::Boxes: return firstNamedOrFirst(listOfBoxes, name);
        case Constants_quilmar::Glasses: return firstNamedOrFirst(listOfGlasses, name);
        // Themes also serve any kind that has no case above.
        default: return firstNamedOrFirst(listOfThemes, name);
    }
}

const CustomisationSO::CatClass* CustomisationSO::getCatClass(const std::string& name) const {
    return firstNamedOrFirst(listOfCats, name);
}
