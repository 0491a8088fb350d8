// The magic tools: each paints cells with their solution colours from the
// tapped cell, in its own order and rhythm, and checks them.
#include <cstdlib>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/FallingStar.h"
#include "board/ListExtension.h"
#include "board/RollingSnowball.h"
#include "board/SwimmingFish.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "screens/DelayRoutines.h"

namespace {

constexpr int FISH_TRAIL = 150;

engine::Image* imageOf(engine::Component& component) { return component.gameObject().getComponent<engine::Image>(); }

}  // namespace

// Reads the same counter that useMagicTool spends from, so the two choices must change together.
// With no level wired the bonus counts as madPencil, which has no case of its own and falls to the
// default, RandomPencilCount.
int Board::seasonToolStock() const {
    switch (playServices.level ? playServices.level->seasonBonusName() : BoardLevelPlay::madPencil) {
        case BoardLevelPlay::snowballs: return MagicSnowballCount;
        case BoardLevelPlay::fish: return MagicFishCount;
        case BoardLevelPlay::fallingstar: return MagicStarCount;
        default: return RandomPencilCount;
    }
}

// The stop test of the tools' delayed steps. A routine keeps the boardBuild it started with and
// passes it here after its waits; once the board's number has moved on, the old routine ends
// instead of painting cells of a different board. An empty board and a finished game also count as
// over.
bool Board::toolsAreOver(int build) const {
    if (numberOfLines <= 0 || build != boardBuild) return true;
    if (playServices.level && playServices.level->isGameOver()) return true;
    // A solved board is won unless it was solved as a hypothesis.
    if (services.game && services.game->isInHypotheseMode()) return false;
    return isRandomPro() ? IsMadnessWin() : checkWin();
}

// Returns false before anything is spent and true once one use has been taken. Outside random pro
// the use comes from the profile's paint brushes and the tool is the pencil; in random pro it
// comes from the counter of the season's tool.
bool Board::useMagicTool(Slot& cell, bool hypothesis) {
    // Passing the current boardBuild makes the build comparison pass, which leaves the other stop
    // tests. The getSlot comparison refuses a cell that is not the one the board now holds at its
    // own line and column.
    if (toolsAreOver(boardBuild) || getSlot(cell.line, cell.column) != &cell) return false;
    if (!isRandomPro()) {
        BoardProfile* profile = playServices.profile;
        if (!profile || profile->getMagicPaintBrushNumber() <= 0) return false;
        profile->useOneMagicPaintBrushNumber();
        useMagicPencil(cell, hypothesis);
        return true;
    }
    const BoardLevelPlay::bonusName tool =
        playServices.level ? playServices.level->seasonBonusName() : BoardLevelPlay::madPencil;
    // A reference, so that the decrement below reaches the board's own counter and not a copy.
    int& stock = tool == BoardLevelPlay::snowballs     ? MagicSnowballCount
                 : tool == BoardLevelPlay::fish        ? MagicFishCount
                 : tool == BoardLevelPlay::fallingstar ? MagicStarCount
                                                       : RandomPencilCount;
    if (stock <= 0) return false;
    --stock;
    switch (tool) {
        case BoardLevelPlay::snowballs: useMagicSnowball(cell, hypothesis); break;
        case BoardLevelPlay::fish: useMagicFish(cell, hypothesis); break;
        case BoardLevelPlay::fallingstar: useMagicStar(cell, hypothesis); break;
        default: useMagicPencil(cell, hypothesis);
    }
    return true;
}

// A cell whose correctColorIndex is negative or past the palette is left as it is, without a
// check. Otherwise the colour goes in first and the check follows, so that the check sees the new
// state.
void Board::paintWithTool(Slot& slot, bool hypothesis) {
    const int index = slot.correctColorIndex;
    if (index < 0 || index >= static_cast<int>(palette().size())) return;
    slot.toggle(palette()[index], index, hypothesis, false);
    checkThisSlot(slot);
}

// Earlier tweens are killed first, or two of them would drive the same scale. The cell drops to
// zero size at once, even with a delay: at 0.1 it stays invisible for a tenth of a second, then
// grows back in 0.3.
void Board::popSlot(Slot& slot, float delay) {
    slot.transformTween.kill();
    engine::tween::killTweensOf(slot.transform());
    slot.transform().localScale = engine::Vec3::zero();
    engine::Tween pop =
        engine::tween::scaleTo(slot.transform(), engine::Vec3::one(), 0.3f).setEase(engine::Ease::OutExpo);
    if (delay > 0) pop.setDelay(delay);
    slot.transformTween = pop;
    AddTweenToList(pop);
}

void Board::PaintAfterDelay(Slot& slot, bool hypothesis) {
    if (toolsAreOver(boardBuild)) return;
    paintWithTool(slot, hypothesis);
}

// ---------------------------------------------------------------- magic pencil

void Board::useMagicPencil(Slot& cell, bool hypothesis) {
    std::map<int, std::vector<engine::Ref<Slot>>> rings;
    for (int line = 0; line < numberOfLines; ++line)
        if (Slot* slot = getSlot(line, cell.column)) rings[std::abs(line - cell.line)].emplace_back(slot);
    for (int column = 0; column < numberOfColumns; ++column) {
        // The tapped cell already went into ring 0 with its column; without this skip it could be
        // listed twice.
        if (column == cell.column) continue;
        if (Slot* slot = getSlot(cell.line, column); slot && !slot->isFull())
            rings[std::abs(column - cell.column)].emplace_back(slot);
    }
    startRoutine(DoMagicPencilEffect(std::move(rings), hypothesis));
}

// Each tick of 0.05 seconds looks up one distance, and the loop ends when all rings have been
// found, not at a fixed distance. A distance without cells still costs its tick: rings 0, 1 and 3
// are painted at about 0.05, 0.10 and 0.20 seconds.
engine::Routine Board::DoMagicPencilEffect(std::map<int, std::vector<engine::Ref<Slot>>> map, bool hypothesis) {
    const int build = boardBuild;
    int index = 0;
    std::size_t done = 0;
    while (done < map.size()) {
        co_await engine::waitSeconds(0.05);
        if (auto it = map.find(index); it != map.end()) {
            for (const engine::Ref<Slot>& ref : it->second) {
                // Tested before each cell and not once per ring, because the cell just painted may
                // have completed the board.
                if (toolsAreOver(build)) co_return;
                if (Slot* slot = ref.get()) {
                    paintWithTool(*slot, hypothesis);
                    popSlot(*slot, 0);
                }
            }
            ++done;
        }
        ++index;
    }
}

// ---------------------------------------------------------------- falling star

void Board::useMagicStar(Slot& cell, bool hypothesis) {
    Slot* top = getSlot(0, cell.column);
    Slot* bottom = getSlot(numberOfLines - 1, cell.column);
    if (!top || !bottom) return;
    engine::GameObject& object = Spawn(fallingStarTemplate);
    object.setParent(&gameObject(), false);
    object.transform().localScale = engine::Vec3::one();
    object.setActive(true);
    if (FallingStar* star = object.getComponent<FallingStar>()) {
        star->board = this;
        star->Init(top->transform().position(), bottom->transform().position());
    }

    // Lines painted per second, to go with the star's fall. The last of 5 lines is painted after 4
    // / 6.5, about 0.62 seconds; of 10 lines after 9 / 8.5, about 1.06, on a board of at most 5
    // columns, and after 0.9 on a wider one.
    const float rate = numberOfLines <= 5 ? 6.5f : numberOfColumns <= 5 ? 8.5f : 10.0f;
    const int build = boardBuild;
    for (int line = 0; line < numberOfLines; ++line) {
        // Every line gets its own delayed routine, so each holds a Ref and the build number by
        // value and tests both when its turn comes. One that wakes after the board has changed
        // does nothing.
        engine::Ref<Slot> slot = getSlot(line, cell.column);
        startRoutine(DelayRoutines::DelaySeconds(
            [this, slot, hypothesis, build] {
                if (Slot* target = slot.get(); target && !toolsAreOver(build)) paintWithTool(*target, hypothesis);
            },
            static_cast<float>(line) / rate));
    }
}

// ---------------------------------------------------------------- neighbours

void Board::checkOneSLot(int line, int column, std::vector<Slot*>& list) const {
    // Callers pass coordinates one step past the edge, such as column -1, and count on getSlot
    // answering null for them.
    if (Slot* slot = getSlot(line, column); slot && !slot->isFull()) list.push_back(slot);
}

// Looks at the four side neighbours, not the diagonals, and picks one of those not yet full at
// random. Null means the cell is hemmed in, which ends the trail of the fish or the snowball.
Slot* Board::giveNextAvailableSlot(const Slot& slot) {
    std::vector<Slot*> candidates;
    checkOneSLot(slot.line, slot.column - 1, candidates);
    checkOneSLot(slot.line, slot.column + 1, candidates);
    checkOneSLot(slot.line - 1, slot.column, candidates);
    checkOneSLot(slot.line + 1, slot.column, candidates);
    if (candidates.empty()) return nullptr;
    ListExtension::Shuffle(candidates, random());
    return candidates.front();
}

// ---------------------------------------------------------------- fish

void Board::useMagicFish(Slot& cell, bool hypothesis) {
    engine::GameObject& object = Spawn(SwimmingFishTemplate);
    // Kept inactive until the routine has the cell to place it on, so it does not show at a
    // leftover position.
    object.setActive(false);
    object.setParent(&gameObject(), false);
    // Shrinks the fish as the cells shrink: 5 columns give 1, 10 give 0.5, so there it starts at a
    // scale of 0.15 and grows to 0.5. The fallback to 5 avoids a division by zero.
    const float size = 5.0f / static_cast<float>(numberOfColumns > 0 ? numberOfColumns : 5);
    object.transform().localScale = {0.3f * size, 0.3f * size, 0.3f};
    startRoutine(DoTheSwimming(FISH_TRAIL, &cell, hypothesis, object.getComponent<SwimmingFish>()));
}

// Paints the current cell, rests, then moves to a free neighbour, for at most trailLength cells.
// It ends earlier when no neighbour is free or toolsAreOver says so. Every pointer is fetched
// again from its Ref after a wait, since the object may be gone by then.
engine::Routine Board::DoTheSwimming(int trailLength, engine::Ref<Slot> slot, bool hypothesis,
                                     engine::Ref<SwimmingFish> fish) {
    // The fish paints in replay form: no undo record, no hypothesis mark.
    (void)hypothesis;
    SwimmingFish* swimmer = fish.get();
    if (!swimmer || !slot) co_return;
    const float size = 5.0f / static_cast<float>(numberOfColumns > 0 ? numberOfColumns : 5);
    swimmer->gameObject().setActive(true);
    engine::tween::killTweensOf(swimmer->transform());
    AddTweenToList(engine::tween::scaleTo(swimmer->transform(), {size, size, 1}, 2));
    // The routine ends by switching this image off, so an object used a second time would stay
    // invisible without this.
    if (engine::Image* image = imageOf(*swimmer)) image->setEnabled(true);
    swimmer->transform().setPosition(slot->transform().position());
    swimmer->TargetPosition = slot->transform().position();

    // A rest of 1 second plus six times the random value: a value of 0.5 gives 4 seconds.
    auto wait = [this] { return 1.0 + static_cast<double>(random().value()) * 6.0; };
    const int build = boardBuild;
    int left = trailLength;
    engine::Ref<Slot> current = slot;
    while (left > 0 && current && !toolsAreOver(build)) {
        // During a pause the fish rests again and retests, without painting or using up its trail.
        if (playServices.level && playServices.level->isPaused()) {
            co_await engine::waitSeconds(wait());
            continue;
        }
        Slot* cell = current.get();
        if (SwimmingFish* f = fish.get()) f->TargetPosition = cell->transform().position();
        // Read before the toggle, which fills the cell. Only a cell that was empty pops; a full
        // starting cell is recoloured in place.
        const bool wasEmpty = !cell->isFull();
        const int index = cell->correctColorIndex;
        if (index >= 0 && index < static_cast<int>(palette().size())) {
            cell->toggle(palette()[index], index, false, true, false);
            checkThisSlot(*cell);
        }
        if (wasEmpty) popSlot(*cell, 0.1f);
        co_await engine::waitSeconds(wait());
        if (!current || toolsAreOver(build)) break;
        // Chosen after the rest, so cells filled in the meantime by the player or another tool are
        // passed over.
        Slot* next = giveNextAvailableSlot(*current);
        if (!next) break;
        --left;
        current = next;
    }

    co_await engine::waitSeconds(0.1);
    // A fish that went back to the pool with its board has nothing left to do.
    if (SwimmingFish* f = fish.get(); f && f->gameObject().activeInHierarchy()) f->DoGoAway();
    co_await engine::waitSeconds(0.01);
    if (SwimmingFish* f = fish.get())
        if (engine::Image* image = imageOf(*f)) image->setEnabled(false);
}

// ---------------------------------------------------------------- snowball

void Board::useMagicSnowball(Slot& cell, bool hypothesis) {
    const int trail = random().range(5, 11);
    engine::GameObject& object = Spawn(RollingSnowballTemplate);
    object.setActive(false);
    object.setParent(&gameObject(), false);
    object.transform().localScale = {0.3f, 0.3f, 0.3f};
    startRoutine(DoTheSnowTrail(trail, &cell, hypothesis, object.getComponent<RollingSnowball>()));
}

// Works like the fish's routine, but paints through paintWithTool, which keeps the hypothesis
// flag, and picks the next cell before the wait. A trail of 6 with free neighbours throughout
// rolls for 6 x 0.2 seconds and bursts 0.1 later, at about 1.3.
engine::Routine Board::DoTheSnowTrail(int trailLength, engine::Ref<Slot> slot, bool hypothesis,
                                      engine::Ref<RollingSnowball> snowball) {
    RollingSnowball* ball = snowball.get();
    if (!ball || !slot) co_return;
    ball->transform().setPosition(slot->transform().position());
    ball->TargetPosition = slot->transform().position();
    ball->gameObject().setActive(true);
    engine::tween::killTweensOf(ball->transform());
    AddTweenToList(engine::tween::scaleTo(ball->transform(), 1.0f, 2));
    if (engine::Image* image = imageOf(*ball)) image->setEnabled(true);

    const int build = boardBuild;
    int left = trailLength;
    engine::Ref<Slot> current = slot;
    while (left > 0 && current && !toolsAreOver(build)) {
        Slot* cell = current.get();
        if (RollingSnowball* b = snowball.get()) b->TargetPosition = cell->transform().position();
        // The next cell was picked 0.2 seconds ago and may have been filled since; it is then
        // repainted without the pop.
        const bool wasEmpty = !cell->isFull();
        paintWithTool(*cell, hypothesis);
        if (wasEmpty) popSlot(*cell, 0.1f);
        Slot* next = giveNextAvailableSlot(*cell);
        if (!next) break;
        --left;
        current = next;
        co_await engine::waitSeconds(0.2);
    }

    co_await engine::waitSeconds(0.1);
    if (RollingSnowball* b = snowball.get(); b && b->gameObject().activeInHierarchy()) b->DoExplode();
    co_await engine::waitSeconds(0.01);
    if (RollingSnowball* b = snowball.get())
        if (engine::Image* image = imageOf(*b)) image->setEnabled(false);
}
