// The cat looks (outfits) the player keeps under an alias.
#include <charconv>

#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/SaveManager.h"
#include "data/SideFileEntries.h"
#include "platform/core/Log.h"

using namespace side_file_entries;

namespace {

// A look part may be worn when the profile owns that item, or when the item of
// that id in the catalogue is one every player has or a premium one. Ids come
// from a file the cloud can replace: every index is checked.
template <class Item>
bool mayWear(int id, const std::vector<bool>& owned, const std::vector<Item>* catalogueList) {
    // The range test comes before the lookup because an id read from a file may be negative or
    // past the end of the owned list. With three entries, -1 and 3 both skip the lookup. An id
    // that is in range but not owned falls through to the catalogue.
    if (id >= 0 && static_cast<std::size_t>(id) < owned.size() && owned[static_cast<std::size_t>(id)]) return true;
    // Without a catalogue, ownership alone decides.
    if (!catalogueList) return false;
    for (const Item& item : *catalogueList) {
        // The first item with this id settles the answer; an id the catalogue lacks is refused
        // below.
        if (item.id != id) continue;
        return item.rarity == Constants_quilmar::OWNED || item.name.find("premium") != std::string::npos;
    }
    return false;
}

}  // namespace

// The order box, collar, cat, hat, glasses, theme is the stored format, and tryToEquipCat reads
// the parts back by position. Indices 1, 0, 4, 2, 3, 5 give "1;0;4;2;3;5". Changing the order
// would change the meaning of looks already saved.
std::string SaveManager::changeCatIntoString() const {
    return join({std::to_string(playerInfo.boxCustoIndex), std::to_string(playerInfo.collarCustoIndex),
                 std::to_string(playerInfo.catCustoIndex), std::to_string(playerInfo.hatCustoIndex),
                 std::to_string(playerInfo.glassesCustoIndex), std::to_string(playerInfo.themeIndex)},
                ';');
}

bool SaveManager::saveActualCat(const std::string& alias) { return saveCatMemory(changeCatIntoString(), alias); }

bool SaveManager::saveCatMemory(const std::string& code, const std::string& alias) {
    // ":" parts a code from its alias and "_" parts the entries, so either one inside a value
    // would split the entry wrongly on the next read.
    if (code.empty() || holdsAny(code, ":_") || holdsAny(alias, ":_")) {
        engine::Log::error("cat look not saved: a code must not be empty and neither it nor its alias may hold \":\" or \"_\" (\"" +
                           code + "\", \"" + alias + "\")");
        return false;
    }
    // A look saved under a stored alias replaces every entry of that alias and goes last.
    std::vector<std::string> entries;
    const std::optional<std::string> stored = readSideText(CAT_LOOKS_FILE);
    if (stored && !stored->empty())
        for (const std::string& entry : split(*stored, '_'))
            if (aliasOf(entry) != alias) entries.push_back(entry);
    entries.push_back(code + ":" + alias);
    // The map changes only after the write succeeds, so a failed write leaves personnalCats as it
    // was.
    if (!writeSideText(CAT_LOOKS_FILE, join(entries, '_'))) return false;
    personnalCats[alias] = getdataFromCatString(code);
    return true;
}

// Codes are compared as text and the first match wins, so "01;0;4;2;3;5" does not find
// "1;0;4;2;3;5". The result is empty when nothing matches.
std::string SaveManager::getCatNameFromCatString(const std::string& code) const {
    for (const std::string& entry : loadCatMemory()) {
        const std::optional<std::string> alias = aliasOf(entry);
        if (alias && codeOf(entry) == code) return *alias;
    }
    return std::string();
}

bool SaveManager::removeCatFromMemory(const std::string& alias) {
    const std::optional<std::string> stored = readSideText(CAT_LOOKS_FILE);
    if (!stored || stored->empty()) return false;
    std::vector<std::string> kept;
    bool removed = false;
    for (const std::string& entry : split(*stored, '_')) {
        // The loop runs on after a match, so an alias stored twice loses both entries.
        if (aliasOf(entry) == alias)
            removed = true;
        else
            kept.push_back(entry);
    }
    // When no entry matched, the file is not rewritten.
    if (!removed || !writeSideText(CAT_LOOKS_FILE, join(kept, '_'))) return false;
    personnalCats.erase(alias);
    return true;
}

void SaveManager::equipCat(const std::string& alias) {
    for (const std::string& entry : loadCatMemory()) {
        if (aliasOf(entry) != alias) continue;
        changeStringIntoCat(entry);
        return;
    }
}

// An entry that does not split into exactly a code and an alias is ignored, and the cat keeps its
// present look.
void SaveManager::changeStringIntoCat(const std::string& entry) {
    const std::vector<std::string> parts = split(entry, ':');
    if (parts.size() == 2) tryToEquipCat(getdataFromCatString(parts[0]));
}

std::optional<std::vector<std::int32_t>> SaveManager::getdataFromCatString(const std::string& code) {
    const std::vector<std::string> parts = split(code, ';');
    if (parts.size() != 6) return std::nullopt;
    std::vector<std::int32_t> values;
    for (const std::string& part : parts) {
        std::int32_t value = 0;
        const char* end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12a" yields 12 with stop at
        // the "a"; comparing stop with end rejects it. A number too large for 32 bits sets error
        // instead.
        if (part.empty() || error != std::errc() || stop != end) {
            engine::Log::error("Error while parsing cat customization");
            break;
        }
        values.push_back(value);
    }
    return values;
}

void SaveManager::tryToEquipCat(const std::optional<std::vector<std::int32_t>>& parts) {
    // The size is tested as well as presence, because a list cut short by a part that failed to
    // parse would be indexed past its end below.
    if (!parts || parts->size() != 6) return;
    const std::vector<std::int32_t>& look = *parts;
    const CustomisationSO* catalogue = context_ ? context_->catalogue : DataContext::current().catalogue;
    // Turns a pointer to a catalogue member into a pointer to that list, or null without a
    // catalogue, which mayWear accepts.
    auto list = [&](auto member) { return catalogue ? &(catalogue->*member) : nullptr; };

    // Each part is judged alone: a hat that may not be worn is skipped while the rest of the look
    // is still put on.
    auto dress = [&](Constants_quilmar::ITEM_TYPE kind, int id, bool wearable) {
        if (wearable && hooks.dressCat) hooks.dressCat(kind, id);
    };
    dress(Constants_quilmar::Boxes, look[0], mayWear(look[0], playerInfo.boxCustoOwned, list(&CustomisationSO::listOfBoxes)));
    dress(Constants_quilmar::Collars, look[1],
          mayWear(look[1], playerInfo.collarCustoOwned, list(&CustomisationSO::listOfCollars)));
    dress(Constants_quilmar::Cats, look[2], mayWear(look[2], playerInfo.catCustoOwned, list(&CustomisationSO::listOfCats)));
    dress(Constants_quilmar::Hats, look[3], mayWear(look[3], playerInfo.hatCustoOwned, list(&CustomisationSO::listOfHats)));
    dress(Constants_quilmar::Glasses, look[4],
          mayWear(look[4], playerInfo.glassesCustoOwned, list(&CustomisationSO::listOfGlasses)));
    if (mayWear(look[5], playerInfo.themeOwned, list(&CustomisationSO::listOfThemes)) && hooks.changeTheme)
        hooks.changeTheme(look[5], true);
}

std::vector<std::string> SaveManager::loadCatMemory() const {
    return split(readSideText(CAT_LOOKS_FILE).value_or(std::string()), '_');
}

// When the file holds an alias twice (a copy from the cloud can), its first look is kept.
void SaveManager::loadPersonnalCatList() {
    // emplace never replaces an existing key, so without this clear the old looks would survive a
    // reload.
    personnalCats.clear();
    for (const std::string& entry : loadCatMemory()) {
        const std::vector<std::string> parts = split(entry, ':');
        if (parts.size() == 2) personnalCats.emplace(parts[1], getdataFromCatString(parts[0]));
    }
}

std::string SaveManager::loadCatsMemoryIntoOneString() const {
    return readSideText(CAT_LOOKS_FILE).value_or(std::string());
}

void SaveManager::replaceCatMemoryWithAllCatsString(const std::string& text) {
    writeSideText(CAT_LOOKS_FILE, text);
    // The map is rebuilt from the file and not from the text, so it matches what is on disk even
    // when the write failed.
    loadPersonnalCatList();
}
