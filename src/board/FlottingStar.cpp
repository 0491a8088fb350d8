/*
 * Turns the board's maxOfCompletion into a flower stage, a picture and a score, and takes the
 * flower off its cell at the end. After Init, update works these out again each frame, so
 * ScoreValue gives the latest result. Only a full-grown flower floats a score text before it is
 * pooled. That text is held in scoreText, which the routine and onDisable share so that whichever
 * runs first removes it.
 */
#include "board/FlottingStar.h"

#include <string>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/Slot.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<engine::Sprite> flowerSprite(const Board* board, std::size_t stage) {
    // A stage without a sprite gives null, which clears the picture instead of reading past the
    // list.
    if (!board || stage >= board->MadnessFlowerSprites.size()) return nullptr;
    return board->MadnessFlowerSprites[stage];
}

}  // namespace

engine::Image* FlottingStar::bloom() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front()->getComponent<engine::Image>();
}

void FlottingStar::Init(Slot& cell) {
    if (engine::Image* foreground = StarForeground.get()) foreground->sprite = flowerSprite(cell.board.get(), 0);
    scoreValue = 5;
    actualAdvancement = 0;
    ownerSlot = &cell;
    isinitiated = true;
    if (engine::Image* image = bloom()) image->color = engine::Color::white();
    // Behind the cell's other children.
    gameObject().setAsFirstSibling();
}

void FlottingStar::update() {
    if (!isinitiated) return;
    Slot* owner = ownerSlot.get();
    Board* board = owner ? owner->board.get() : nullptr;
    if (!board || board->numberOfLines <= 0) return;

    const int cells = board->numberOfLines * board->numberOfColumns;
    // Ten lines of 5 columns give 50 - 1 = 49 as the full count; a best of 25 is then about 0.51,
    // which is stage 3.
    const int reachable = board->numberOfColumns == 5 ? cells - 1 : cells - 3;
    const float a = reachable > 0 ? static_cast<float>(board->maxOfCompletion) / static_cast<float>(reachable) : 0;
    int stage = -1;
    if (a >= 1) {
        actualAdvancement = 1;
        stage = 5;
        if (engine::Image* image = bloom()) image->color = FULL_GROWN_COLOR;
    } else if (a >= 0.75f) {
        actualAdvancement = 0.8f, stage = 4;
    } else if (a >= 0.5f) {
        actualAdvancement = 0.6f, stage = 3;
    } else if (a >= 0.25f) {
        actualAdvancement = 0.4f, stage = 2;
    } else if (a > 0) {
        actualAdvancement = 0.2f, stage = 1;
    } else {
        // Without progress stage stays -1, so the picture set by Init is kept.
        actualAdvancement = a;
    }
    if (stage >= 0)
        if (engine::Image* foreground = StarForeground.get()) foreground->sprite = flowerSprite(board, stage);

    const int turn = board->playServices.profile ? board->playServices.profile->randomTurn() : 0;
    const int base = turn > 12 ? 1000 : turn > 8 ? 500 : 200;
    scoreValue = static_cast<int>(actualAdvancement * static_cast<float>(base));
    // The exact comparison works because the full stage assigns 1 itself. On turn 10 a full flower
    // is worth 500 + 500 = 1000, or 1500 when the board does not have 5 columns; at 0.6 it is
    // worth 300.
    if (actualAdvancement == 1) {
        scoreValue += turn <= 3 ? 50 : turn <= 8 ? 250 : turn <= 12 ? 500 : 1000;
        if (board->numberOfColumns != 5) scoreValue += 500;
    }
}

void FlottingStar::TerminateFlottingStar() {
    Slot* owner = ownerSlot.get();
    // The cell is free of the flower at once, so it is never paid twice.
    if (owner) owner->DeleteFlottingStar();
    // A flower that has no cell or is inactive also leaves at once, without a score text.
    if (actualAdvancement < 1 || !owner || !gameObject().activeInHierarchy()) {
        isinitiated = false;
        BoardPool::give(&gameObject());
        return;
    }
    if (scoreTextTemplate.build) {
        engine::GameObject& text = scene().instantiate(scoreTextTemplate);
        // The text hangs on the cell, not on the flower, so it has to be destroyed separately.
        text.setParent(&owner->gameObject(), false);
        text.setAsLastSibling();
        text.transform().localScale = {1, 1, 0};
        text.transform().localPosition = {0, 0, 0};
        if (engine::Label* label = text.getComponentInChildren<engine::Label>(true)) {
            label->text = std::to_string(scoreValue);
            label->gameObject().setActive(true);
        }
        text.setActive(true);
        scoreText = &text;
    }
    startRoutine(showScoreAndGo());
}

engine::Routine FlottingStar::showScoreAndGo() {
    co_await engine::waitSeconds(0.4);
    if (engine::GameObject* text = scoreText.get()) {
        if (engine::Label* label = text->getComponentInChildren<engine::Label>(true))
            label->gameObject().setActive(false);
        engine::destroy(text);
    }
    // Cleared before the flower is pooled, so onDisable finds no text to destroy a second time.
    scoreText.reset();
    isinitiated = false;
    BoardPool::give(&gameObject());
}

void FlottingStar::onDisable() {
    if (engine::GameObject* text = scoreText.get()) engine::destroy(text);
    scoreText.reset();
    SpawnableBehaviour::onDisable();
}
