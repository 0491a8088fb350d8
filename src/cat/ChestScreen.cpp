/*
 * Shows the player's chests as a row of widgets, opens the first on a tap and displays what it
 * held. Init fills the row from the profile; TouchChest then leads to openFirstChest, which
 * removes the chest, draws the items and builds their tiles inside one profile step. A tap after
 * the opening closes the chest and, after REFILL_DELAY, calls Init again for the chests left. The
 * table, catalogue, random source and profile step can each be set on the page and otherwise come
 * from the shared game objects.
 */
#include "cat/ChestScreen.h"

#include <algorithm>
#include <array>

#include "cat/CatAvatar.h"
#include "cat/ProfileStep.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

namespace {

// Names of the timed calls. Starting and cancelling must use the same name, or the earlier call
// stays pending.
constexpr const char* REFILL = "refill";
constexpr const char* SHAKE = "ShakeFirstChest";
constexpr const char* LAYOUT = "UpdateLayout";

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

const ChestSO* ChestScreen::chestTable() const {
    if (table) return table;
    ContentManager* content = ContentManager::Instance();
    return content ? &content->chestSO : nullptr;
}

const CustomisationSO* ChestScreen::items() const { return catalogue ? catalogue : DataContext::current().catalogue; }

engine::RandomSource& ChestScreen::rng() const { return random ? *random : DataContext::current().randomSource(); }

// Runs a change of the profile and tells whether it was saved. Without a save manager the change
// is not run at all, so callers must treat false as nothing done.
bool ChestScreen::runStep(const std::function<bool(PlayerInfo&)>& change) {
    if (profileStep) return profileStep(change);
    SaveManager* saves = SaveManager::Instance;
    if (!saves) {
        engine::Log::error("the chest page has no save manager: nothing opened");
        return false;
    }
    return saveProfileStep(*saves, change);
}

void ChestScreen::refreshHeader(bool direct) {
    ScreensManager* screens = ScreensManager::instance;
    if (screens && screens->TopUI) screens->TopUI->updateTexts(direct);
}

void ChestScreen::onEnable() {
    ScreensManager* screens = ScreensManager::instance;
    // While the launch screen is up, or without a screens manager, the row is not filled here.
    if (screens && !screens->isLaunchScreenShown()) Init(true);
}

// Covers the page, the widgets and the won tiles; wonTiles_ must therefore list each tile that
// DisplayWonElement animates.
void ChestScreen::killTweens() {
    engine::tween::killTweensOf(transform());
    for (const engine::Ref<Chest>& chest : chests)
        if (chest) engine::tween::killTweensOf(chest->transform());
    for (const engine::Ref<ItemCustoShop>& tile : wonTiles_)
        if (tile) engine::tween::killTweensOf(tile->transform());
}

void ChestScreen::onDisable() {
    killTweens();
    // Drops the pending refill and the repeating shake, which would otherwise work on a page that
    // is off.
    cancelInvoke();
    RemoveListOfObjects();
}

void ChestScreen::onDestroy() { killTweens(); }

// Counts all chests the table knows, however many widgets there are. With {2, 0, 5} owned it gives
// 7, while the list for three widgets is {0, 0, 2}. A negative count adds nothing.
std::int64_t ChestScreen::ownedChestCount() const {
    const PlayerInfo* profile = DataContext::current().profile;
    const ChestSO* chestsTable = chestTable();
    if (!profile || !chestsTable) return 0;
    std::int64_t total = 0;
    const std::size_t types = std::min(profile->chestOwned.size(), chestsTable->listOfChests.size());
    for (std::size_t t = 0; t < types; ++t) total += std::max(0, profile->chestOwned[t]);
    return total;
}

std::vector<int> ChestScreen::getListOfChestType(std::size_t limit) const {
    std::vector<int> list;
    const PlayerInfo* profile = DataContext::current().profile;
    const ChestSO* chestsTable = chestTable();
    if (!profile || !chestsTable) return list;
    for (std::size_t t = 0; t < profile->chestOwned.size(); ++t) {
        const int count = profile->chestOwned[t];
        if (count <= 0) continue;
        if (t >= chestsTable->listOfChests.size()) {
            engine::Log::error(std::to_string(count) + " chests of type " + std::to_string(t) +
                               " are owned but the chest table has no such type: they are kept, not shown");
            continue;
        }
        // Every type is still looked at, so a type the table lacks is always told.
        const std::size_t room = limit - list.size();
        // With a limit of 3 and {2, 0, 5} owned, type 0 adds two entries and leaves room for one,
        // so type 2 adds one. The list never grows past the limit, so the unsigned subtraction
        // above cannot wrap.
        list.insert(list.end(), std::min(room, static_cast<std::size_t>(count)), static_cast<int>(t));
    }
    return list;
}

// Rebuilds the row from the profile, so it also serves to undo a failed opening and to show newly
// added chests. canSpeak is false for those refills, which keeps the cat from announcing the count
// each time.
void ChestScreen::Init(bool canSpeak) {
    RemoveListOfObjects();
    wonTiles_.clear();
    // The list is cut to the number of widgets, but the spoken number and the ad button use the
    // full count.
    const std::vector<int> list = getListOfChestType(chests.size());
    const std::int64_t n = ownedChestCount();

    if (canSpeak)
        if (CatAvatar* cat = CatAvatar::Instance) {
            const DataContext& context = DataContext::current();
            if (n == 0)
                cat->Speak(context.text("no_more_chest"), 2);
            else if (n == 1)
                cat->Speak(context.text("one_chest"), 3);
            else
                cat->Speak(context.text("number_of_chests", std::to_string(n)), 3);
        }
    if (buyChest) setShown(&buyChest->gameObject(), false);
    setAdChestPosition(n);

    const ChestSO* chestsTable = chestTable();
    for (std::size_t i = 0; i < chests.size(); ++i) {
        Chest* chest = chests[i].get();
        if (!chest) continue;
        // Widget i shows entry i of the list, so chests of the lowest type come first. Widgets
        // past the end of the list get no record and are hidden.
        const ChestSO::ChestClass* record = i < list.size() && chestsTable ? chestsTable->chestOfType(list[i]) : nullptr;
        if (!record) {
            chest->gameObject().setActive(false);
            continue;
        }
        chest->InitChest(*record);
        chest->gameObject().setActive(true);
        engine::Transform& t = chest->transform();
        t.localScale = {1, 1, t.localScale.z};
        // A refill may come while a nudge from TouchChest is still running on this widget; it is
        // ended before the punch starts.
        engine::tween::killTweensOf(t);
        engine::tween::punchPosition(t, {-20, 0, 0}, 0.3f, 10, 1);
    }
    setShown(itemsUI.get(), false);
    setShown(chestGroup.get(), true);

    // Init runs many times; without the cancel each run would add another repeating shake.
    cancelInvoke(SHAKE);
    invokeRepeating(SHAKE, SHAKE_PERIOD, SHAKE_PERIOD, [this] { ShakeFirstChest(); });
}

void ChestScreen::ShakeFirstChest() {
    // The first widget is inactive when no chest is left, and then there is nothing to shake.
    if (!chests.empty() && chests.front() && chests.front()->gameObject().activeInHierarchy()) chests.front()->Shake();
}

// With no chests the button moves to its own place without asking whether an ad is available. With
// chests it stays only if isChestAdAvailable is set and says yes; otherwise it is turned off.
void ChestScreen::setAdChestPosition(std::int64_t nbChest) {
    if (!videoChest) return;
    engine::Transform& button = videoChest->transform();
    if (nbChest == 0) {
        button.localPosition = AD_POSITION_NO_CHEST;
    } else if (isChestAdAvailable && isChestAdAvailable()) {
        button.localPosition = AD_POSITION_BESIDE_CHESTS;
    } else {
        videoChest->gameObject().setActive(false);
    }
}

// Only the first chest can be opened. Once it is open, a tap on any widget closes it and plans the
// refill; before that, a tap on another widget only shakes that widget.
void ChestScreen::TouchChest(Chest& chest) {
    if (chests.empty() || !chests.front()) return;
    Chest& first = *chests.front();
    if (&chest == &first && !first.IsOpen()) {
        openFirstChest();
        return;
    }
    if (first.IsOpen()) {
        first.Close();
        // A further tap before the refill starts the delay again, so only one refill is pending.
        cancelInvoke(REFILL);
        invoke(REFILL, REFILL_DELAY, [this] { Init(false); });
        return;
    }
    engine::Transform& t = chest.transform();
    engine::tween::killTweensOf(t);
    engine::tween::shakePosition(t, 0.3f, {20, 0, 0}, 10, 90, false, true);
}

// The caller must have checked that the first widget exists. The profile is checked before
// anything changes, so a stale widget or a count of zero ends here with the row untouched.
bool ChestScreen::openFirstChest() {
    Chest& first = *chests.front();
    const ChestSO* chestsTable = chestTable();
    const ChestSO::ChestClass* record = first.ChestClass();
    const int type = record && chestsTable ? chestsTable->getChestId(*record) : -1;
    const PlayerInfo* profile = DataContext::current().profile;
    if (!first.gameObject().activeInHierarchy() || type < 0 || !profile ||
        static_cast<std::size_t>(type) >= profile->chestOwned.size() ||
        profile->chestOwned[static_cast<std::size_t>(type)] <= 0) {
        engine::Log::warning("a tap on the first chest widget with no chest of its type to open");
        return false;
    }

    // The opening starts before the save, so a failed save has to take it back below.
    first.Open();
    int coins = 0;
    // Removing the chest and drawing its items belong to the same step, so one is not saved
    // without the other. The coin total is carried out through the captured variable and used only
    // after a successful save.
    const bool saved = runStep([&](PlayerInfo& player) {
        player.AddChest(type, -1);
        coins = DisplayWonElement(fillListOfItems(*record), 1);
        return true;
    });
    if (!saved) {
        // The chest is back and nothing was granted: show the row as it is.
        Init(false);
        refreshHeader(true);
        return false;
    }
    // Has to come before the widget's update sees the open state, because the size of the burst is
    // read then.
    first.AddCoins(coins);
    refreshHeader(false);
    return true;
}

// Draws the rarities first, then asks the catalogue once per rarity for that many items. Draws of
// 1, 0, 1 become a count of one for rarity 0 and two for rarity 1, so the result is ordered by
// rarity and not by draw. Without a table or catalogue it is empty.
std::vector<CustomisationSO::CommonItemClass> ChestScreen::fillListOfItems(const ChestSO::ChestClass& chest) {
    std::vector<CustomisationSO::CommonItemClass> result;
    const ChestSO* chestsTable = chestTable();
    const CustomisationSO* catalogueItems = items();
    if (!chestsTable || !catalogueItems) return result;
    std::array<int, Constants_quilmar::NUMBER_OF_RARITIES> count{};
    lastDraws_ = chestsTable->getRarities(chest, rng());
    // A rarity outside the range is passed over, since it would index past the array.
    for (Constants_quilmar::RARITY rarity : lastDraws_)
        if (rarity >= 0 && rarity < Constants_quilmar::NUMBER_OF_RARITIES) ++count[static_cast<std::size_t>(rarity)];
    for (int k = 0; k < Constants_quilmar::NUMBER_OF_RARITIES; ++k) {
        if (count[static_cast<std::size_t>(k)] == 0) continue;
        auto drawn = catalogueItems->getRandomItems(static_cast<Constants_quilmar::RARITY>(k),
                                                    count[static_cast<std::size_t>(k)], rng());
        result.insert(result.end(), drawn.begin(), drawn.end());
    }
    return result;
}

// Shows one tile per item and returns the sum of the coins reported by the tiles. openFirstChest
// calls it within the profile step, so it runs before the save is known to have worked.
int ChestScreen::DisplayWonElement(const std::vector<CustomisationSO::CommonItemClass>& items, float delay) {
    if (videoChest) videoChest->gameObject().setActive(false);
    RemoveListOfObjects();
    wonTiles_.clear();
    setShown(itemsUI.get(), true);
    if (!firstElement) return 0;
    engine::GameObject* parent = firstElement->gameObject().parent();
    // The first item uses this tile itself and later ones use spawned copies, so with nothing won
    // it must be hidden.
    firstElement->gameObject().setActive(!items.empty());
    int coins = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        ItemCustoShop* tile = firstElement.get();
        if (k > 0) {
            engine::GameObject& copy = Spawn(tilePrefab);
            copy.setParent(parent, false);
            tile = copy.getComponent<ItemCustoShop>();
            if (!tile) continue;
        }
        // Set before Init, so the tile has the page's random source from the start.
        tile->random = random;
        tile->Init(items[k]);
        coins += tile->DisplayDetailedInfo(true);
        // A won item has no price to show.
        if (tile->priceGroup) tile->priceGroup->setActive(false);
        engine::Transform& t = tile->transform();
        engine::tween::killTweensOf(t);
        // A height of zero hides the tile until its own tween begins.
        t.localScale = {1, 0, 1};
        tile->gameObject().setSiblingIndex(static_cast<int>(k));
        // The tiles unfold one after another: with a delay of 1 the third tile (k = 2) starts at 2
        // * 0.5 + 1 = 2 seconds and ends at 2.3.
        engine::tween::scaleYTo(t, 1, 0.3f).setDelay(static_cast<float>(k) * 0.5f + delay).setEase(engine::Ease::OutBack);
        wonTiles_.push_back(tile);
    }
    return coins;
}

// Makes the three widgets anew under chestGroup. A template without a Chest component adds nothing
// to the row, so chests can be shorter than three and Init takes its limit from the real size.
void ChestScreen::InitChests() {
    if (!chestGroup) return;
    chests.clear();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = Spawn(chestTemplate);
        object.setParent(chestGroup.get(), false);
        Chest* chest = object.getComponent<Chest>();
        if (!chest) continue;
        prepareWidget(*chest);
        object.transform().localScale = {1, 1, 1};
        object.transform().localPosition = {};
        chests.push_back(chest);
    }
    if (auto* layout = chestGroup->getComponent<engine::HorizontalLayoutGroup>()) {
        layout->setEnabled(false);
        // The layout is switched on again only after the delay. The lambda holds a Ref and tests
        // it, since the group may be gone by then.
        invoke(LAYOUT, REFILL_DELAY, [layout = engine::Ref<engine::HorizontalLayoutGroup>(layout)] {
            if (layout) layout->setEnabled(true);
        });
    }
}

// Must run before the widget's start, which reads runningEvent and the event pictures to choose
// the coins.
void ChestScreen::prepareWidget(Chest& chest) {
    chest.parentChestScreen = this;
    chest.sprites = sprites;
    chest.runningEvent = runningEvent;
    // Without a picture source the widget still knows its page and event, but gets no coin
    // pictures.
    if (!sprites) return;
    chest.ChineseEventCoinGfx.clear();
    for (const char* name : Chest::CHINESE_COIN_PICTURES) chest.ChineseEventCoinGfx.push_back(sprites(name));
    chest.PirateEventCoinGfx.clear();
    for (const char* name : Chest::PIRATE_COIN_PICTURES) chest.PirateEventCoinGfx.push_back(sprites(name));
    // The plain coin is only for an effect that has no picture yet; one set up in the scene is
    // kept.
    if (chest.coinParticle && chest.coinParticle->textureSheetAnimation.sprites.empty())
        chest.coinParticle->textureSheetAnimation.AddSprite(sprites(Chest::COIN_PICTURE));
}

// The three chests are added in one step, so they are saved together. The row is then rebuilt from
// the profile whatever the step returned.
void ChestScreen::BuyChest() {
    runStep([this](PlayerInfo& player) {
        for (int i = 0; i < 3; ++i) player.AddChest(rng().range(0, 2), 1);
        return true;
    });
    Init(false);
}

void ChestScreen::Close() { gameObject().setActive(false); }
