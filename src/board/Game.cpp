/*
 * Runs a level from its start through pause, restart and undo, and answers the board's questions
 * about season, overlays and points. Init(level) wires the board's services, sets the screen up
 * for the mode and calls LaunchBasicLevel, which resets progress and loads the board. fixedUpdate
 * keeps the clock: timeFromStartValue counts up in a normal level and down in a madness turn. The
 * mode flags live in the profile record, so they must be set before Init(level) reads them. Undo
 * works on Slot::slotQueue, which Restart and reinitGame empty together with the board.
 */
#include "board/Game.h"
#include "cat/CatAvatar.h"

#include <algorithm>
#include <charconv>

#include "board/Board.h"
#include "board/Slot.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/TextUtilsBV.h"

Game* Game::instance = nullptr;
std::vector<std::function<void(int)>> Game::onColorChanged;

namespace {

constexpr float FRENZY_SECONDS = 30;
constexpr float BUTTON_BAR_HIDDEN_Y = -150;

// The shortest decimal form of a number of seconds: 10 -> "10", 12.5 -> "12.5".
std::string shortestDecimal(float value) {
    // to_chars writes no terminating null, so the string is built from the end pointer. The
    // shortest form of a float fits well within 32 characters, and the decimal sign is a point in
    // every locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

Game::Game() { instance = this; }

Game::~Game() {
    // A newer Game may already have taken over instance; destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void Game::awake() { instance = this; }

void Game::onDestroy() {
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------- records

PlayerInfo* Game::profile() const { return DataContext::current().profile; }
LocalInfo* Game::settings() const { return DataContext::current().localInfo; }

// Null when no screens are connected, so callers have to check the result.
PaintingsSO* Game::currentPaintingSO() const {
    return neighbours.screens ? neighbours.screens->currentPaintingSO() : nullptr;
}

const PaintingStructClass* Game::currentPaintingStruct() const {
    return neighbours.screens ? neighbours.screens->currentPaintingStruct() : nullptr;
}

// These accessors work without a profile record: reads then give false or 0, and writes are
// dropped.
bool Game::IsRandom() const { return profile() && profile()->isRandom; }
void Game::setIsRandom(bool value) {
    if (PlayerInfo* p = profile()) p->isRandom = value;
}
bool Game::IsRandomPro() const { return profile() && profile()->isRandomPro; }
void Game::setIsRandomPro(bool value) {
    if (PlayerInfo* p = profile()) p->isRandomPro = value;
}
int Game::RandomTurn() const { return profile() ? profile()->randomTurn : 0; }
void Game::setRandomTurn(int turn) {
    if (PlayerInfo* p = profile()) p->randomTurn = turn;
}
int Game::RandomProPoints() const { return profile() ? profile()->randomPoints : 0; }
void Game::setRandomProPoints(int points) {
    if (PlayerInfo* p = profile()) p->setRandomProPoints(points);
}
bool Game::isRandomProTraining() const { return profile() && profile()->isRandomProTraining; }
// Training also counts as IsRandomPro but not as a madness turn, so it uses the normal clock that
// counts up.
bool Game::isMadnessTurn() const { return IsRandomPro() && !isRandomProTraining(); }

// ---------------------------------------------------------------- helpers

void Game::setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void Game::setLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

const std::vector<engine::Color>& Game::playPalette() const {
    // A static empty list, so that a reference can be returned even without a board. The result
    // refers to live data of the board or the level and should not be kept across a level change.
    static const std::vector<engine::Color> none;
    if (IsRandomPro()) return board ? board->randomColors : none;
    return currentLevelStruct.colors;
}

engine::Color Game::selectedColor() const {
    const auto& palette = playPalette();
    // An index outside the palette gives white. The check matters because the palette changes with
    // the mode and the level while currentColorIndex is kept apart from it.
    if (currentColorIndex < 0 || currentColorIndex >= static_cast<int>(palette.size())) return engine::Color::white();
    return palette[static_cast<std::size_t>(currentColorIndex)];
}

bool Game::isMagicButtonOn() const { return neighbours.tools && neighbours.tools->isMagicToggleOn(); }

void Game::setMagicToggleOff() {
    if (neighbours.tools && neighbours.tools->isMagicToggleOn()) neighbours.tools->setMagicToggle(false);
}

void Game::setSeasonToolStock(bool training) {
    Board* b = board.get();
    if (!b) return;
    // All four, so a stock of an earlier season never carries into this run.
    b->RandomPencilCount = training ? 1 : 3;
    b->MagicSnowballCount = training ? 2 : 5;
    b->MagicFishCount = training ? 1 : 3;
    b->MagicStarCount = training ? 1 : 3;
}

// Gives the board the services it needs and runs first at each level start, since later steps use
// the tools. Apart from level, which is set to this Game each time, a service supplied from
// elsewhere is left in place; only those built here are renewed.
void Game::wireBoard() {
    Board* b = board.get();
    if (!b) return;
    BoardPlayServices& play = b->playServices;
    play.level = this;
    PlayerInfo* p = profile();
    LocalInfo* device = settings();
    // True only if the board uses the profile adapter built here. The optional is tested first
    // because an empty one must not be dereferenced.
    const bool ownProfile = boardProfile_ && play.profile == &*boardProfile_;
    if (!play.profile || ownProfile) {
        // The records may have been loaded again since the last level.
        const std::int32_t event = boardProfile_ ? boardProfile_->assetVersionNumber : 0;
        // Rebuilding would lose assetVersionNumber, so it is carried over. The board's pointer is
        // cleared along with the adapter, so if a record is missing the board is left with null
        // and not with a dangling pointer.
        boardProfile_.reset();
        play.profile = nullptr;
        if (p && device) {
            boardProfile_.emplace(*p, *device);
            boardProfile_->assetVersionNumber = event;
            play.profile = &*boardProfile_;
        }
    }
    if (!play.reactions) play.reactions = &boardReactions_;
    if (!play.random) play.random = &DataContext::current().randomSource();
    if (!neighbours.tools || (boardTools_ && neighbours.tools == boardTools_.get())) {
        // Tools are tied to one board and are made again if the board has changed. That frees the
        // old object, so neighbours.tools has to be set again straight after.
        if (!boardTools_ || &boardTools_->board != b) boardTools_ = std::make_unique<BoardGameTools>(*b);
        neighbours.tools = boardTools_.get();
    }
}

// ---------------------------------------------------------------- the board's questions

BoardLevelPlay::SeasonNames Game::season() const {
    const std::int32_t number = neighbours.madness ? neighbours.madness->currentSeason() : 0;
    // A number outside beta to Spring falls back to beta; so does a missing madness neighbour,
    // unless 0 is itself in that range.
    return number >= beta && number <= Spring ? static_cast<SeasonNames>(number) : beta;
}

BoardLevelPlay::bonusName Game::seasonBonusName() const {
    // Without a madness neighbour, or with a tool not listed here, the answer is madPencil.
    switch (neighbours.madness ? neighbours.madness->seasonTool() : GameMadness::madPencil) {
        case GameMadness::snowballs: return snowballs;
        case GameMadness::fish: return fish;
        case GameMadness::fallingstar: return fallingstar;
        case GameMadness::madPencil:
        default: return madPencil;
    }
}

bool Game::madnessOverlaysHidden() const {
    auto shown = [](const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); };
    // The turn must have been started and neither the start button nor the charging screen may be
    // visible. activeInHierarchy is used, so an object under a hidden parent counts as hidden.
    return randomProReady && !shown(randomProStartButton) && !shown(randomProChargingScreenNumbers);
}

void Game::addBonusPoints(int points) {
    // The points go both to the total in the profile and to bonusPoint, which SetPointsToZero
    // clears together.
    setRandomProPoints(RandomProPoints() + points);
    bonusPoint += points;
}

void Game::pencilSwitched(engine::GameObject& pencil) {
    // While the eraser is selected only temporarily, the pencil remembered before it is kept.
    if (!isEraserTempSelected) oldToggleSelected = &pencil;
}

// ---------------------------------------------------------------- level start

void Game::Init() {
    // Runs once. Without screens wasInit stays false, so the next level start tries again.
    if (wasInit || !neighbours.screens) return;
    eventSystem = &scene().system<engine::EventSystem>();
    pointerEvent = {};
    pointerEventPlaced = false;
    wasInit = true;
}

// Prepares the screen and the records for a level, then loads it. The order matters: services are
// wired before tools are used, and the mode is read from the profile before the board is built.
void Game::Init(const LevelStructClass& level, bool isRandom, bool isStory) {
    IsStory = isStory;
    wireBoard();
    if (drawLinesOption) {
        erasePreDraw();
        SlotsToRemove.clear();
    }
    if (bonusTimeObject && bonusTimeObject->activeSelf()) bonusTimeObject->setActive(false);

    if (IsRandomPro()) {
        // Holds the madness clock until startRandomProLevel sets the flag again.
        randomProReady = false;
    } else if (PlayerInfo* p = profile()) {
        p->isRandomProTraining = false;
    }

    const bool madnessTurn = isMadnessTurn();
    setShown(topUIShadow, !madnessTurn);
    if (timerTxt) timerTxt->gameObject().setActive(!madnessTurn);
    if (MadnessTimerTxt) MadnessTimerTxt->gameObject().setActive(madnessTurn);
    for (const auto& image : madnessTopBackground) setShown(image, madnessTurn);
    setShown(boardTopBackground, !madnessTurn);
    setShown(shadowTopBandeau, !madnessTurn);
    setShown(BGButton, !madnessTurn);
    if (madnessTurn) {
        // Only the target is set here; fixedUpdate moves the camera colour towards it while the
        // turn runs.
        if (board && board->backgroundColors.size() > 1) madnessBackgroundTargetColor = board->backgroundColors[1];
        if (MadnessTimerTxt) MadnessTimerTxt->color = {1, 1, 1, 1};
    }

    Init();
    gameObject().setActive(true);
    touchAction = false;
    if (board && board->winObject) board->winObject->setActive(false);
    setIsRandom(isRandom);

    // A total of 0 points marks the start of a run. Later boards of the same run arrive with
    // points and so keep the tools that are left.
    if (IsRandomPro() && RandomProPoints() == 0) {
        setSeasonToolStock(isRandomProTraining());
        setRandomTurn(0);
        setShown(ReportButton, false);
    }
    if (!IsRandomPro()) setShown(ReportButton, false);

    if (neighbours.tools) neighbours.tools->refreshMagicButton();
    setShown(buttonsBg, true);
    scene().time().screenMaySleep = false;
    if (PlayerInfo* p = profile()) p->sardineToAddTmp = 0;
    // Applies the stored choice at each level start, which also covers a change made by
    // ToggleBlindMode while the game was hidden.
    if (neighbours.tools) neighbours.tools->UpdateBlindModeSlots(profile() && profile()->colorBlind, false);

    if (IsRandomPro()) {
        startRoutine(launchReadyAnimation());
    } else if (engine::GameObject* bar = buttonsBg.get()) {
        buttonsBgTween.kill();
        engine::Transform& t = bar->transform();
        const float restY = t.anchoredPosition().y;
        t.setAnchoredPosition({t.anchoredPosition().x, BUTTON_BAR_HIDDEN_Y});
        buttonsBgTween = engine::tween::anchoredMoveYTo(t, restY, 0.3f).setDelay(0.5f).setEase(engine::Ease::OutQuart);
    }

    LaunchBasicLevel(level);

    // The tutorial text comes after the board is built: the level start clears
    // the pause, and the text must keep the level paused while it shows.
    if (!IsRandomPro())
        if (PlayerInfo* p = profile();
            p && (p->tutoState == Constants_quilmar::COLOR_SLOT || p->tutoState == Constants_quilmar::GROUP)) {
            const std::string text = p->getTutorialStateStringAndIncrement();
            if (CatAvatar* cat = CatAvatar::Instance) cat->DisplayTuto(text);
        }
}

void Game::LaunchBasicLevel(const LevelStructClass& level) {
    if (Board* b = board.get()) {
        // Progress is reset before loadBoard, so whatever loading a stored board counts is not
        // wiped afterwards.
        b->setCoinsCatchedInOneGame(0);
        b->completion = 0;
        b->maxOfCompletion = 0;
    }
    gameObject().setActive(true);
    currentLevelStruct = level;
    if (board) board->gameObject().setActive(true);
    // In a madness turn this value is the time left, and it must carry over from one board to the
    // next.
    if (!isMadnessTurn()) timeFromStartValue = 0;

    // Must be cleared before loadBoard, which can set victoryPending_ again.
    victoryPending_ = false;
    victoryByTimeOut_.reset();
    levelLeft_ = false;
    if (board) board->loadBoard(level);

    // A stored board that is already solved starts its victory while loading.
    pause = victoryPending_;
    gameIsOver = false;

    if (isInHypotheseModeValue) {
        DestroyHypothese = true;
        if (neighbours.tools) neighbours.tools->cancelHypothese(false);
        isInHypotheseModeValue = false;
    }
}

// Shows "Go!" for 1.2 seconds on the charging screen and then offers the start button. The clock
// still stands at that point, because randomProReady is set only by startRandomProLevel.
engine::Routine Game::launchReadyAnimation() {
    setShown(randomProChargingScreenNumbers, true);
    if (neighbours.madness) neighbours.madness->hideDiceWaitingScreen();
    if (engine::Label* counter = randomProCounterText.get()) counter->fontSize = 300;
    setShown(randomProCounter, false);

    setShown(randomProCounter, true);
    if (engine::Label* counter = randomProCounterText.get()) {
        counter->text = "Go!";
        counter->fontSize = 180;
    }
    if (randomProCounter)
        if (auto* image = randomProCounter->getComponent<engine::Image>(); image && neighbours.madness)
            image->color = neighbours.madness->firstRandomColor();

    co_await engine::waitSeconds(1.2);
    setShown(randomProChargingScreenNumbers, false);
    setShown(randomProStartButton, true);
}

// ---------------------------------------------------------------- timer

void Game::fixedUpdate() {
    // A pause stops both kinds of clock, along with the frenzy check and the background fade.
    if (pause) return;
    const float step = scene().time().fixedDeltaTime;

    if (!isMadnessTurn()) {
        // A step longer than one second is not added to the played time.
        if (step <= 1) timeFromStartValue += step;
        setLabel(timerTxt, TextUtilsBV::getStringTimer(static_cast<int>(timeFromStartValue)));
        return;
    }
    if (!randomProReady) return;

    // From here the value is the time left. Frenzy starts at 30 seconds or less and stops if bonus
    // time lifts it above: with 28 left, 5 more give 33 and end it.
    timeFromStartValue -= step;
    if (timeFromStartValue > 0) {
        setLabel(MadnessTimerTxt, TextUtilsBV::getStringTimer(static_cast<int>(timeFromStartValue)));
        // The visible state of bonusTimeObject is the only memory of whether frenzy is on, so the
        // switch is made once per crossing. Without that object frenzy does not start.
        const bool frenzyShown = bonusTimeObject && bonusTimeObject->activeSelf();
        if (timeFromStartValue <= FRENZY_SECONDS && !frenzyShown && bonusTimeObject) activateMadnessFrenzyTime(true);
        else if (timeFromStartValue > FRENZY_SECONDS && frenzyShown) activateMadnessFrenzyTime(false);
        if (GameScreens* screens = neighbours.screens) {
            const engine::Color old = screens->cameraBackgroundColor();
            // Each step closes that fraction of the gap to the target: 0.02 seconds moves the
            // colour 2 percent of the way. The clamp keeps a long step from going past the target.
            const float k = std::clamp(step, 0.0f, 1.0f);
            const engine::Color& target = madnessBackgroundTargetColor;
            screens->setCameraBackgroundColor({old.r + (target.r - old.r) * k, old.g + (target.g - old.g) * k,
                                               old.b + (target.b - old.b) * k, old.a + (target.a - old.a) * k});
        }
        return;
    }
    // Frenzy is switched off through its own method, so the music fades and the colours go back
    // before the time-out begins.
    if (bonusTimeObject && bonusTimeObject->activeSelf()) activateMadnessFrenzyTime(false);
    setShown(bonusTimeObject, false);
    startRoutine(waitForTimeOut(1));
}

void Game::activateMadnessFrenzyTime(bool on) {
    if (on) {
        if (neighbours.sound) neighbours.sound->playFrenzyMusic();
        // Sets the target alone; the visible background follows gradually in fixedUpdate.
        madnessBackgroundTargetColor = {1, 1 - colorDelta, 1 - 2 * colorDelta, 1};
        if (MadnessTimerTxt) MadnessTimerTxt->color = {0.97f, 0.51f, 0.101f, 1};
    } else {
        if (neighbours.sound) neighbours.sound->fadeMusicToZero();
        if (board && board->backgroundColors.size() > 1) madnessBackgroundTargetColor = board->backgroundColors[1];
        if (MadnessTimerTxt) MadnessTimerTxt->color = {1, 1, 1, 1};
    }
    setShown(bonusTimeObject, on);
}

void Game::AddMadnessBonusTime(float seconds) {
    // Added to the time left in a madness turn. The next fixedUpdate ends frenzy if the sum is
    // above its limit. A value of 12.5 is shown as "+12.5".
    timeFromStartValue += seconds;
    setLabel(MadnesstimeToAddTxt, "+" + shortestDecimal(seconds));
}

void Game::startRandomProLevel() {
    // Lets fixedUpdate count down from now on and, with the start button and charging screen
    // hidden, makes madnessOverlaysHidden true.
    randomProReady = true;
    turnStartedInFrame = scene().time().frameCount;
    setShown(randomProCounter, false);
    setShown(randomProStartButton, false);
    discardSavedMadnessRun();
}

// ---------------------------------------------------------------- pause, restart, undo

void Game::Pause() {
    // A second call while paused does nothing, so the board is not saved again and the popup is
    // not opened twice.
    if (pause) return;
    pause = true;
    if (!IsRandomPro()) {
        saveCurrentBoard();
        // Written at once: a phone often ends a paused app without telling it.
        DataContext::current().save();
    }
    if (neighbours.popups) neighbours.popups->displayPause();
}

void Game::resume() {
    // A finished level stays stopped until the next level starts.
    pause = gameIsOver;
    touchAction = false;
}

void Game::Restart() {
    setMagicToggleOff();
    resetOldMousePosition();
    Board* b = board.get();
    if (b) {
        b->setCoinsCatchedInOneGame(0);
        b->completion = 0;
        b->maxOfCompletion = 0;
    }
    // A madness turn leaves its hypothesis and clock alone here; the run is launched again further
    // down.
    if (!isMadnessTurn()) {
        if (neighbours.tools) neighbours.tools->cancelHypothese(true);
        isInHypotheseModeValue = false;
        timeFromStartValue = 0;
    }
    if (b) b->clearAll();
    // The cleared cells have no records; older ones would paint them again.
    Slot::slotQueue.clear();
    // Reset together with the queue, as in reinitGame, so that it does not refer to records that
    // are gone.
    Slot::indexOfLastActionQueueElementBeforeHypothese = 0;

    if (IsRandomPro() && isRandomProTraining()) {
        // The points are cleared before the launch because Init(level) takes 0 points as the sign
        // to hand out a new tool stock.
        setRandomProPoints(0);
        if (neighbours.madness) neighbours.madness->launchRandomProTrainingLevel(false);
    } else if (IsRandomPro()) {
        setRandomTurn(0);
        setRandomProPoints(0);
        if (neighbours.madness) neighbours.madness->launchRandomProLevels(true);
    }
    // A normal level launches nothing new here and goes on with the cleared board, so its numbers
    // and errors are checked again.
    if (b && !IsRandomPro()) b->checkNumbersAndErrors();
    if (b) b->ReinitLinesAndColumns();
}

// Clears the board, the undo records, the clock and the hypothesis without starting a level;
// unlike Restart it does so in every mode.
void Game::reinitGame() {
    Board* b = board.get();
    if (b) {
        b->clearAll();
        b->reinitAllSlotsSize(true);
    }
    Slot::slotQueue.clear();
    Slot::indexOfLastActionQueueElementBeforeHypothese = 0;
    timeFromStartValue = 0;
    if (b) {
        b->setCoinsCatchedInOneGame(0);
        b->completion = 0;
        b->maxOfCompletion = 0;
    }
    pause = false;
    idleTime = 0;
    setMagicToggleOff();
    DestroyHypothese = true;
    Hypothese(false);
    // If Hypothese(false) has left the mode on, it is ended directly through the tools.
    if (isInHypotheseModeValue) {
        if (neighbours.tools) neighbours.tools->cancelHypothese(false);
        isInHypotheseModeValue = false;
    }
    firstHypotheseMode = false;
    if (neighbours.tools) neighbours.tools->setHypothesisToggleSilently(false);
}

void Game::Undo() {
    if (Slot::slotQueue.empty()) return;
    // A copy, not a reference, because pop_back destroys the element.
    const Slot::actionQueueElement last = Slot::slotQueue.back();
    Slot* cell = last.slot.get();
    GameBoardTools* tools = neighbours.tools;
    // Only the record of the hypothesis's first change ends the hypothesis; a
    // later repaint of that same cell is undone like any other.
    if (isInHypotheseModeValue && tools && tools->takeBackHypotheseStart()) {
        isInHypotheseModeValue = false;
        tools->setHypothesisToggleSilently(false);
        tools->setMagicInteractable(true);
        if (CatAvatar* cat = CatAvatar::Instance) cat->idle();
        if (cell) cell->reverseFirstHypothese(last.color, last.state, last.colorIndex);
    } else if (cell) {
        // The record holds the cell's colour, state and colour index from before the change, and
        // these are put back.
        cell->reverse(last.color, last.state, last.colorIndex, last.isHypothese, isInHypotheseModeValue);
    }
    // The record is removed even if its cell no longer exists; otherwise it would block every
    // older undo step.
    Slot::slotQueue.pop_back();
    Slot::undoRecordTakenBack();
    // The cell is checked last, once its former state is back and the record is gone.
    if (cell && board) board->checkThisSlot(*cell);
}

void Game::ToggleBlindMode(bool value) {
    if (PlayerInfo* p = profile()) p->colorBlind = value;
    // The choice is stored in any case, but the slots are refreshed only while the game is active.
    if (gameObject().activeSelf() && neighbours.tools) neighbours.tools->UpdateBlindModeSlots(value, true);
}

void Game::SetPointsToZero() {
    bonusPoint = 0;
    levelPoints = 0;
    setRandomProPoints(0);
}

std::shared_ptr<engine::Sprite> Game::numberSpriteOf(int value) const {
    // The range is tested before the cast, since a negative value would turn into a huge index.
    // Callers get null for a number without a sprite.
    if (value < 0 || value >= static_cast<int>(numberSprites.size())) return nullptr;
    return numberSprites[static_cast<std::size_t>(value)];
}
