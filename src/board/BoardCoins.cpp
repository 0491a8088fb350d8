// Coins and bonus drops: the odds roll, the drop on a random empty cell, the
// catch or miss when the cell is painted, the coin payment and the hints.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/BtMagic.h"
#include "board/ChineseIngot.h"
#include "board/EasterEgg.h"
#include "board/FlottingChest.h"
#include "board/FlottingStar.h"
#include "board/MagicFish.h"
#include "board/MagicPencil.h"
#include "board/MagicPoint.h"
#include "board/MagicSnowball.h"
#include "board/MagicStar.h"
#include "board/MagicTimer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "screens/DelayRoutines.h"
#include "screens/TransformExtension.h"

namespace {

// These event numbers are compared with the profile's seasonalEventNumber. Without a profile the
// number reads as 0, which matches none of them, so plain coins and the plain shower are used.
constexpr int EGG_EVENT = 2;
constexpr int INGOT_EVENT = 11;
constexpr int PIRATE_EVENT = 15;
// Below this many seconds left, a madness turn drops on every new best.
constexpr float FRENZY_SECONDS = 30;
// Caps coinGeneratedCounter on the frenzy path only; the ordinary path is held back by
// canGenerateCoins instead.
constexpr int MAX_PENDING_BONUSES = 5;
// Paid for each caught tool (pencil, snowball, fish, star) and for the chest. Timers, point tokens
// and flowers carry their own amounts.
constexpr int BONUS_POINTS = 15;
constexpr float FLASH_SECONDS = 2;

}  // namespace

// An injected source wins, so a caller can make the draws repeatable. Otherwise one source is
// seeded from the clock on first use and kept, so later draws continue one sequence instead of
// reseeding.
engine::RandomSource& Board::random() {
    if (playServices.random) return *playServices.random;
    if (!ownRandom) ownRandom = std::make_unique<engine::SeededRandom>(engine::SeededRandom::fromClock());
    return *ownRandom;
}

// Without a profile, training cannot be told apart, so a madness board counts as a real run.
bool Board::isMadnessRun() const {
    return isRandomPro() && !(playServices.profile && playServices.profile->isRandomProTraining());
}

// The lease is stored beside the reference, as it stands at this moment, so the entry names this
// particular loan of the object and not just the object. A null object is ignored, which lets
// callers pass the result of a drop that placed nothing.
void Board::recordPooled(engine::GameObject* object) {
    if (!object) return;
    const PoolManager* pool = PoolManager::Instance();
    listOfObjectsToRemove.push_back({engine::Ref<engine::GameObject>(object), pool ? pool->leaseOf(object) : 0});
}

// ---------------------------------------------------------------- drops

void Board::RandomMagicCoin() {
    // Without a game service the time reads 0, so a madness board then takes the frenzy path
    // below.
    const float timeLeft = services.game ? services.game->timeFromStart() : 0;
    if (isRandomPro() && timeLeft < FRENZY_SECONDS) {
        // In the frenzy neither the odds nor canGenerateCoins are consulted; the pending count is
        // the one brake. With 4 pending another drop is tried, with 5 none is.
        if (coinGeneratedCounter < MAX_PENDING_BONUSES) generateMagicCoin();
        return;
    }
    // The draw is made whatever canGenerateCoins says: the odds keep moving.
    if (random().range(0, magicSardinePercent) == 0 && canGenerateCoins) {
        generateMagicCoin();
        magicSardinePercent = magicSardinePercentDefault;
    } else if (magicSardinePercent >= 6) {
        --magicSardinePercent;
    }
}

// Makes a single attempt on one random cell. A painted cell or one already holding a bonus ends
// the call with no retry and with canGenerateCoins untouched, so drops become rarer as the board
// fills.
void Board::generateMagicCoin() {
    if (numberOfLines <= 0 || numberOfColumns <= 0) return;
    const int column = random().range(0, numberOfColumns);
    const int line = random().range(0, numberOfLines);
    Slot* cell = getSlot(line, column);
    if (!cell || cell->isFull()) return;

    if (!isRandomPro()) {
        if (cell->hasAClassicCoin()) return;
        // Closes the ordinary path of RandomMagicCoin: further rolls drop nothing until the flag
        // is raised again.
        canGenerateCoins = false;
        const int event = playServices.profile ? playServices.profile->seasonalEventNumber() : 0;
        // The second draw is made only when the event matches, so the number of values taken from
        // the random source depends on the event. An ingot comes 1 time in 10 during its event and
        // an egg 1 time in 50; every other case gives the plain coin.
        if (event == INGOT_EVENT && random().range(0, 10) == 0)
            cell->AddAChineseIngot();
        else if (event == EGG_EVENT && random().range(0, 50) == 0)
            cell->AddAnEasterEgg();
        else
            cell->AddAMagicCoin();
        return;
    }

    if (cell->hasAMadnessObject()) return;
    ++coinGeneratedCounter;
    if (!isMadnessRun()) return;

    // Drawn before the branches are known, and used only for the point token below. Moving it
    // would shift every later draw of a seeded source.
    const int c = random().range(0, 50);
    canGenerateCoins = false;
    const int turn = playServices.profile ? playServices.profile->randomTurn() : 0;
    const BoardLevelPlay::bonusName tool =
        playServices.level ? playServices.level->seasonBonusName() : BoardLevelPlay::madPencil;
    engine::GameObject* placed = nullptr;
    // The season's tool is the rare outcome, 1 in turn + 15: 1 in 15 on turn 0, 1 in 20 on turn 5.
    // The other draws land in this branch.
    if (random().range(0, turn + 15) != 0) {
        // Point tokens start at turn 3 and grow both likelier and richer with the turn. On turn 3,
        // c may be 0 to 13: 0 to 9 gives 100 and 10 to 13 gives 200. A 500 needs c from 20, so
        // turn 10 at least, and a 1000 needs c from 25, so turn 15. From turn 20 the limit of 30
        // holds the chance at 31 in 50.
        if (turn > 2 && c <= 30 && c <= turn + 10) {
            cell->AddABonusPoint(c < 10 ? 100 : c < 20 ? 200 : c < 25 ? 500 : 1000);
            placed = cell->magicPoint.get();
        } else if (tool == BoardLevelPlay::snowballs && random().range(0, 5) == 0) {
            cell->AddABonusSnowball();
            placed = cell->magicSnowball.get();
        } else if (tool == BoardLevelPlay::fish && random().range(0, 5) == 0) {
            cell->AddABonusFish();
            placed = cell->magicFish.get();
        } else {
            cell->AddABonusTimer();
            placed = cell->magicTimer.get();
        }
    } else {
        switch (tool) {
            case BoardLevelPlay::snowballs:
                cell->AddABonusSnowball();
                placed = cell->magicSnowball.get();
                break;
            case BoardLevelPlay::fish:
                cell->AddABonusFish();
                placed = cell->magicFish.get();
                break;
            case BoardLevelPlay::fallingstar:
                cell->AddABonusStar();
                placed = cell->magicStar.get();
                break;
            // Also reached when there is no level controller, since the tool then defaults to
            // madPencil.
            default:
                cell->AddABonusPencil();
                placed = cell->magicPencil.get();
        }
    }
    // Recorded after the drop so that clearBoard can give the object back if the cell is never
    // painted.
    recordPooled(placed);
}

// True when no cell holds a classic coin, which includes a board with no cells.
bool Board::CanGenerateNumberOfMagicCoins() const {
    for (const auto& row : slotBoard)
        for (const auto& ref : row)
            if (const Slot* cell = ref.get(); cell && cell->hasAClassicCoin()) return false;
    return true;
}

// Undoes both effects of a drop: the ordinary path opens again and one pending place is freed. The
// count never goes below 0.
void Board::bonusExpired() {
    canGenerateCoins = true;
    if (coinGeneratedCounter > 0) --coinGeneratedCounter;
}

void Board::generateMagicChest(int turn) {
    if (numberOfColumns <= 0) return;
    Slot* cell = getSlot(0, random().range(0, numberOfColumns));
    if (!cell) return;
    cell->AddAFloatingChest(turn);
    // Remembered so that the next build of a pirate season can end a chest that was never caught.
    specialObjectSlot = cell;
    hasASpecialObject = true;
}

// One attempt, like generateMagicCoin: null means the drawn cell was painted or occupied, or the
// board is not a madness one, and the caller simply gets one flower fewer.
engine::GameObject* Board::generateFlottingStar() {
    if (numberOfLines <= 0 || numberOfColumns <= 0) return nullptr;
    const int column = random().range(0, numberOfColumns);
    const int line = random().range(0, numberOfLines);
    Slot* cell = getSlot(line, column);
    if (!cell || cell->isFull() || cell->hasAnyBonus() || !isRandomPro()) return nullptr;
    return cell->AddAFlottingStar();
}

void Board::placeSeasonObjects() {
    if (!isRandomPro() || !playServices.level) return;
    switch (playServices.level->season()) {
        case BoardLevelPlay::Spring: {
            // Only the references of the previous board are dropped here; PunchFlowers walks this
            // list and must not reach old flowers.
            MadnessBoardObjects.clear();
            // These are tries, not flowers: a five-column board gets 0 or 1, a larger one 0 to 3.
            const int tries = numberOfColumns == 5 ? 1 : 3;
            for (int i = 0; i < tries; ++i)
                if (engine::GameObject* flower = generateFlottingStar()) MadnessBoardObjects.emplace_back(flower);
            break;
        }
        case BoardLevelPlay::Pirate: {
            hasASpecialObject = false;
            // The old chest is ended before a new one may be placed, because specialObjectSlot can
            // remember only one cell.
            if (Slot* cell = specialObjectSlot.get())
                if (FlottingChest* chest = cell->GetMagicChest()) chest->TerminateFloatingChest(false, false, false);
            specialObjectSlot.reset();
            const int turn = playServices.profile ? playServices.profile->randomTurn() : 0;
            // The 1 in 5 draw comes first and is made even on early turns, where no chest can
            // follow. The first possible chest is on turn 6 and receives 13.
            if (random().range(0, 5) == 0 && turn > 5) generateMagicChest(turn + 7);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- effects

engine::GameObject& Board::spawnEffect(const engine::Prefab& prefab, Slot& slot) {
    engine::GameObject& effect = Spawn(prefab);
    effect.setParent(&slot.gameObject(), false);
    // Pooled effects may carry the position and scale of their last use, so both are set again
    // after parenting. Only z is kept, so the effect's depth is not flattened onto the cell.
    effect.transform().localPosition = {0, 0, effect.transform().localPosition.z};
    effect.transform().localScale = engine::Vec3::one();
    effect.setActive(true);
    return effect;
}

void Board::playFlash(const engine::Prefab& prefab, Slot& slot) {
    engine::GameObject& flash = spawnEffect(prefab, slot);
    if (auto* particles = flash.getComponent<engine::ParticleSystem>()) particles->play();
    // The flash gives itself back after FLASH_SECONDS, so callers neither keep nor record it.
    BoardPool::give(&flash, FLASH_SECONDS);
}

// Unlike playFlash, no return is scheduled: the hint lasts until its holder gives it back. Callers
// keep the result in the cell's coinHintGFX, from where HideAllCoins and DisplayCoinCatch return
// it. The result is null if the prefab has no particle system.
engine::ParticleSystem* Board::DisplayCoinHint(Slot& slot) {
    engine::GameObject& hint = spawnEffect(goldCoinHint, slot);
    auto* particles = hint.getComponent<engine::ParticleSystem>();
    if (particles) particles->play();
    return particles;
}

// Only the show of a miss: the cell's bonuses, its flags and the pending count stay as they are,
// unlike a miss in DisplayCoinCatch.
void Board::ShowFailureIndicator(Slot& slot) {
    if (services.sound) services.sound->playSound(BoardSoundPlayer::GOLDEN_DISAPPEAR);
    playFlash(goldCoinMissed, slot);
    if (playServices.reactions) playServices.reactions->beAngry();
}

void Board::PunchFlowers() {
    for (const auto& ref : MadnessBoardObjects) {
        engine::GameObject* flower = ref.get();
        if (!flower) continue;
        flower->transform().localScale = engine::Vec3::one();
        if (flower->transform().localScale.x > 1.1f) continue;
        // A punch still running is killed so that two tweens do not drive the same scale. The new
        // one joins the board's list, so it stops with the other board tweens.
        engine::tween::killTweensOf(flower->transform());
        AddTweenToList(engine::tween::punchScale(flower->transform(), {0.5f, 0.5f, 0.5f}, 0.1f, 10, 1));
    }
}

void Board::HideAllCoins(bool hide) {
    for (const auto& row : slotBoard) {
        for (const auto& ref : row) {
            Slot* cell = ref.get();
            if (!cell) continue;
            if (!hide) {
                // The test on coinHintGFX makes repeated show calls harmless: a cell that already
                // has its hint gets no second one.
                if (cell->hasAMagicCoin && !cell->coinHintGFX) cell->coinHintGFX = DisplayCoinHint(*cell);
                continue;
            }
            if (engine::ParticleSystem* hint = cell->coinHintGFX.get()) BoardPool::give(&hint->gameObject());
            // Cleared so that a later show finds no hint and spawns a fresh one, instead of
            // keeping hold of an object that went back to the pool.
            cell->coinHintGFX.reset();
            // The flags stay: a hidden ingot or egg is still caught.
            if (ChineseIngot* ingot = cell->hasAChineseIngot ? cell->GetChineseIngot() : nullptr)
                BoardPool::give(&ingot->gameObject());
            if (EasterEgg* egg = cell->hasAnEasterEgg ? cell->GeteasterEgg() : nullptr)
                BoardPool::give(&egg->gameObject());
        }
    }
}

// ---------------------------------------------------------------- catches

void Board::DisplayCoinCatch(Slot& slot, bool isGoodCatch) {
    // The hint goes whether the cell was caught or missed, before anything else happens to the
    // cell.
    if (engine::ParticleSystem* hint = slot.coinHintGFX.get()) BoardPool::give(&hint->gameObject());
    slot.coinHintGFX.reset();
    // Training counts as madness here, since this asks for the mode and not for a run.
    const bool madness = isRandomPro();
    BoardSoundPlayer* sound = services.sound;
    BoardReactions* reactions = playServices.reactions;

    if (!isGoodCatch) {
        if (madness) {
            // Each flag is tested before its getter, so an object the cell no longer claims is
            // left alone.
            if (MagicTimer* bonus = slot.hasAMagicTimer ? slot.GetMagicTimer() : nullptr) bonus->TerminateBonustimer();
            if (MagicPencil* bonus = slot.hasAMagicPencil ? slot.GetMagicPencil() : nullptr)
                bonus->TerminateBonusPencil();
            if (MagicSnowball* bonus = slot.hasAMagicSnowball ? slot.GetMagicSnowball() : nullptr)
                bonus->TerminateBonusSnowball();
            if (MagicPoint* token = slot.hasAMagicPoint ? slot.GetMagicPoint() : nullptr)
                token->TerminateBonusPoint(false);
            // The leading :: is needed: inside Board, the RandomProBonus value MagicFish hides the
            // class of the same name. FlottingStar and MagicStar are qualified for the same
            // reason.
            if (::MagicFish* bonus = slot.hasAMagicFish ? slot.GetMagicFish() : nullptr) bonus->TerminateBonusFish();
            if (FlottingChest* chest = slot.hasAMagicChest ? slot.GetMagicChest() : nullptr)
                chest->TerminateFloatingChest(true, false, false);
            if (::FlottingStar* flower = slot.hasAFlottingStar ? slot.GetFlottingStar() : nullptr)
                flower->TerminateFlottingStar();
            if (::MagicStar* bonus = slot.hasAMagicStar ? slot.GetMagicStar() : nullptr) bonus->TerminateBonusStar();
            slot.hasAMagicTimer = slot.hasAMagicPencil = slot.hasAMagicSnowball = slot.hasAMagicPoint =
                slot.hasAMagicFish = slot.hasAMagicChest = slot.hasAFlottingStar = slot.hasAMagicStar = false;
        } else {
            // A chain is enough because generateMagicCoin puts either an ingot, an egg or a plain
            // coin on a cell, never two of them.
            if (ChineseIngot* ingot = slot.hasAChineseIngot ? slot.GetChineseIngot() : nullptr)
                ingot->TerminateChineseIngot();
            else if (EasterEgg* egg = slot.hasAnEasterEgg ? slot.GeteasterEgg() : nullptr)
                egg->TerminateEasterEgg();
            slot.hasAChineseIngot = slot.hasAnEasterEgg = false;
            slot.DeleteMagicCoin();
        }
        if (sound) sound->playSound(BoardSoundPlayer::GOLDEN_DISAPPEAR);
        playFlash(goldCoinMissed, slot);
        if (reactions) reactions->beAngry();
    } else if (madness) {
        if (sound) sound->playSound(BoardSoundPlayer::GOLDEN_DISAPPEAR);
        playFlash(goldCoinOK, slot);
        if (reactions) reactions->BeHappyOnce();
        // Separate tests, not a chain: a cell flagged for several bonuses pays each of them.
        if (slot.hasAMagicTimer) ActivateRandomBonus(slot, Timer);
        if (slot.hasAMagicPencil) ActivateRandomBonus(slot, Pencil);
        if (slot.hasAMagicSnowball) ActivateRandomBonus(slot, Snowball);
        if (slot.hasAMagicPoint) ActivateRandomBonus(slot, Point);
        if (slot.hasAMagicFish) ActivateRandomBonus(slot, MagicFish);
        if (slot.hasAFlottingStar) ActivateRandomBonus(slot, FlottingStar);
        if (slot.hasAMagicStar) ActivateRandomBonus(slot, MagicStar);
        if (slot.hasAMagicChest) ActivateFloatingChest(slot);
    } else {
        playFlash(goldCoinOK, slot);
        // The base is 2 to 4 coins, so an ingot pays 14 to 16 and an egg 22 to 24. The flags must
        // be read here, before they are cleared below.
        const int coins = random().range(2, 5) + (slot.hasAChineseIngot ? 12 : 0) + (slot.hasAnEasterEgg ? 20 : 0);
        paySpawnedCoins(coins, slot);
        if (ChineseIngot* ingot = slot.hasAChineseIngot ? slot.GetChineseIngot() : nullptr)
            ingot->TerminateChineseIngot();
        if (EasterEgg* egg = slot.hasAnEasterEgg ? slot.GeteasterEgg() : nullptr) egg->TerminateEasterEgg();
        slot.hasAChineseIngot = slot.hasAnEasterEgg = false;
    }

    // One place is freed per painted cell, caught or missed. The floor at 0 matters because
    // generateFlottingStar and generateMagicChest do not raise the counter, yet their objects end
    // here too.
    if (madness && coinGeneratedCounter > 0) --coinGeneratedCounter;
}

void Board::ActivateRandomBonus(Slot& slot, RandomProBonus bonus) {
    BoardLevelPlay* level = playServices.level;
    auto points = [&](int n) {
        if (level) level->addBonusPoints(n);
    };
    auto showStock = [&] {
        if (BtMagic* button = magicButton()) button->changeActiveColor();
    };
    switch (bonus) {
        case Timer:
            // The amount lives on the object, so it is read before the object is terminated, and a
            // missing object pays nothing. Point tokens and flowers work the same way, whereas
            // tools raise their stock even when the object is gone. BonusTime counts twice, as
            // seconds and as points.
            if (MagicTimer* timer = slot.GetMagicTimer()) {
                if (level) level->AddMadnessBonusTime(static_cast<float>(timer->BonusTime));
                points(timer->BonusTime);
                timer->TerminateBonustimer();
            }
            slot.DeleteBonusTimer();
            break;
        case Pencil:
            // The stock is raised before showStock, so the button refreshes from the new count.
            ++RandomPencilCount;
            showStock();
            points(BONUS_POINTS);
            if (MagicPencil* pencil = slot.GetMagicPencil()) pencil->TerminateBonusPencil();
            slot.DeleteBonusPencil();
            break;
        case Point:
            if (MagicPoint* token = slot.GetMagicPoint()) {
                points(token->PointValue);
                token->TerminateBonusPoint(true);
            }
            slot.DeleteBonusPoint();
            break;
        case Snowball:
            // A snowball is the one pickup worth two uses; the other tools add one.
            MagicSnowballCount += 2;
            showStock();
            points(BONUS_POINTS);
            if (MagicSnowball* snowball = slot.GetMagicSnowball()) snowball->TerminateBonusSnowball();
            slot.DeleteBonusSnowball();
            break;
        case MagicFish:
            ++MagicFishCount;
            showStock();
            points(BONUS_POINTS);
            if (::MagicFish* fish = slot.GetMagicFish()) fish->TerminateBonusFish();
            slot.DeleteBonusFish();
            break;
        case FlottingStar:
            if (::FlottingStar* flower = slot.GetFlottingStar()) {
                // The extra time is a fixed 10 seconds; only the points depend on the flower.
                if (level) level->AddMadnessBonusTime(10);
                points(flower->ScoreValue());
                flower->TerminateFlottingStar();
            }
            slot.DeleteFlottingStar();
            break;
        case MagicStar:
            ++MagicStarCount;
            showStock();
            points(BONUS_POINTS);
            if (::MagicStar* star = slot.GetMagicStar()) star->TerminateBonusStar();
            slot.DeleteBonusStar();
            break;
    }
}

void Board::ActivateFloatingChest(Slot& slot) {
    if (playServices.level) playServices.level->addBonusPoints(BONUS_POINTS);
    // A catch differs from a miss in the second argument, true here and false in DisplayCoinCatch.
    // The points above are paid even if the chest object is gone.
    if (FlottingChest* chest = slot.GetMagicChest()) chest->TerminateFloatingChest(true, true, false);
    slot.DeleteFloatingChest();
}

// Credits the coins first, then plays the shower and sounds, so the payment does not wait on any
// effect.
void Board::paySpawnedCoins(int quantity, Slot& slot) {
    if (playServices.profile) playServices.profile->AddCoins(quantity, true);

    const int event = playServices.profile ? playServices.profile->seasonalEventNumber() : 0;
    const engine::Prefab& showerTemplate =
        event == PIRATE_EVENT ? coinGFX_pirate : event == INGOT_EVENT ? coinGFX_chinese : coinGFX;
    engine::GameObject& shower = spawnEffect(showerTemplate, slot);
    // Stays 0 when the prefab has no particle system, and the shower is then given back without a
    // delay.
    float showerSeconds = 0;
    if (auto* particles = shower.getComponent<engine::ParticleSystem>()) {
        // Set on every payment because the shower is pooled and would otherwise keep the limit of
        // its last use.
        particles->maxParticles = quantity;
        particles->play();
        showerSeconds = particles->duration;
    }
    BoardPool::give(&shower, showerSeconds);
    if (BoardSoundPlayer* sound = services.sound) {
        // One sound per coin, 0.2 seconds apart: 4 coins sound at 0, 0.2, 0.4 and 0.6 seconds. The
        // first plays at once, without a routine.
        for (int i = 0; i < quantity; ++i) {
            if (i == 0)
                sound->playSound(BoardSoundPlayer::COIN_DROP);
            else
                startRoutine(DelayRoutines::DelaySeconds(
                    [this] {
                        // The service is looked up again when the delay ends, not captured, so a
                        // player removed meanwhile is not called.
                        if (services.sound) services.sound->playSound(BoardSoundPlayer::COIN_DROP);
                    },
                    static_cast<float>(i) * 0.2f));
        }
    }

    if (playServices.reactions) playServices.reactions->BeHappyOnce();
    setCoinsCatchedInOneGame(CoinsCatchedInOneGame() + quantity);
    if (playServices.profile) playServices.profile->addGoldenTileHit();
    slot.DeleteMagicCoin();
}

// The same payment as a caught coin, plus the flash that DisplayCoinCatch plays for itself;
// paySpawnedCoins leaves it out so that a catch does not flash twice.
void Board::SpawnCoins(int quantity, Slot& slot) {
    paySpawnedCoins(quantity, slot);
    playFlash(goldCoinOK, slot);
}
