// Coins, brushes, tickets, food, chests, catalogue items and themes of the profile.
#include "DeveloperSwitches.h"
#include "data/CounterMath.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/core/Log.h"

namespace {

// Handles the profile's wallet, stocks, owned items and theme lookup. Additions go through
// addClamped; the add methods for coins, brushes and tickets first ask wouldGoBelowZero and change
// nothing when it refuses. Ownership is a vector of flags per item kind, written by setOwned and
// read by flagAt, and both test the id with inRange before indexing. Screens are told through
// optional callbacks in the DataContext events, each tested before its call. Changes stay in
// memory, except that unlockMadnessUltimateItem ends by calling the context's save.
bool inRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// An id outside the vector reads as not owned. The range test must stay on the left of the &&, as
// it keeps the index from being used.
bool flagAt(const std::vector<bool>& flags, int id) {
    return inRange(id, flags.size()) && flags[static_cast<std::size_t>(id)];
}

// Coins, brushes and tickets never go below 0: a withdrawal that would take a
// counter there is refused whole, so no caller can spend what is not there.
// A gain always goes through.
bool wouldGoBelowZero(int value, int amount, const char* what) {
    // The value is widened to 64 bits before the addition, so a large withdrawal cannot overflow
    // int. With 30 left, -30 gives 0 and is allowed, while -50 gives -20 and is refused.
    if (amount >= 0 || static_cast<std::int64_t>(value) + amount >= 0) return false;
    engine::Log::error(std::string("refused: ") + std::to_string(amount) + " " + what + " with only " +
                       std::to_string(value) + " left");
    return true;
}

}  // namespace

// --- Coins and prices.

void PlayerInfo::AddCoins(int amount, bool light) {
    // A refusal leaves before any effect: the balance, the earned total and the header all stay as
    // they were.
    if (wouldGoBelowZero(coins, amount, "coins")) return;
    coins = addClamped(coins, amount);
    if (coins > 0) AddCoinsEarnedSinceBegining(amount, light);
    // An unset callback tests false, so the balance can change with no header listening.
    if (const auto& header = DataContext::current().events.headerTextsChanged) header(light);
}

// The achievement is given the running total, not the amount just added.
void PlayerInfo::AddCoinsEarnedSinceBegining(int amount, bool light) {
    coinsEarnedSinceBegining = addClamped(coinsEarnedSinceBegining, amount);
    feedAchievement(Achievements::BANKER, coinsEarnedSinceBegining, light);
}

// Takes the price only when the whole of it is covered, and leaves the coins alone on false. A
// balance of 100 pays a price of 100 and ends at 0. Unlike AddCoins, it neither touches the earned
// total nor calls the header callback, so a caller that shows the balance must refresh it.
bool PlayerInfo::Buy(int price) {
    const std::int64_t left = static_cast<std::int64_t>(coins) - price;
    if (left < 0) return false;
    coins = clampToInt(left);
    return true;
}

// --- Magic brushes and madness tickets.

void PlayerInfo::addMagicPaintBrush(int count) {
    if (wouldGoBelowZero(magicPaintBrushNumber, count, "magic brushes")) return;
    magicPaintBrushNumber = addClamped(magicPaintBrushNumber, count);
}

// The debug switch changes only what is reported. Adding and using brushes work on the stored
// field, so the saved count is not replaced by 99.
int PlayerInfo::getMagicPaintBrushNumber() const {
    return developer_switches::DEBUG_MAGIC_BRUSH ? 99 : magicPaintBrushNumber;
}

void PlayerInfo::useOneMagicPaintBrushNumber() { magicPaintBrushNumber = addClamped(magicPaintBrushNumber, -1); }

// Callers must test the result: false means that no ticket was there and none was taken.
bool PlayerInfo::UseATicket() {
    if (quilmaniaTickets <= 0) return false;
    --quilmaniaTickets;
    return true;
}

// Fills up to five and never lowers the count: 0 to 4 become 5, while 5 or 8 stay.
void PlayerInfo::TopQuilmaniaTicket() {
    if (quilmaniaTickets <= 4) quilmaniaTickets = 5;
}

void PlayerInfo::addQuilmaniaTicket(int count) {
    if (wouldGoBelowZero(quilmaniaTickets, count, "madness tickets")) return;
    quilmaniaTickets = addClamped(quilmaniaTickets, count);
}

// --- Food and chests.

void PlayerInfo::AddFood(int foodId, int quantity) {
    // The limit is the vector's real size, not FOOD_SLOTS. A refused id also leaves eatenFish and
    // its achievement untouched.
    if (!inRange(foodId, foodOwned.size())) {
        engine::Log::error("food not added: food id " + std::to_string(foodId) + " is outside the " +
                           std::to_string(foodOwned.size()) + " kinds of food");
        return;
    }
    auto& count = foodOwned[static_cast<std::size_t>(foodId)];
    count = addClamped(count, quantity);
    // A negative quantity means food was eaten: -2 adds 2 to eatenFish. It is widened before the
    // sign changes, because negating the lowest int would overflow.
    if (quantity < 0) {
        eatenFish = addClamped(eatenFish, -static_cast<std::int64_t>(quantity));
        feedAchievement(Achievements::YUMMY, eatenFish, false);
    }
}

// The switch is tested before the id, so in that mode even an unknown food reads 99. Otherwise an
// unknown food reads 0.
int PlayerInfo::getFoodQty(int foodId) const {
    if (developer_switches::DEBUG_FOOD) return 99;
    return inRange(foodId, foodOwned.size()) ? foodOwned[static_cast<std::size_t>(foodId)] : 0;
}

// Changes the count and refreshes the chest header, without announcing a win; the overload with a
// title adds that.
void PlayerInfo::AddChest(int type, int quantity) {
    if (!inRange(type, chestOwned.size())) {
        engine::Log::error("chest not added: chest type " + std::to_string(type) + " is outside the " +
                           std::to_string(chestOwned.size()) + " chest types");
        return;
    }
    auto& count = chestOwned[static_cast<std::size_t>(type)];
    count = addClamped(count, quantity);
    if (const auto& header = DataContext::current().events.headerChestsChanged) header();
}

// The count is updated first, so chestWon runs with the new stock already in place. The range is
// tested again here because the two-argument overload returns nothing to tell a refusal.
void PlayerInfo::AddChest(int type, int quantity, const std::string& title) {
    AddChest(type, quantity);
    // A refused chest (logged above) is not shown either.
    if (!inRange(type, chestOwned.size())) return;
    if (const auto& shown = DataContext::current().events.chestWon) shown(type, title, quantity);
}

// --- Catalogue items.

std::vector<bool>* PlayerInfo::ownedFlagsOf(Constants_quilmar::ITEM_TYPE kind) {
    // Reuses the const overload so that the switch exists once. The static_cast selects that
    // overload; without it this method would call itself without end. Removing const afterwards is
    // allowed because this object is not const here.
    return const_cast<std::vector<bool>*>(static_cast<const PlayerInfo*>(this)->ownedFlagsOf(kind));
}

// Gives null for a kind without a vector here, so callers must test the result. The dezovaOwned
// flags are not reachable this way: they are indexed by asset number and have their own pair of
// methods.
const std::vector<bool>* PlayerInfo::ownedFlagsOf(Constants_quilmar::ITEM_TYPE kind) const {
    switch (kind) {
        case Constants_quilmar::Cats: return &catCustoOwned;
        case Constants_quilmar::Themes: return &themeOwned;
        case Constants_quilmar::Collars: return &collarCustoOwned;
        case Constants_quilmar::Hats: return &hatCustoOwned;
        case Constants_quilmar::Boxes: return &boxCustoOwned;
        case Constants_quilmar::Glasses: return &glassesCustoOwned;
        default: return nullptr;
    }
}

// Sets an existing flag and never grows the vector. Unlocking an item twice has no further effect,
// and what serves only the log message.
void PlayerInfo::setOwned(std::vector<bool>& flags, int id, const char* what) {
    if (!inRange(id, flags.size())) {
        engine::Log::error(std::string(what) + " not unlocked: id " + std::to_string(id) + " is outside the " +
                           std::to_string(flags.size()) + " owned flags");
        return;
    }
    flags[static_cast<std::size_t>(id)] = true;
}

// Picks the vector from the item's own type. A kind without flags is passed over without a log
// line.
void PlayerInfo::Unlock(const CustomisationSO::CommonItemClass& item) {
    if (std::vector<bool>* flags = ownedFlagsOf(item.type)) setOwned(*flags, item.id, item.name.c_str());
}

// Each of these named methods fixes the vector itself and ignores item.type: an item of another
// kind would set the flag with the same id in the wrong vector. Use Unlock when the kind is not
// known beforehand.
void PlayerInfo::UnlockCat(const CustomisationSO::CommonItemClass& item) { setOwned(catCustoOwned, item.id, "cat"); }
void PlayerInfo::UnlockTheme(const CustomisationSO::CommonItemClass& item) { setOwned(themeOwned, item.id, "theme"); }
void PlayerInfo::UnlockCollar(const CustomisationSO::CommonItemClass& item) {
    setOwned(collarCustoOwned, item.id, "collar");
}
void PlayerInfo::UnlockHat(const CustomisationSO::CommonItemClass& item) { setOwned(hatCustoOwned, item.id, "hat"); }
void PlayerInfo::UnlockBox(const CustomisationSO::CommonItemClass& item) { setOwned(boxCustoOwned, item.id, "box"); }
void PlayerInfo::UnlockGlasses(const CustomisationSO::CommonItemClass& item) {
    setOwned(glassesCustoOwned, item.id, "glasses");
}

// The dummy_cat test comes first so that a zero price or the OWNED rarity cannot make it count as
// unlocked. Only cats are also unlocked by a price of 0; the other kinds look at rarity and flag
// alone.
bool PlayerInfo::isCatUnlocked(const CustomisationSO::CommonItemClass& cat) const {
    if (cat.name == "dummy_cat") return false;
    if (cat.price == 0 || cat.rarity == Constants_quilmar::OWNED) return true;
    return flagAt(catCustoOwned, cat.id);
}

// Rarity OWNED grants the item without a flag, so the vector alone does not tell what the player
// has.
bool PlayerInfo::isHatUnlocked(const CustomisationSO::CommonItemClass& item) const {
    return item.rarity == Constants_quilmar::OWNED || flagAt(hatCustoOwned, item.id);
}
bool PlayerInfo::isThemeUnlocked(const CustomisationSO::CommonItemClass& item) const {
    return item.rarity == Constants_quilmar::OWNED || flagAt(themeOwned, item.id);
}
bool PlayerInfo::isCollarUnlocked(const CustomisationSO::CommonItemClass& item) const {
    return item.rarity == Constants_quilmar::OWNED || flagAt(collarCustoOwned, item.id);
}
bool PlayerInfo::isBoxUnlocked(const CustomisationSO::CommonItemClass& item) const {
    return item.rarity == Constants_quilmar::OWNED || flagAt(boxCustoOwned, item.id);
}
bool PlayerInfo::isGlassesUnlocked(const CustomisationSO::CommonItemClass& item) const {
    return item.rarity == Constants_quilmar::OWNED || flagAt(glassesCustoOwned, item.id);
}

// The order decides the answer: a name containing "premium" passes before the flags are looked at,
// and the debug switch passes before the per-kind tests, so it shows even dummy_cat as unlocked. A
// null item, or a kind without flags when neither shortcut applies, gives false.
bool PlayerInfo::IsTheItemUnlocked(const CustomisationSO::CommonItemClass* item) const {
    if (!item) return false;
    if (item->name.find("premium") != std::string::npos) return true;
    if (developer_switches::DEBUG_UNLOCK_ALL_ITEMS) return true;
    switch (item->type) {
        case Constants_quilmar::Cats: return isCatUnlocked(*item);
        case Constants_quilmar::Themes: return isThemeUnlocked(*item);
        case Constants_quilmar::Collars: return isCollarUnlocked(*item);
        case Constants_quilmar::Hats: return isHatUnlocked(*item);
        case Constants_quilmar::Boxes: return isBoxUnlocked(*item);
        case Constants_quilmar::Glasses: return isGlassesUnlocked(*item);
        default: return false;
    }
}

// Themes have no case of their own: they reach the default, which compares with themeIndex.
bool PlayerInfo::IsTheItemSelected(const CustomisationSO::CommonItemClass& item) const {
    switch (item.type) {
        case Constants_quilmar::Cats: return item.id == catCustoIndex;
        case Constants_quilmar::Collars: return item.id == collarCustoIndex;
        case Constants_quilmar::Hats: return item.id == hatCustoIndex;
        case Constants_quilmar::Boxes: return item.id == boxCustoIndex;
        case Constants_quilmar::Glasses: return item.id == glassesCustoIndex;
        default: return item.id == themeIndex;
    }
}

void PlayerInfo::unlockMadnessUltimateItem() {
    DataContext& context = DataContext::current();
    // The item is found by name: a season called "spring" looks up "spring_ultimate". Without
    // settings the lookup uses "no_season_ultimate".
    const std::string season = context.localInfo ? context.localInfo->currentSeason : std::string("no_season");
    const std::string name = season + "_ultimate";
    const CustomisationSO::CommonItemClass* item = context.catalogue ? context.catalogue->getItem(name) : nullptr;
    if (item)
        Unlock(*item);
    else
        engine::Log::warning("no catalogue item " + name + ": the season's ultimate item is not unlocked");
    // Runs whether or not the item was found.
    context.save();
}

void PlayerInfo::UnlockDezOva(int assetNumber) { setOwned(dezovaOwned, assetNumber, "DezOva"); }

bool PlayerInfo::isDezOvaUnlocked(int assetNumber) const { return flagAt(dezovaOwned, assetNumber); }

// --- Themes.

ThemesSO::ThemeStruct PlayerInfo::getTheme(int themeId) const {
    // Works in two steps: the catalogue turns the id into a name, then the theme table turns the
    // name into the theme. An unknown id or a missing catalogue keeps the name "default".
    const DataContext& context = DataContext::current();
    std::string name = "default";
    if (context.catalogue) {
        for (const auto& theme : context.catalogue->listOfThemes)
            if (theme.id == themeId) {
                name = theme.name;
                break;
            }
    }
    if (!context.themes) {
        engine::Log::error("no theme table: theme " + name + " reads as the default theme");
        return ThemesSO::ThemeStruct{};
    }
    return context.themes->getThemeStruct(name);
}
