// The madness run controller's generations: the palette of a turn, the
// generator on a worker task, and the level built from its result.
#include <array>
#include <exception>

#include "board/Board.h"
#include "board/Game.h"
#include "board/ListExtension.h"
#include "data/DataContext.h"
#include "data/PaintingStructClass.h"
#include "data/PlayerInfo.h"
#include "madness/RandomManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/ThreadPool.h"
#include "screens/ScreensManager.h"

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// The default generator. It builds its own random source from the seed, so the worker shares none
// with the main thread and the same seed starts the same sequence.
RandomManager::GeneratedLevel generateFromSeed(int rows, int columns, std::uint32_t seed,
                                               const engine::CancellationToken& token) {
    engine::SeededRandom clues(seed);
    return RandomManager::generateMadnesslevelString(rows, columns, clues, token);
}

}  // namespace

// Renumbers a level so that its palette holds just the colours it uses. With four colours, "0220"
// uses 0 and 2: 0 stays 0, 2 becomes 1, and the result is "0110" with two colours.
std::optional<RandomManager::Recoloured> RandomManager::dropUnusedColors(const std::string& digits,
                                                                        const std::vector<engine::Color>& palette) {
    std::array<bool, 10> used{};
    for (char d : digits) {
        const int index = d - '0';
        // One character outside the palette refuses the whole level. The limit of 9 keeps the
        // index inside the ten-entry tables.
        if (index < 0 || index >= static_cast<int>(palette.size()) || index > 9) return std::nullopt;
        used[static_cast<std::size_t>(index)] = true;
    }
    // Kept colours keep their order; a digit becomes its colour's new place.
    std::array<char, 10> renamed{};
    Recoloured out;
    for (std::size_t k = 0; k < palette.size() && k < used.size(); ++k) {
        if (!used[k]) continue;
        // The size before the push is the new colour's index, so this line must stay ahead of the
        // push.
        renamed[k] = static_cast<char>('0' + out.palette.size());
        out.palette.push_back(palette[k]);
    }
    // A level needs at least two colours; an empty digit string uses none and is refused here as
    // well.
    if (out.palette.size() <= 1) return std::nullopt;
    out.digits.reserve(digits.size());
    for (char d : digits) out.digits.push_back(renamed[static_cast<std::size_t>(d - '0')]);
    return out;
}

// Takes up to four season colours in shuffled order. Spring keeps the table's order, but the
// shuffle still runs and draws from its random source.
std::vector<engine::Color> RandomManager::turnPalette() {
    std::vector<int> order{0, 1, 2, 3};
    if (paletteShuffle)
        ListExtension::Shuffle(order, *paletteShuffle);
    else
        ListExtension::Shuffle(order);
    std::vector<engine::Color> palette;
    for (std::size_t k = 0; k < randomColors.size() && k < order.size(); ++k)
        palette.push_back(randomColors[static_cast<std::size_t>(isSpringSeason() ? static_cast<int>(k) : order[k])]);
    return palette;
}

void RandomManager::LaunchQuilmarMadness() {
    // The colours may not have been loaded yet, so the season is tried once more before giving up.
    // Giving up goes to the menu, as a new attempt would meet the same table.
    if (randomColors.size() < COLORS) InitiateRandomSeason();
    if (randomColors.size() < COLORS) {
        engine::Log::error("the season table gives no madness colours: no level can be made");
        goBack(false);
        return;
    }
    std::vector<engine::Color> palette = turnPalette();
    // Kept on the board because the level is coloured later, when the result arrives, and has to
    // use this turn's palette.
    if (Game* g = level(); g && g->board) g->board->randomColors = std::move(palette);
    if (ScreensManager* s = ScreensManager::instance) s->currentPaintingSO = nullptr;
    launchLevelGeneratorCalculation();
}

// Cancelling asks the worker to stop, but it may still finish; the changed number is what makes
// awaitGeneration() ignore it. Calling this with nothing running is harmless.
void RandomManager::stopGenerating() {
    ++generationId_;  // whatever is still running no longer counts
    if (tokenSource) tokenSource->cancel();
    tokenSource.reset();
    generating_ = false;
}

void RandomManager::launchLevelGeneratorCalculation() {
    stopGenerating();
    tokenSource = std::make_shared<engine::CancellationSource>();
    // Running out of time does not change generationId_, so the outcome still counts and is
    // handled in awaitGeneration(), unlike that of a generation stopped by stopGenerating().
    tokenSource->cancelAfter(generationTimeout);
    // Read after stopGenerating() has raised the number, so it belongs to this generation alone.
    const std::uint64_t id = generationId_;
    generating_ = true;
    // Everything the worker needs travels with it: it reads nothing of ours.
    const int rows = MADNESS_SQUARE_SIZE_x;
    const int columns = MADNESS_SQUARE_SIZE_y;
    if (!rnd) rnd = std::make_unique<engine::SeededRandom>(engine::SeededRandom::fromClock());
    // Drawn here rather than in the task, so rnd is used by one thread only. Each attempt gets the
    // next seed of the sequence.
    const std::uint32_t seed = rnd->nextUInt();
    Generator work = generator ? generator : Generator(generateFromSeed);
    const engine::CancellationToken token = tokenSource->token();
    engine::ThreadPool& workers = pool ? *pool : engine::ThreadPool::shared();
    engine::Task<GeneratedLevel> task = engine::Task<GeneratedLevel>::run(
        workers, [work, rows, columns, seed, token] { return work(rows, columns, seed, token); }, token);
    startRoutine(awaitGeneration(std::move(task), id));
}

engine::Routine RandomManager::awaitGeneration(engine::Task<GeneratedLevel> task, std::uint64_t id) {
    co_await task.whenDone();
    if (id != generationId_) co_return;  // left behind: gone back, or a newer generation started
    generating_ = false;
    GeneratedLevel result;
    // The error is logged and an empty result passed on, so a failing generator goes through the
    // same handling as any other outcome.
    if (task.isFaulted()) {
        engine::Log::error("exception : " + task.errorMessage());
    } else {
        result = task.get();
    }
    try {
        OperateAfterGeneratedlevelString(result);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("exception : ") + e.what());
        // If building the level throws, the handling runs again with an empty result instead of
        // leaving the player on the waiting screen.
        OperateAfterGeneratedlevelString({});
    }
}

void RandomManager::OperateAfterGeneratedlevelString(const GeneratedLevel& result) {
    // goBack() clears this flag, so a result that comes in after the player has left is dropped.
    if (!needToGeneratelevel) return;
    if (result.refused) {
        // No level of this size exists: another attempt would fail the same way.
        engine::Log::error("no madness level of " + std::to_string(MADNESS_SQUARE_SIZE_x) + " rows by " +
                           std::to_string(MADNESS_SQUARE_SIZE_y) + " columns exists: back to the menu");
        goBack(false);
        return;
    }
    if (!result.succeeded()) {
        // A new attempt, as its own task: a generator that fails at once
        // still gives the main thread a frame between two attempts.
        LaunchQuilmarMadness();
        return;
    }
    setShown(gobackButton, true);
    // The cast comes first so that the product is computed as size_t.
    const std::size_t cells = static_cast<std::size_t>(MADNESS_SQUARE_SIZE_x) * MADNESS_SQUARE_SIZE_y;
    // A string of the wrong length becomes all zeros, which is a single colour. For 10 by 10, 99
    // digits turn into 100 zeros, dropUnusedColors() refuses them and a new attempt starts.
    const std::string digits = result.levelString.size() == cells ? result.levelString : std::string(cells, '0');
    Game* g = level();
    const std::vector<engine::Color> palette = g && g->board ? g->board->randomColors : turnPalette();
    std::optional<Recoloured> recoloured = dropUnusedColors(digits, palette);
    if (!recoloured) {
        LaunchQuilmarMadness();
        return;
    }
    levelCode = result.levelCode;
    launchGenerated(recoloured->digits, std::move(recoloured->palette), IsTraining);
}

// Shared end of generated and typed levels. The digits must already be numbered against the given
// palette, as dropUnusedColors() returns them.
void RandomManager::launchGenerated(const std::string& digits, std::vector<engine::Color> palette, bool training) {
    stopGenerating();
    Game* g = level();
    // Copied here because the palette is moved into levelStruct below. The board needs the reduced
    // palette, since the new digits no longer fit the one set at launch.
    if (g && g->board) g->board->randomColors = palette;
    levelStruct = LevelStructClass();
    levelStruct.id = GENERATED_LEVEL_ID;
    levelStruct.colors = std::move(palette);
    levelStruct.backgroundColor = engine::Color::white();
    // The number of rows is not set here; it follows from the slots: 50 slots in 10 columns are 5
    // rows.
    levelStruct.numberOfColumns = static_cast<std::int16_t>(MADNESS_SQUARE_SIZE_y);
    levelStruct.slots = digits;

    PlayerInfo* p = DataContext::current().profile;
    if (p) {
        p->isRandomPro = true;
        p->isRandomProTraining = training;
    }
    // The start of a run is recognised by its points, not its turn: while randomPoints is 0, the
    // turn goes back to 0 and the starting tools and time are given. Training skips this.
    if (!training && p && p->randomPoints == 0) {
        p->randomTurn = 0;
        if (!currentSeasonRecord) InitiateRandomSeason();
        const FirstTurn first = firstTurn(currentSeasonRecord ? &*currentSeasonRecord : nullptr);
        if (g && g->board) {
            // firstTurn() returns either snowballs or pencils, so two cases are enough.
            if (first.tool == snowballs)
                g->board->MagicSnowballCount = first.count;
            else
                g->board->RandomPencilCount = first.count;
        }
        if (g) g->setTimeFromStart(static_cast<float>(first.seconds));
    }
    setShown(generatingText, false);
    // Comes last, once the level, the profile's flags and the starting stock are set. The painting
    // is an empty one, as a generated level belongs to no gallery.
    if (ScreensManager* s = ScreensManager::instance) s->startLevelLaunch(PaintingStructClass(), levelStruct, true, false);
}
