/*
 * Turns each frame's pointer, undo key and back key into strokes on the board and applies the
 * chosen tool to the touched cells. update reads the pointer in one of two ways: line mode builds
 * a preview from LineOrigin to LineEnd and paints it on release, while drag mode touches cells as
 * the pointer passes. SelectSlot drops repeated touches and hands the rest to handleSlotTouch,
 * which picks magic, eraser or colour. touchAction marks a stroke in progress until releasePointer
 * ends it.
 */
#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "board/Number.h"
#include "board/Slot.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AnalyticsManager.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "screens/PoolManager.h"

namespace {

constexpr float IDLE_SECONDS_BEFORE_SLEEP = 20;
constexpr int SAMPLES_PER_FRAME = 10;

bool samePoint(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

bool contains(const std::vector<engine::Ref<Slot>>& list, const Slot* slot) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<Slot>& s) { return s.get() == slot; });
}

// The cell a ray-cast hit belongs to: the hit object or one of its parents.
Slot* cellOf(engine::GameObject* hit) {
    for (engine::GameObject* o = hit; o; o = o->parent())
        if (Slot* slot = o->getComponent<Slot>()) return slot;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- each frame

void Game::update() {
    if (pause) {
        inputHeldByPause = true;
        return;
    }
    // exchange reads the flag and clears it in one step, so just the first frame after a pause
    // ignores the press and release.
    const bool justResumed = std::exchange(inputHeldByPause, false);
    const bool turnJustStarted = turnStartedInFrame == scene().time().frameCount;
    interactOnceWithSpecial = true;

    engine::Input& input = scene().input();
    const engine::Vec2 pointer = input.mousePosition();
    const bool pressed = input.getMouseButtonDown() && !justResumed && !turnJustStarted;
    const bool released = input.getMouseButtonUp() && !justResumed;

    // A madness level that is not ready yet takes no press; touchAction stays off, so no stroke
    // begins.
    if (pressed && !(IsRandomPro() && !randomProReady)) {
        touchAction = true;
        // A new press always looks at the cell under it, even where the last one ended.
        pointerEventPlaced = false;
        if (board && !board->hasDoneOneError)
            if (CatAvatar* cat = CatAvatar::Instance) cat->wakeUp();
        idleTime = 0;
    }

    if (drawLinesOption) {
        // The pointer is read before the release is handled, so the cell under the final position
        // still joins the line.
        if (touchAction) readLinePointer(pointer);
        if (released) {
            // The cells are painted before erasePreDraw empties the list they come from.
            // releasePointer comes last because it clears touchAction, without which SelectSlot
            // ignores an unforced touch.
            drawSlotLine();
            erasePreDraw();
            LineOrigin = nullptr;
            LineEnd = nullptr;
            releasePointer(pointer);
        }
    } else {
        if (touchAction) readTapAndDragPointer(pointer);
        if (released) releasePointer(pointer);
    }

    if (idleTime > IDLE_SECONDS_BEFORE_SLEEP) {
        if (CatAvatar* cat = CatAvatar::Instance) cat->sleep();
    } else {
        idleTime += scene().time().deltaTime;
    }

    // The keyboard's undo, between strokes only: a stroke in progress keeps its cells.
    if (input.undoKeyDown() && !touchAction) Undo();

    if (input.backKeyDown() && !pause) handleBackKey();
}

void Game::handleBackKey() {
    if (neighbours.popups) neighbours.popups->QuitGame();
}

// Remembers the point as the last one looked at, which lets both readers skip a pointer that has
// not moved. A cell can appear twice in the result when several of its objects are hit.
std::vector<Slot*> Game::cellsUnder(engine::Vec2 point) {
    pointerEvent.position = point;
    pointerEventPlaced = true;
    std::vector<Slot*> cells;
    if (!eventSystem) return cells;
    raycastTouchresults.clear();
    eventSystem->raycastAll(pointerEvent, raycastTouchresults);
    for (const engine::RaycastResult& hit : raycastTouchresults)
        if (Slot* slot = cellOf(hit.gameObject.get())) cells.push_back(slot);
    return cells;
}

void Game::readLinePointer(engine::Vec2 pointer) {
    if (pointerEventPlaced && samePoint(pointerEvent.position, pointer)) return;
    for (Slot* slot : cellsUnder(pointer)) {
        // The first cell of the stroke becomes the origin and stays; each later hit, even on the
        // origin itself, replaces the end.
        if (!LineOrigin)
            LineOrigin = slot;
        else
            LineEnd = slot;
    }
    preDrawSlotLine();
}

void Game::readTapAndDragPointer(engine::Vec2 pointer) {
    const engine::Vec3 old = oldMousePosition;
    // A zero position means there is no earlier point in this stroke: its first frame stores the
    // pointer and touches nothing, and the next frame reads the cells.
    if (!(old.x == 0 && old.y == 0 && old.z == 0)) {
        const engine::Vec2 d{(old.x - pointer.x) / SAMPLES_PER_FRAME, (old.y - pointer.y) / SAMPLES_PER_FRAME};
        for (int i = 0; i < SAMPLES_PER_FRAME; ++i) {
            // Samples run from the new position back towards the old one, so a fast drag skips
            // fewer cells. From x = 100 to x = 200, d.x is -10 and the samples are 200, 190 and so
            // on down to 110.
            const engine::Vec2 sample{pointer.x + i * d.x, pointer.y + i * d.y};
            // With a still pointer all samples coincide, so the second one at the latest ends the
            // loop.
            if (pointerEventPlaced && samePoint(pointerEvent.position, sample)) break;
            for (Slot* slot : cellsUnder(sample)) {
                GameBoardTools* tools = neighbours.tools;
                // Decided before Touch, which can colour the cell and hide that it was empty.
                // interactOnceWithSpecial is set again in each unpaused frame, so at most one
                // chest touch is counted per frame.
                const bool chestTouch = tools && tools->hasFloatingChest() && interactOnceWithSpecial &&
                                        slot->currentColorIndex == -1;
                slot->Touch();
                if (chestTouch) {
                    interactOnceWithSpecial = false;
                    tools->countFloatingChestTouch();
                }
            }
        }
    }
    oldMousePosition = {pointer.x, pointer.y, 0};
}

void Game::releasePointer(engine::Vec2 pointer) {
    touchAction = false;
    currentSlot = nullptr;
    firstSlot = nullptr;
    oldMousePosition = {};
    if (eventSystem && eventSystem->isPointerOverGameObject()) return;
    // The scene has no colliders: a release off the UI always lands on the background.
    if (currentColorIndex < 0) return;
    const engine::Vec3 world = neighbours.screens ? neighbours.screens->screenToWorldPoint(pointer)
                                                  : engine::Vec3{pointer.x, pointer.y, 0};
    createDrops(world.x, world.y, selectedColor());
}

// ---------------------------------------------------------------- line preview

bool Game::keepsInPreview(const Slot& slot, bool alongLine) const {
    if (currentColorIndex < 0) return true;
    const Board* b = board.get();
    if (!b) return false;
    // Tests the clue that crosses the stroke. With colour 2 on a stroke along a line, a cell in
    // column 4 stays when columnArrayListNumbers[4][2] holds a number other than 0; a missing clue
    // leaves the cell out.
    const NumberLists& lists = alongLine ? b->columnArrayListNumbers : b->lineArrayListNumbers;
    const int index = alongLine ? slot.column : slot.line;
    if (index < 0 || index >= static_cast<int>(lists.size())) return false;
    const auto& clues = lists[static_cast<std::size_t>(index)];
    if (currentColorIndex >= static_cast<int>(clues.size())) return false;
    const Number* clue = clues[static_cast<std::size_t>(currentColorIndex)].get();
    return clue && clue->getNumber() != 0;
}

void Game::addToPreview(Slot* slot, bool alongLine) {
    if (slot && !contains(temporarySlotList, slot) && keepsInPreview(*slot, alongLine))
        temporarySlotList.emplace_back(slot);
}

void Game::dropBeyondEnd(bool alongLine, int end, bool walkingUp) {
    for (const auto& ref : temporarySlotList) {
        const Slot* slot = ref.get();
        if (!slot) continue;
        const int at = alongLine ? slot->column : slot->line;
        // Shortens the preview when the pointer comes back: walking up to 4 with cells 1 to 6 in
        // the list drops 5 and 6. They are collected first, because erasing from temporarySlotList
        // inside its own loop would invalidate the iterator.
        if (walkingUp ? at > end : at < end) SlotsToRemove.push_back(ref);
    }
    removeSlotsToRemove();
}

void Game::preDrawSlotLine() {
    Slot* origin = LineOrigin.get();
    if (!origin) return;
    Slot* end = LineEnd.get();
    if (!end) {
        // The origin goes in without the clue test, so a plain tap reaches the cell whatever its
        // clues say.
        if (!contains(temporarySlotList, origin)) temporarySlotList.emplace_back(origin);
    } else if (end == origin) {
        erasePreDraw();
        LineEnd = nullptr;
        temporarySlotList = {engine::Ref<Slot>(origin)};
    } else if (origin->line == end->line || origin->column == end->column) {
        const bool alongLine = origin->line == end->line;
        const int from = alongLine ? origin->column : origin->line;
        const int to = alongLine ? end->column : end->line;
        // The loop ends on k == to, so the step must point towards it: from 6 to 3 it visits 6, 5
        // and 4, and the end cell 3 is added after the loop.
        const int direction = to > from ? 1 : -1;
        for (int k = from; k != to; k += direction) {
            addToPreview(alongLine ? board->getSlot(origin->line, k) : board->getSlot(k, origin->column), alongLine);
            dropBeyondEnd(alongLine, to, direction > 0);
        }
        addToPreview(end, alongLine);
    } else {
        // An end that shares neither line nor column with the origin empties the preview, so a
        // release now paints nothing; the origin stays for the next move.
        erasePreDraw();
        LineEnd = nullptr;
    }

    const engine::Color color = currentColorIndex < 0 && neighbours.screens
                                    ? neighbours.screens->cameraBackgroundColor()
                                    : selectedColor();
    for (const auto& ref : temporarySlotList) {
        Slot* slot = ref.get();
        engine::GameObject* light = slot ? slot->highlight.get() : nullptr;
        if (!light || light->activeSelf()) continue;
        light->setActive(true);
        if (auto* graphic = light->getComponent<engine::Graphic>()) graphic->color = color;
    }
}

void Game::removeSlotsToRemove() {
    for (const auto& ref : SlotsToRemove) {
        Slot* slot = ref.get();
        if (!slot) continue;
        if (slot->highlight) slot->highlight->setActive(false);
        temporarySlotList.erase(std::remove(temporarySlotList.begin(), temporarySlotList.end(), ref),
                                temporarySlotList.end());
    }
    SlotsToRemove.clear();
}

void Game::erasePreDraw() {
    for (const auto& ref : temporarySlotList)
        if (Slot* slot = ref.get(); slot && slot->highlight) slot->highlight->setActive(false);
    temporarySlotList.clear();
}

void Game::drawSlotLine() {
    // Painting may end the level half-way; the copy keeps the walk safe.
    const std::vector<engine::Ref<Slot>> cells = temporarySlotList;
    for (const auto& ref : cells)
        if (Slot* slot = ref.get()) slot->Touch();
}

// ---------------------------------------------------------------- touches and tools

void Game::createDrops(float x, float y, engine::Color color) {
    if (pause || paintDropTemplate.name.empty()) return;
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    engine::GameObject& drop = pool->Spwan(paintDropTemplate, true);
    // Shown over the board: the level view is the drop's canvas, its last child drawn on top.
    if (drop.parent() != &gameObject()) drop.setParent(&gameObject(), false);
    drop.setAsLastSibling();
    drop.transform().setPosition({x, y, -15});
    if (neighbours.tools) neighbours.tools->initPaintDrop(drop, color);
}

void Game::SelectSlot(Slot& slot, bool isForced) {
    if (timeFromStartValue < 0) return;
    if (!isForced && !touchAction) return;
    if (!firstSlot) firstSlot = &slot;
    // Resting on a cell handles it once. Leaving and coming back, as in A, B, A, handles A again
    // because currentSlot was B.
    if (currentSlot.get() == &slot) return;
    if (currentColorIndex >= 0) {
        const engine::Vec3 at = slot.transform().position();
        createDrops(at.x, at.y, selectedColor());
    }
    handleSlotTouch(slot);
    currentSlot = &slot;
}

void Game::handleSlotTouch(Slot& slot) {
    // Nothing paints once the level is stopped or over.
    if (pause || gameIsOver) return;
    Board* b = board.get();
    if (!b) return;
    GameBoardTools* tools = neighbours.tools;

    if (tools && tools->isMagicToggleOn()) {
        hasUsedMagicMode = true;
        // The board pays the tool from its stock (the brushes outside madness)
        // and refuses it, painting nothing, when there is none left.
        const bool used = tools->useMagicTool(slot, isInHypotheseModeValue);
        // The toggle goes off after a use or a refusal, so one switch paints from one cell. It
        // stays on just when the tool was used outside madness with DEBUG_MAGIC_BRUSH set.
        if (!used || IsRandomPro() || !Constants_quilmar::DEBUG_MAGIC_BRUSH) tools->setMagicToggle(false);
        if (used && neighbours.sound) neighbours.sound->playSound(BoardSoundPlayer::MAGIC_PAINT);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(); used && analytics)
            analytics->analyseUsePencil(true);
        b->checkThisSlot(slot);
        return;
    }

    // A guess that would push the hypothesis's first record out of the undo
    // list is refused: undo could no longer end the hypothesis.
    if (isInHypotheseModeValue && Slot::hypothesisRecordsFull()) {
        if (neighbours.sound) neighbours.sound->playSound(BoardSoundPlayer::ERROR);
        return;
    }

    if (currentColorIndex < 0) {
        if (slot.currentColorIndex != -1 && !slot.isFirstHypothese) {
            // firstHypotheseMode means no guess has been made yet. The first change clears it, and
            // turning the mode off then opens the popup in Hypothese instead of cancelling at
            // once.
            if (isInHypotheseModeValue && firstHypotheseMode) {
                slot.setFirstHypothese();
                firstHypotheseMode = false;
            }
            slot.erase(false);
            if (neighbours.sound) {
                const float pitch = 0.5f + 2.5f * DataContext::current().randomSource().value();
                neighbours.sound->playSound(BoardSoundPlayer::ERASE, pitch);
            }
        }
    } else {
        const LocalInfo* device = settings();
        // With recolouring off, or without settings, a coloured cell keeps its colour here and the
        // touch just has it checked.
        if (!(device && device->recolorOn) && slot.currentColorIndex != -1) {
            b->checkThisSlot(slot);
            return;
        }
        if (slot.currentColorIndex != currentColorIndex) {
            const auto& palette = playPalette();
            if (currentColorIndex >= static_cast<int>(palette.size())) return;
            slot.toggle(palette[static_cast<std::size_t>(currentColorIndex)], currentColorIndex,
                        isInHypotheseModeValue, true);
        }
        if (isInHypotheseModeValue && firstHypotheseMode) {
            slot.setFirstHypothese();
            firstHypotheseMode = false;
        }
    }
    b->checkThisSlot(slot);
}

void Game::changeColor(int index, bool changeTopColor) {
    currentColorIndex = index;
    if (neighbours.tools) {
        neighbours.tools->changeBannerBackgroundColor(index, currentLevelStruct, changeTopColor);
        if (index >= 0) neighbours.tools->PunchNumbers(index);
    }
    for (const auto& listener : onColorChanged)
        if (listener) listener(index);
}

void Game::changeColor(engine::Color color, int index) {
    // Unlike the other overload, this one rewrites the level's own colour entry and tells neither
    // the tools nor the listeners.
    currentColorIndex = index;
    if (index >= 0 && index < static_cast<int>(currentLevelStruct.colors.size()))
        currentLevelStruct.colors[static_cast<std::size_t>(index)] = color;
}

void Game::HandleMagicButton() {
    GameBoardTools* tools = neighbours.tools;
    if (!tools) return;
    if (isInHypotheseModeValue) {
        // setMagicToggle notifies HandleMagicButton again, so it is called just while the toggle
        // is on; the nested pass finds it off and goes no deeper.
        if (tools->isMagicToggleOn()) tools->setMagicToggle(false);
    } else {
        int stock = 0;
        if (IsRandomPro()) {
            if (const Board* b = board.get()) stock = b->seasonToolStock();
        } else if (const PlayerInfo* p = profile()) {
            stock = p->getMagicPaintBrushNumber();
        }
        if (stock <= 0 && tools->isMagicToggleOn()) tools->setMagicToggle(false);
    }
    tools->refreshMagicButton();
}

void Game::Hypothese(bool value) {
    // While a won board's jingle plays a guess would hide the win from the
    // victory: the toggle goes back off and the mode stays off.
    if (value && victoryPending_ && !isInHypotheseModeValue && !DestroyHypothese) {
        if (neighbours.tools) neighbours.tools->setHypothesisToggleSilently(false);
        isInHypotheseModeValue = false;
        DestroyHypothese = false;
        return;
    }
    // DestroyHypothese swallows one call: while it is set this notice changes nothing, and the
    // last line clears it for the next.
    if (!gameIsOver && !DestroyHypothese) {
        isInHypotheseModeValue = value;
        GameBoardTools* tools = neighbours.tools;
        if (!tools || tools->isHypothesisToggleInteractable()) {
            if (value) {
                // Taken before any guess is recorded, so it marks where the hypothesis starts in
                // the undo list: with 7 earlier records it is 7.
                Slot::indexOfLastActionQueueElementBeforeHypothese = static_cast<int>(Slot::slotQueue.size());
                if (CatAvatar* cat = CatAvatar::Instance) cat->beThinking();
                if (tools) tools->saveBoard(true);
                firstHypotheseMode = true;
                if (tools) {
                    tools->setHypothesisToggleSilently(true);
                    if (tools->isMagicToggleOn()) tools->setMagicToggle(false);
                    tools->setMagicInteractable(false);
                }
            } else if (firstHypotheseMode) {
                // No guess was made, so there is nothing to ask the player: the hypothesis is
                // cancelled at once and play goes on.
                if (tools) tools->cancelHypothese(false);
                if (CatAvatar* cat = CatAvatar::Instance) cat->idle();
                pause = false;
                if (tools) tools->setHypothesisToggleSilently(false);
            } else {
                // Once a guess has been made, the level is paused before the popup opens, so
                // handleSlotTouch paints nothing behind it.
                pause = true;
                if (neighbours.popups) neighbours.popups->displayPopupHypothese();
            }
        }
    }
    DestroyHypothese = false;
}
