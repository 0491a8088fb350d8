/*
 * Builds a puzzle board from a level and judges it as cells are painted. loadBoard clears the old
 * board, loadFromSO validates the level and makes the clues, initBoard spawns cells and error
 * markers, and a matching save is then painted on top. checkThisSlot recounts one line and one
 * column, ticks or marks their clues and starts the victory routine on a win. The sizes, clue
 * lists and slotBoard must agree with each other, and a size of zero means there is no playable
 * board.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/ErrorSprite.h"
#include "board/LineClue.h"
#include "data/DataContext.h"
#include "data/LevelsSO.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

// Both limits must change together, or a level could pass one check and fail the other.
static_assert(LevelsSO::MAX_SIDE == Board::MAX_SIDE, "the level reader refuses what the board cannot play");

namespace {

// Stands for an unpainted cell in saved digits. A live Slot uses -1 for the same state, so loading
// and saving convert between the two.
constexpr int EMPTY_DIGIT = Constants_quilmar::COLOR_EMPTY_INTEGER_FOR_SAVE;

// Clue spacing before the layout takes the clues into its boxes.
constexpr float NUMBER_SPACING = 0.39f;
constexpr float NUMBER_MARGIN = 0.225f;

}  // namespace

engine::Prefab Board::makeErrorSpriteTemplate(const BoardPictures& pictures) {
    // The pictures are captured by copy because the builder can run long after this call has
    // returned.
    return {"ErrorSprite", [pictures](engine::GameObject& object) {
                // The highlight frames the whole line or column, its marker at the outer end.
                engine::GameObject& highlight = object.scene().createObject("highlight", &object);
                highlight.transform().anchorMin = {0, 0};
                highlight.transform().anchorMax = {1, 1};
                highlight.transform().sizeDelta = {0, 0};
                engine::Image& frame = highlight.addComponent<engine::Image>();
                frame.raycastTarget = false;
                frame.sprite = pictures.errorHighlight;
                frame.type = engine::Image::Type::Sliced;
                engine::GameObject& marker = object.scene().createObject("marker", &highlight);
                marker.transform().anchorMin = marker.transform().anchorMax = {0, 1};
                marker.transform().pivot = {0, 1};
                marker.transform().sizeDelta = {40, 40};
                marker.transform().setAnchoredPosition({0, 0});
                engine::Image& sign = marker.addComponent<engine::Image>();
                sign.raycastTarget = false;
                sign.preserveAspect = true;
                sign.sprite = pictures.errorMarker;
                // Starts hidden. placeErrorMarkers and hideAllErrors reach the highlight as the
                // first child, so no other child may be created before it.
                highlight.setActive(false);
                object.addComponent<ErrorSprite>();
                // It spans its clue holder instead of taking a place among the clues.
                object.addComponent<engine::LayoutElement>().ignoreLayout = true;
                object.transform().anchorMin = {0, 0};
                object.transform().anchorMax = {1, 1};
                object.transform().sizeDelta = {0, 0};
            }};
}

// Has to run before a level is loaded, because makeNumbers, initBoard and placeErrorMarkers spawn
// from the templates set here.
void Board::usePictures(const BoardPictures& pictures) {
    slotTemplate = Slot::makeTemplate(pictures);
    numbersTemplate = Number::makeTemplate(pictures);
    errorSpriteTemplate = makeErrorSpriteTemplate(pictures);
    colorBlindSprites.assign(pictures.colorBlind.begin(), pictures.colorBlind.end());
    MadnessFlowerSprites.assign(pictures.flowers.begin(), pictures.flowers.end());
    chineseIngotTemplate = BoardTemplates::chineseIngot(pictures);
    easterEggTemplate = BoardTemplates::easterEgg(pictures);
    magicTimerTemplate = BoardTemplates::magicTimer(pictures);
    magicPencilTemplate = BoardTemplates::magicPencil(pictures);
    magicSnowballTemplate = BoardTemplates::magicSnowball(pictures);
    magicFishTemplate = BoardTemplates::magicFish(pictures);
    magicPointTemplate = BoardTemplates::magicPoint(pictures);
    magicStarTemplate = BoardTemplates::magicStar(pictures);
    floatingChestTemplate = BoardTemplates::floatingChest(pictures);
    flottingStarTemplate = BoardTemplates::flottingStar(pictures);
    RollingSnowballTemplate = BoardTemplates::rollingSnowball(pictures);
    SwimmingFishTemplate = BoardTemplates::swimmingFish(pictures);
    fallingStarTemplate = BoardTemplates::fallingStar(pictures);
}

void Board::awake() {
    if (services.display) services.display->setBoardUIShown(false);
    if (engine::GameObject* win = winObject.get()) win->setActive(false);
    maxBackgroundColor = static_cast<int>(backgroundColors.size());
}

void Board::setCoinsCatchedInOneGame(int coins) {
    coinsCatchedInOneGame = coins;
    if (services.display) services.display->setCoinsPillText(std::to_string(coins));
}

bool Board::isRandomPro() const { return services.game && services.game->isRandomPro(); }

// Guards against an index that no longer fits the list. With 4 colours, 3 stays 3, while 4 and -1
// become 0, the entry loadFromSO sets to the level's own colour.
int Board::backgroundIndexOrZero(int index) const {
    return index >= 0 && index < static_cast<int>(backgroundColors.size()) ? index : 0;
}

// ---------------------------------------------------------------- building

void Board::loadBoard(const LevelStructClass& level) {
    coinGeneratedCounter = 0;
    if (BoardScreens* screens = services.screens) {
        screens->ActivateRandomProMode(isRandomPro());
        screens->UpdateRandomProScore();
    }

    // Must come before loadFromSO, which appends to the clue lists: clues left from the last board
    // would shift every line and column index.
    clearBoard();
    canGenerateCoins = true;
    if (services.game) services.game->resetOldMousePosition();

    loadFromSO(level);
    // loadFromSO reports a refused level by leaving both sizes at zero. Going on would make
    // initBoard divide by a column count that may be zero.
    if (numberOfLines == 0 || numberOfColumns == 0) {
        backToMenuAndClearContinueSave();
        return;
    }
    initBoard(level);

    // The queue and its index are static and so outlive a board. They are reset here so that
    // actions recorded on the previous cells are not carried into this level.
    Slot::slotQueue.clear();
    Slot::indexOfLastActionQueueElementBeforeHypothese = 0;
    if (services.display) services.display->switchPencilOn(0);

    if (BoardCatAvatar* cat = services.cat) {
        const bool unlockingGalleries =
            services.playerData && services.playerData->tutoState() == Constants_quilmar::UNLOCK_GALLERIE;
        if (unlockingGalleries) {
            cat->MoveToLeftBottomCorner(true);
        } else {
            const engine::Vec3 corner = services.display ? services.display->catBagroundPosition() : engine::Vec3{};
            cat->MoveToLeftTopCornerGame(corner.x, corner.y, corner.z, false);
        }
    }

    // Read after loadFromSO, which ensures that the list has at least one colour. Restoring a save
    // below may replace this choice.
    currentBackgroundColor = backgroundIndexOrZero(services.playerData ? services.playerData->backgroundIndex() : 0);

    if (BoardPlayerData* data = services.playerData; data && data->HasAContinueLevel()) {
        const BoardPlayerData::ContinueLevel saved = data->continueLevel();
        // Saved digits mean something only on the level they were painted on, so the ids must
        // match and the painting database must be current. Otherwise the level starts empty and
        // the record stays untouched.
        if (saved.paintingDatabaseIsCurrent && data->currentLevelId() == saved.continueLevelId) LoadBoardFromSaveData();
    }

    // Applied after the restore, so the camera gets the saved background and not the default one.
    if (services.screens) services.screens->setCameraBackgroundColor(backgroundColors[currentBackgroundColor]);
    finishBuild();
}

// Returns an empty string for a playable level and otherwise the reason, worded to follow "cannot
// be played: " in the log. loadFromSO relies on it before it indexes the cells or the palette.
std::string Board::whyLevelIsRefused(const LevelStructClass& level, std::size_t paletteSize) {
    // The sizes first: the line count divides by the column count.
    if (level.numberOfColumns <= 0) return "it has " + std::to_string(level.numberOfColumns) + " columns";
    if (level.slots.empty()) return "its cell string is empty";
    const int columns = level.numberOfColumns;
    // The division rounds down: 157 characters in 10 columns give 15 lines, and the last 7
    // characters play no part.
    const int lines = static_cast<int>(level.slots.size() / static_cast<std::size_t>(columns));
    auto badSide = [](int side) { return side <= 0 || side > MAX_SIDE || side % BLOCK_SIDE != 0; };
    if (badSide(lines) || badSide(columns))
        return "its size " + std::to_string(lines) + " x " + std::to_string(columns) +
               " is not made of 5 x 5 blocks up to 15 x 15";
    if (paletteSize < 1 || paletteSize > static_cast<std::size_t>(MAX_COLORS))
        return "its palette has " + std::to_string(paletteSize) + " colours";
    // Characters past the last full line are ignored.
    const std::size_t cells = static_cast<std::size_t>(lines) * static_cast<std::size_t>(columns);
    for (std::size_t i = 0; i < cells; ++i) {
        // Digits index the palette later, so they must lie below its size: with 3 colours '0' to
        // '2' pass and '3' is refused.
        const int digit = level.slots[i] - '0';
        if (digit < 0 || digit >= static_cast<int>(paletteSize))
            return "cell " + std::to_string(i) + " holds '" + std::string(1, level.slots[i]) +
                   "', which is no colour of its palette";
    }
    return {};
}

void Board::loadFromSO(const LevelStructClass& level) {
    if (backgroundColors.empty()) backgroundColors.push_back(level.backgroundColor);
    // Entry 0 belongs to the current level and is overwritten at each load, while the other
    // entries stay as they are.
    backgroundColors[0] = level.backgroundColor;
    // Zeroed before the check, so that a refused level leaves the sizes loadBoard tests for.
    numberOfLines = 0;
    numberOfColumns = 0;
    // Random pro mode swaps in its own colours. The check below uses the palette chosen here,
    // since that is the one the cell digits will index.
    boardPalette = isRandomPro() ? randomColors : level.colors;

    if (const std::string why = whyLevelIsRefused(level, boardPalette.size()); !why.empty()) {
        engine::Log::error("level " + std::to_string(level.id) + " cannot be played: " + why);
        boardPalette.clear();
        return;
    }
    numberOfColumns = level.numberOfColumns;
    numberOfLines = static_cast<std::int16_t>(level.slots.size() / static_cast<std::size_t>(numberOfColumns));
    numberOfColorMax = static_cast<int>(boardPalette.size());

    auto solution = [&](int line, int column) { return level.slots[line * numberOfColumns + column] - '0'; };
    std::vector<int> cells;
    for (int line = 0; line < numberOfLines; ++line) {
        cells.clear();
        for (int column = 0; column < numberOfColumns; ++column) cells.push_back(solution(line, column));
        lineArrayListNumbers.push_back(makeNumbers(cells));
    }
    // The same cells are now read downwards, so each column gets its clues from the same solution
    // as the lines.
    for (int column = 0; column < numberOfColumns; ++column) {
        cells.clear();
        for (int line = 0; line < numberOfLines; ++line) cells.push_back(solution(line, column));
        columnArrayListNumbers.push_back(makeNumbers(cells));
    }

    if (services.display) {
        services.display->UpdatePencilButtons(boardPalette);
        services.display->switchPencilOn(0);
    }
}

// Makes one clue for each colour, including colours the line does not use, so position c in the
// list is always colour c. compareList depends on this when it pairs clues with painted counts.
std::vector<engine::Ref<Number>> Board::makeNumbers(const std::vector<int>& cells) {
    const std::vector<std::int16_t> values = LineClue::computeAll(cells, numberOfColorMax);
    std::vector<engine::Ref<Number>> numbers;
    for (int c = 0; c < numberOfColorMax; ++c) {
        engine::GameObject& object = Spawn(numbersTemplate);
        Number* number = object.getComponent<Number>();
        if (!number) {
            engine::Log::error("the clue template '" + numbersTemplate.name + "' has no Number");
            // Adding the missing component keeps the list at one entry per colour, so one bad
            // template does not shift the clues after it.
            number = &object.addComponent<Number>();
        }
        number->board = this;
        number->setCheckDirect(false, false);
        number->setText(values[c]);
        number->setColor(boardPalette[c], c);
        object.setParent(&gameObject());
        numbers.emplace_back(number);
    }
    return numbers;
}

// Expects a level that loadFromSO has accepted, since it divides by the column count and reads a
// character for every cell without checking again.
void Board::initBoard(const LevelStructClass& level) {
    numberOfColumns = level.numberOfColumns;
    numberOfLines = static_cast<std::int16_t>(level.slots.size() / static_cast<std::size_t>(numberOfColumns));
    // The grid gets its full size with empty refs first, so the loop can store each cell by line
    // and column.
    slotBoard.assign(numberOfLines, std::vector<engine::Ref<Slot>>(numberOfColumns));
    errorSpritesColumn.assign(numberOfColumns, {});
    errorSpritesLines.assign(numberOfLines, {});
    hasDoneOneError = false;

    for (int line = 0; line < numberOfLines; ++line) {
        for (int column = 0; column < numberOfColumns; ++column) {
            engine::GameObject& object = Spawn(slotTemplate);
            Slot* slot = object.getComponent<Slot>();
            if (!slot) {
                engine::Log::error("the cell template '" + slotTemplate.name + "' has no Slot");
                slot = &object.addComponent<Slot>();
            }
            slot->board = this;
            // The digit handed over is the cell's colour in the solution, not a colour to paint.
            slot->init(static_cast<std::int16_t>(line), static_cast<std::int16_t>(column),
                       level.slots[line * numberOfColumns + column] - '0');
            slotBoard[line][column] = slot;
        }
    }

    if (!lineArrayListNumbers.empty() && !columnArrayListNumbers.empty()) placeErrorMarkers();

    const auto size = Constants_quilmar::getLevelSize(numberOfLines, numberOfColumns);
    if (BoardDisplay* display = services.display) {
        // Comes last because the display receives the cells, clues and markers together, and they
        // must all exist by then.
        display->DisplayGrid(size, lineArrayListNumbers, columnArrayListNumbers, slotBoard, numberOfColorMax,
                             errorSpritesLines, errorSpritesColumn);
        display->setBoardUIShown(true);
    }
}

// Gives each line and column a marker and lays out its clues around the board. The marker lists
// must already have their final size, which initBoard sees to.
void Board::placeErrorMarkers() {
    const engine::Vec3 origin = transform().position();
    auto takeMarker = [&]() {
        engine::GameObject& marker = Spawn(errorSpriteTemplate);
        if (!marker.children().empty()) marker.children().front()->setActive(false);
        return engine::Ref<engine::GameObject>(&marker);
    };
    auto settle = [](Number& number) {
        number.checkIsAGroup();
        number.transform().localScale = number.initScale;
        // A clue of 0 is ticked at once, so the player does not have to touch the line first.
        if (number.getNumber() == 0) number.setCheck(true);
    };

    for (int i = 0; i < numberOfLines; ++i) {
        errorSpritesLines[i] = takeMarker();
        const auto& numbers = lineArrayListNumbers[i];
        const int n = static_cast<int>(numbers.size());
        for (int k = 0; k < n; ++k) {
            Number* number = numbers[k].get();
            if (!number) continue;
            // The last clue sits nearest the board and earlier ones go further left. With 3 clues,
            // k = 2 lies 0.225 left of the origin and k = 0 lies 2 * 0.39 + 0.225 = 1.005 left of
            // it. Vertically the clue is centred on its line.
            number->transform().setPosition({origin.x - (n - 1 - k) * NUMBER_SPACING - NUMBER_MARGIN,
                                             origin.y - slotWidth * (i + 1) + slotWidth / 2, -1});
            settle(*number);
        }
    }
    for (int j = 0; j < numberOfColumns; ++j) {
        errorSpritesColumn[j] = takeMarker();
        const auto& numbers = columnArrayListNumbers[j];
        const int n = static_cast<int>(numbers.size());
        for (int k = 0; k < n; ++k) {
            Number* number = numbers[k].get();
            if (!number) continue;
            // Columns stack upwards, with the first clue on top. With 3 clues, k = 0 lies 1.85 *
            // 0.39 + 0.225 = 0.9465 above the origin and k = 2 lies 0.1665 above it.
            number->transform().setPosition({origin.x + slotWidth * j + slotWidth / 2,
                                             origin.y + (n - 1.15f - k) * NUMBER_SPACING + NUMBER_MARGIN, -1});
            settle(*number);
        }
    }
}

void Board::clearBoard() {
    // A snapshot belongs to the board it was taken on.
    dropHypotheseSnapshot();
    lineArrayListNumbers.clear();
    columnArrayListNumbers.clear();
    slotBoard.clear();
    errorSpritesLines.clear();
    errorSpritesColumn.clear();
    // Zero sizes mark the board as empty: LoadBoardFromSaveData then returns at once and
    // checkNumbersAndErrors has nothing to walk over.
    numberOfLines = 0;
    numberOfColumns = 0;
    if (services.display) services.display->clearPencils();
    RemoveListOfObjects();
    if (services.display) services.display->setBoardUIShown(false);
}

void Board::backToMenuAndClearContinueSave() {
    // Dropped before the save below, so that the files no longer name a level in progress when the
    // menu is rebuilt from them.
    if (services.playerData) services.playerData->resetContinueLevel();
    // Written before the reload, which rebuilds every object from the files.
    DataContext::current().save();
    if (services.display) services.display->setBoardUIShown(false);
    clearBoard();
    if (services.screens) services.screens->reloadMenuScene();
}

// Judges saved digits against the board now loaded, so it needs the sizes and colour count from
// loadFromSO. An empty result means they can be painted.
std::string Board::whyContinueSlotsAreRefused(std::string_view digits) const {
    const std::size_t cells = static_cast<std::size_t>(numberOfLines) * static_cast<std::size_t>(numberOfColumns);
    // The length must match exactly, unlike a level's cell string, where surplus characters are
    // ignored: a 10 x 10 board takes 100 digits and nothing else.
    if (digits.size() != cells)
        return "it holds " + std::to_string(digits.size()) + " cells for a board of " + std::to_string(cells);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i] - '0';
        // The empty digit is allowed next to the colours, because a level in progress may have
        // unpainted cells.
        if (digit != EMPTY_DIGIT && (digit < 0 || digit >= numberOfColorMax))
            return "cell " + std::to_string(i) + " holds '" + std::string(1, digits[i]) +
                   "', which is neither a colour of the level nor empty";
    }
    return {};
}

// Paints the saved level over a board that is already built, then restores background, time and
// coins. A record that does not fit is dropped whole, and the board stays as initBoard left it.
void Board::LoadBoardFromSaveData() {
    BoardPlayerData* data = services.playerData;
    if (!data || numberOfLines == 0) return;
    const BoardPlayerData::ContinueLevel saved = data->continueLevel();
    if (const std::string why = whyContinueSlotsAreRefused(saved.continueLevelSlots); !why.empty()) {
        engine::Log::error("the level in progress (level " + std::to_string(saved.continueLevelId) +
                           ") is dropped: " + why);
        data->resetContinueLevel();
        // Written at once, or the bad record would be read again after a restart.
        DataContext::current().save();
        return;
    }

    // The string_view selects the overload that paints digits. It points into the local copy in
    // saved, which outlives the call.
    loadBoard(std::string_view(saved.continueLevelSlots));
    // Runs after all cells are painted, so ticks and error marks reflect the whole saved position
    // and not a half-restored one.
    checkNumbersAndErrors();

    currentBackgroundColor = backgroundIndexOrZero(saved.continueLevelBackgroundIndex);
    if (services.game) services.game->setTimeFromStart(static_cast<float>(saved.continueLevelTime));
    // Goes through the setter so that the number on the display changes with the field.
    setCoinsCatchedInOneGame(saved.continueLevelCoins);
    if (services.game) services.game->resetOldMousePosition();
}

// Turns one saved digit into a painted or erased cell. The caller shares reported across a whole
// load, so many bad digits produce a single log line.
void Board::paintFromDigit(Slot& slot, int digit, bool& reported) {
    // Tested before the palette bound, or the empty digit would be treated as a colour or reported
    // as an unknown one.
    if (digit < 0 || digit == EMPTY_DIGIT) {
        slot.erase(true);
        return;
    }
    // Keeps the palette access below in range. The text overload of loadBoard can be given digits
    // that nobody has validated, so the check is repeated here.
    if (digit >= static_cast<int>(boardPalette.size())) {
        if (!reported)
            engine::Log::error("cell digit " + std::to_string(digit) + " is no colour of the board: left empty");
        reported = true;
        slot.erase(true);
        return;
    }
    slot.toggle(boardPalette[digit], digit, false, true, false);
}

void Board::loadBoard(std::string_view digits) {
    bool reported = false;
    // Takes the smaller of the two counts: surplus digits are ignored, and with too few the
    // remaining cells keep their present colour.
    const int cells = std::min<int>(static_cast<int>(digits.size()), numberOfLines * numberOfColumns);
    for (int i = 0; i < cells; ++i)
        if (Slot* slot = getSlotFromIndex(i)) paintFromDigit(*slot, digits[i] - '0', reported);
}

// Same walk for digits that are already numbers, so no '0' is subtracted. A negative value erases
// the cell.
void Board::loadBoard(std::span<const int> digits) {
    bool reported = false;
    const int cells = std::min<int>(static_cast<int>(digits.size()), numberOfLines * numberOfColumns);
    for (int i = 0; i < cells; ++i)
        if (Slot* slot = getSlotFromIndex(i)) paintFromDigit(*slot, digits[i], reported);
}

// Returns null for a position off the board and also for a cell whose object is gone, so callers
// must test the result.
Slot* Board::getSlot(int line, int column) const {
    if (line < 0 || column < 0 || line >= static_cast<int>(slotBoard.size())) return nullptr;
    const auto& row = slotBoard[line];
    if (column >= static_cast<int>(row.size())) return nullptr;
    return row[column].get();
}

Slot* Board::getSlotFromIndex(int index) const {
    if (numberOfColumns <= 0 || index < 0) return nullptr;
    return getSlot(index / numberOfColumns, index % numberOfColumns);
}

// Writes the cells in the order loadBoard reads them, one character each, so the result can be
// painted back onto a board of the same size. A missing cell is written as empty, which keeps the
// length right.
std::string Board::getSlotsInStrings() const {
    std::string digits;
    for (const auto& row : slotBoard) {
        for (const auto& ref : row) {
            const Slot* slot = ref.get();
            const int index = slot ? slot->currentColorIndex : -1;
            digits.push_back(static_cast<char>('0' + (index < 0 ? EMPTY_DIGIT : index)));
        }
    }
    return digits;
}

void Board::UpdatecolorFromNumbers(int index) {
    if (services.display) services.display->switchPencilOn(index);
}

// ---------------------------------------------------------------- checks

std::vector<int> Board::getNumberOfColorForLine(int line) const {
    // Uses the same LineClue::computeAll as the clues themselves, so painted values and clue
    // values can be compared directly. Unpainted and missing cells go in as -1.
    std::vector<int> cells;
    if (line >= 0 && line < static_cast<int>(slotBoard.size()))
        for (const auto& ref : slotBoard[line]) cells.push_back(ref ? ref->currentColorIndex : -1);
    const auto values = LineClue::computeAll(cells, numberOfColorMax);
    return {values.begin(), values.end()};
}

std::vector<int> Board::getNumberOfColorForColumn(int column) const {
    // Collects the column from top to bottom, the order in which loadFromSO read it for the clue.
    // An index off the board leaves the list empty.
    std::vector<int> cells;
    for (const auto& row : slotBoard)
        if (column >= 0 && column < static_cast<int>(row.size()))
            cells.push_back(row[column] ? row[column]->currentColorIndex : -1);
    const auto values = LineClue::computeAll(cells, numberOfColorMax);
    return {values.begin(), values.end()};
}

int Board::compareNumber(int clue, int painted) {
    // Values carry both count and grouping, so equality means that both agree. For a plain clue of
    // 3, a different value with a painted count of 2 is pending, while a count of 3 in one group,
    // or of 4, is contradicted.
    if (painted == clue) return CLUE_SATISFIED;
    const auto n = static_cast<std::int16_t>(clue);
    const auto c = static_cast<std::int16_t>(painted);
    const bool grouped = LineClue::isGroup(n);
    // A plain clue is lost once its count is reached in the wrong shape or
    // passed; a grouped one once its count is reached or passed outside one run.
    if (LineClue::count(c) >= clue || (grouped && painted >= clue) ||
        (grouped && LineClue::count(c) >= LineClue::count(n)))
        return CLUE_CONTRADICTED;
    return CLUE_PENDING;
}

// Besides comparing, this refreshes the tick on each clue. IsMadnessWin reads those ticks, so it
// has to run after this.
std::vector<int> Board::compareList(const std::vector<engine::Ref<Number>>& numbers, const std::vector<int>& counts) {
    std::vector<int> results;
    const std::size_t n = std::min(numbers.size(), counts.size());
    for (std::size_t i = 0; i < n; ++i) {
        Number* number = numbers[i].get();
        if (!number) {
            // A placeholder keeps results aligned with the clue list, which markMistakes walks by
            // the same index. Being pending, it also prevents a win.
            results.push_back(CLUE_PENDING);
            continue;
        }
        const int result = compareNumber(number->getNumber(), counts[i]);
        number->setCheck(result == CLUE_SATISFIED);
        results.push_back(result);
    }
    return results;
}

// An empty list counts as satisfied, so callers must make sure that there are clues to judge.
bool Board::checkAllNumberResult(const std::vector<int>& results) {
    return std::all_of(results.begin(), results.end(), [](int r) { return r == CLUE_SATISFIED; });
}

// A missing cell counts as filled, and so does a whole line off the board, since neither leaves
// anything to paint.
bool Board::isAllSlotAreFilledInThisLine(int line) const {
    if (line < 0 || line >= static_cast<int>(slotBoard.size())) return true;
    return std::all_of(slotBoard[line].begin(), slotBoard[line].end(),
                       [](const engine::Ref<Slot>& s) { return !s || s->currentColorIndex != -1; });
}

// Follows the line version: positions without a cell are passed over, and only an existing cell at
// -1 makes the column unfinished.
bool Board::isAllSlotAreFilledInThisColumn(int column) const {
    for (const auto& row : slotBoard)
        if (column >= 0 && column < static_cast<int>(row.size()) && row[column] &&
            row[column]->currentColorIndex == -1)
            return false;
    return true;
}

// Compares with the stored solution. An unpainted cell holds -1, which no accepted level uses as a
// colour, so a board with gaps is not won. Missing cells are skipped.
bool Board::checkWin() const {
    for (const auto& row : slotBoard)
        for (const auto& ref : row)
            if (const Slot* slot = ref.get(); slot && slot->currentColorIndex != slot->correctColorIndex) return false;
    return true;
}

// Looks only at the ticks, not at the solution, so any painting that meets every clue wins. Ticks
// change only for lines and columns that were checked, so each painted cell needs its check. A
// missing clue blocks the win.
bool Board::IsMadnessWin() const {
    auto allTicked = [](const NumberLists& lists, int count) {
        const int n = std::min(count, static_cast<int>(lists.size()));
        for (int i = 0; i < n; ++i)
            for (const auto& ref : lists[i])
                if (!ref || !ref->isChecked()) return false;
        return true;
    };
    return allTicked(columnArrayListNumbers, numberOfColumns) && allTicked(lineArrayListNumbers, numberOfLines);
}

// Switches off only the first child, the highlight, and leaves the marker object itself in place
// for the board.
void Board::hideAllErrors() {
    for (const ErrorMarkers* markers : {&errorSpritesLines, &errorSpritesColumn})
        for (const auto& ref : *markers)
            if (engine::GameObject* marker = ref.get(); marker && !marker->children().empty())
                marker->children().front()->setActive(false);
}

// Returns true when the board is won. Otherwise it updates the error marks of the cell's line and
// column and returns false.
bool Board::checkThisSlot(Slot& slot, bool /*pInResolver*/, bool isRestarting) {
    if (lineArrayListNumbers.empty() || columnArrayListNumbers.empty()) return false;
    const int line = slot.line;
    const int column = slot.column;
    if (line < 0 || line >= static_cast<int>(lineArrayListNumbers.size()) || column < 0 ||
        column >= static_cast<int>(columnArrayListNumbers.size()) || getSlot(line, column) != &slot) {
        // The identity test in the condition also catches a cell left over from an earlier board
        // whose line and column would still be in range here.
        engine::Log::error("check of a cell that is not on the board (" + std::to_string(line) + ", " +
                           std::to_string(column) + ")");
        return false;
    }

    // Both comparisons run before any win test, because they set the ticks that IsMadnessWin
    // reads.
    const std::vector<int> lineResults = compareList(lineArrayListNumbers[line], getNumberOfColorForLine(line));
    const std::vector<int> columnResults =
        compareList(columnArrayListNumbers[column], getNumberOfColorForColumn(column));

    // Random pro accepts any painting that satisfies the clues. Other levels must also match the
    // solution, and that full scan runs only once this line and column are satisfied.
    if (isRandomPro()) {
        if (IsMadnessWin()) {
            if (!isRestarting) startVictory();
            return true;
        }
    } else if (checkAllNumberResult(lineResults) && checkAllNumberResult(columnResults) && checkWin()) {
        hideAllErrors();
        // While restarting, the win is still reported to the caller, but the victory routine does
        // not start.
        if (!isRestarting) startVictory();
        return true;
    }

    // Reset once for both calls below, so a mistake in the line and another in the column give one
    // sound and one angry cat.
    hasDoneOneError = false;
    markMistakes(lineArrayListNumbers[line], lineResults, isAllSlotAreFilledInThisLine(line));
    markMistakes(columnArrayListNumbers[column], columnResults, isAllSlotAreFilledInThisColumn(column));
    if (hasDoneOneError && services.game) services.game->displayAngryCat();
    return false;
}

void Board::markMistakes(const std::vector<engine::Ref<Number>>& numbers, const std::vector<int>& results,
                         bool allFilled) {
    const std::size_t n = std::min(numbers.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) {
        Number* number = numbers[i].get();
        if (!number || !number->numberMistake) continue;
        // A full line can no longer reach a pending clue either.
        const bool shown = allFilled ? results[i] != CLUE_SATISFIED : results[i] == CLUE_CONTRADICTED;
        // Set in both directions, so a mark disappears as soon as its clue is no longer wrong.
        number->numberMistake->setActive(shown);
        if (shown && !hasDoneOneError) {
            if (services.sound) services.sound->playSound(BoardSoundPlayer::ERROR);
            hasDoneOneError = true;
        }
    }
}

void Board::startVictory() {
    // Without a game service nothing starts, although checkThisSlot still returns true for the
    // win.
    if (services.game) startRoutine(services.game->waitForVictory(1));
}

// Covers the board with one check for each line and each column instead of one per cell: a 10 x 15
// board takes 25 checks, not 150. The first cell of a line or column is enough, since
// checkThisSlot recounts both in full.
void Board::checkNumbersAndErrors() {
    for (int line = 0; line < numberOfLines; ++line)
        if (Slot* slot = getSlot(line, 0)) checkThisSlot(*slot);
    for (int column = 0; column < numberOfColumns; ++column)
        if (Slot* slot = getSlot(0, column)) checkThisSlot(*slot);
}
