/*
 * Keeps the state of one board cell and shows it through three child images. Painting, erasing and
 * undoing all end in changeToColored or erase, which also keep the board's completion count in
 * step. Changes made by the player first push the old state onto a queue shared by all cells,
 * while replayed ones push nothing, so undoing doesn't record itself. Cells painted as a
 * hypothesis are drawn smaller, and the first of them carries a tag picture until the hypothesis
 * ends.
 */
#include "board/Slot.h"

#include <algorithm>

#include "board/Board.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

// Shared by all cells, oldest record in front, so changes to different cells keep their order.
std::deque<Slot::actionQueueElement> Slot::slotQueue;
int Slot::nbMaxOfSlotInSlotQueue = 350;
// How many records at the front date from before the hypothesis; at zero, none may be dropped
// while it lasts.
int Slot::indexOfLastActionQueueElementBeforeHypothese = 0;

engine::Prefab Slot::makeTemplate(const BoardPictures& pictures) {
    // The pictures are captured by value, so the template stays usable after the caller's argument
    // is gone.
    return {"Slot", [pictures](engine::GameObject& object) {
                engine::Scene& scene = object.scene();
                engine::GameObject& image = scene.createObject("sprite", &object);
                engine::GameObject& blind = scene.createObject("blindSprite", &object);
                engine::GameObject& light = scene.createObject("highlight", &object);
                image.setActive(false);
                blind.setActive(false);
                light.setActive(false);
                // The cell takes the pointer even while empty; its picture fills it.
                object.addComponent<engine::Image>().color = engine::Color::clear();
                // Anchors from 0 to 1 with no extra size stretch each part over the cell, and with
                // raycastTarget off the pointer reaches the cell's own clear image.
                for (engine::GameObject* part : {&image, &blind, &light}) {
                    part->transform().anchorMin = {0, 0};
                    part->transform().anchorMax = {1, 1};
                    part->transform().sizeDelta = {0, 0};
                    part->addComponent<engine::Image>().raycastTarget = false;
                }
                // The symbol sits in the middle of the paint, small enough to leave the colour in sight.
                blind.transform().anchorMin = {0.22f, 0.22f};
                // The symbol spans 0.78 - 0.22 = 0.56 of the cell each way.
                blind.transform().anchorMax = {0.78f, 0.78f};
                blind.getComponent<engine::Image>()->preserveAspect = true;
                image.getComponent<engine::Image>()->sprite = pictures.cell;
                light.getComponent<engine::Image>()->sprite = pictures.cellHighlight;
                Slot& slot = object.addComponent<Slot>();
                slot.squareColorSprite = pictures.cell;
                slot.tagSprite = pictures.cellTag;
                slot.sprite = &image;
                slot.blindSprite = &blind;
                slot.highlight = &light;
            }};
}

void Slot::init(std::int16_t pLine, std::int16_t pColumn, int solutionIndex) {
    line = pLine;
    column = pColumn;
    // Neighbouring cells sit at different depths so their images never fight.
    if (engine::GameObject* image = sprite.get()) {
        engine::Vec3 position = image->transform().position();
        position.z = -static_cast<float>(2 * (column % 2) + (line % 2));
        image->transform().setPosition(position);
    }
    // Passing true clears the cell without a record and without touching completion. The picture
    // is then hidden separately, because erase leaves it visible on a first-hypothesis cell.
    erase(true);
    showSprite(false);
    if (blindSprite) blindSprite->setActive(false);
    correctColorIndex = solutionIndex;
    removeBonuses();
}

void Slot::Touch() {
    if (Board* owner = board.get())
        if (BoardLevelController* game = owner->services.game) game->SelectSlot(*this, false);
}

// The fourth argument is coinRoll here but replay in the five-argument overload, so check which
// one a call selects.
void Slot::toggle(engine::Color color, int index, bool hypothesis, bool coinRoll) {
    if (Board* owner = board.get())
        if (BoardLevelPlay* level = owner->playServices.level; level && level->season() == BoardLevelPlay::Spring)
            owner->PunchFlowers();
    changeToColored(color, index, hypothesis, coinRoll, false);
    currentColorIndex = index;
}

void Slot::toggle(engine::Color color, int index, bool hypothesis, bool replay, bool coinRoll) {
    changeToColored(color, index, hypothesis, coinRoll, replay);
    currentColorIndex = index;
}

// Common path for fresh paint and for replays. Steps that compare with or save the old state must
// come before the fields are overwritten.
void Slot::changeToColored(engine::Color color, int index, bool hypothesis, bool coinRoll, bool replay) {
    Board* owner = board.get();
    BoardLevelController* game = owner ? owner->services.game : nullptr;

    SetHeatMapColor();
    // Has to run before any field below changes, since the record copies the cell's present state.
    if (!replay) addRecord();
    isHypotheseSlot = hypothesis;

    // Compared before currentColorIndex is updated: repainting a cell in its own colour is silent.
    if (index != currentColorIndex && !(game && game->isMagicButtonOn()))
        if (BoardSoundPlayer* sound = owner ? owner->services.sound : nullptr) sound->playSound(BoardSoundPlayer::PLITCH);

    currentColorIndex = index;
    currentState = Colored;
    setPicture(squareColorSprite);
    spriteColor = color;
    if (engine::Image* image = sprite ? sprite->getComponent<engine::Image>() : nullptr) image->color = color;
    showSprite(true);
    punchSprite();

    // A correct hypothesis cell counts towards completion like any other. A replayed cell outside
    // a hypothesis leaves the counting to the board's checkThisSlot.
    if (hypothesis) {
        scaleCellTo({0.6f, 0.6f, 0});
        if (owner && index == correctColorIndex) ++owner->completion;
    } else if (replay) {
        scaleCellTo({1, 1, 0});
        if (owner) owner->checkThisSlot(*this);
    } else if (owner && index == correctColorIndex) {
        ++owner->completion;
    }

    // Painting a cell settles whatever it carries, replays included.
    if (owner && hasAnyBonus()) {
        owner->canGenerateCoins = true;
        owner->DisplayCoinCatch(*this, index == correctColorIndex);
    }

    // Only the player's own paint reaches a new best, and rolls for a coin.
    if (coinRoll && owner && index == correctColorIndex && owner->completion > owner->maxOfCompletion) {
        owner->maxOfCompletion = owner->completion;
        owner->RandomMagicCoin();
    }

    // Comes last because SetBlindMode needs the picture visible and the new colour index in place.
    SetBlindMode(playerColorBlind());
}

void Slot::erase(bool replay) {
    if (!replay) {
        addRecord();
        // The comparison must precede the reset to -1 below, or a correct cell would no longer be
        // recognised and completion would stay too high.
        if (Board* owner = board.get(); owner && currentColorIndex == correctColorIndex) --owner->completion;
    }
    currentState = Empty;
    currentColorIndex = -1;
    // The first cell of a hypothesis keeps its tag in sight.
    if (!isFirstHypothese) showSprite(false);
    if (blindSprite) blindSprite->setActive(false);
}

// Puts a recorded state back without adding a record. The cell returns as a hypothesis cell only
// if both flags are set.
void Slot::reverse(engine::Color color, States state, int index, bool wasHypothese, bool ishypothese) {
    if (state == Empty) {
        // erase(true) leaves completion alone, so a correct cell is subtracted here first.
        if (Board* owner = board.get(); owner && currentColorIndex == correctColorIndex) --owner->completion;
        currentColorIndex = -1;
        erase(true);
    } else {
        changeToColored(color, index, wasHypothese && ishypothese, false, true);
        currentColorIndex = index;
    }
}

void Slot::reverseFirstHypothese(engine::Color color, States state, int index) {
    reverse(color, state, index, false, false);
    setPicture(squareColorSprite);
    // changeToColored has just started a scale tween; it is stopped and the cell put straight at
    // full size.
    transformTween.kill();
    transform().localScale = engine::Vec3::one();
}

void Slot::setFirstHypothese() {
    isFirstHypothese = true;
    setPicture(tagSprite);
    // The tagged cell stays at full size, unlike the other hypothesis cells.
    transformTween.kill();
    transform().localScale = engine::Vec3::one();
}

// The first hypothesis cell shrinks away over 0.7 s before it comes back as a plain cell.
void Slot::reinitToDefaultSize() {
    transformTween.kill();
    transform().localScale = engine::Vec3::one();
    // Other cells are done once back at full size; only the tagged one goes on to the shrink.
    if (!isFirstHypothese) return;
    // Cleared before the callback runs, so that the erase in reinitFirstHypothese can hide the
    // picture.
    isFirstHypothese = false;
    transformTween.kill();
    spriteTween.kill();
    engine::tween::killTweensOf(transform());
    engine::Sequence shrink = engine::tween::sequence(*this);
    shrink.append(engine::tween::scaleTo(transform(), engine::Vec3::zero(), 0.7f).setEase(engine::Ease::InBack))
        .appendCallback([this] { reinitFirstHypothese(); });
    transformTween = shrink;
    if (Board* owner = board.get()) owner->AddTweenToList(shrink);
}

void Slot::reinitFirstHypothese() {
    // Erasing once more, with a record, takes the tag away from an empty cell.
    if (currentState == Empty) erase(false);
    setPicture(squareColorSprite);
    // The shrink ended at zero scale, so without this the cell would stay invisible.
    transform().localScale = engine::Vec3::one();
}

void Slot::ResetHypothese() {
    isFirstHypothese = false;
    isHypotheseSlot = false;
}

// Each threshold belongs to the higher step: 89 gives 2, 90 gives 3. The result stays within 1 to
// 5.
int Slot::heatMapStrengthAt(float t) {
    if (t >= 300) return 5;
    if (t >= 180) return 4;
    if (t >= 90) return 3;
    if (t >= 45) return 2;
    return 1;
}

void Slot::SetHeatMapColor() {
    Board* owner = board.get();
    BoardLevelController* game = owner ? owner->services.game : nullptr;
    // Without a controller the time counts as 0, which gives strength 1. Replays pass here too, so
    // a restored cell takes the strength of the moment it is restored.
    HeatMapStrength = heatMapStrengthAt(game ? game->timeFromStart() : 0.0f);
}

engine::Color Slot::GetHeatMapColor() const {
    if (Board* owner = board.get()) {
        // Strengths start at 1 and the colour list at 0; a strength outside the list falls back to
        // red.
        const int i = HeatMapStrength - 1;
        if (i >= 0 && i < static_cast<int>(owner->HeatMapColors.size())) return owner->HeatMapColors[i];
    }
    return {1, 0, 0, 1};
}

void Slot::SetBlindMode(bool on) {
    if (!isSpriteShown() || !blindSprite) return;
    // An empty first-hypothesis cell shows its tag but has no colour, hence no symbol.
    const bool shown = on && currentColorIndex >= 0;
    blindSymbol = shown ? currentColorIndex : -1;
    if (shown)
        if (auto* symbol = blindSprite->getComponent<engine::Image>())
            if (const Board* owner = board.get();
                owner && currentColorIndex < static_cast<int>(owner->colorBlindSprites.size()))
                symbol->sprite = owner->colorBlindSprites[static_cast<std::size_t>(currentColorIndex)];
    blindSprite->setActive(shown);
}

bool Slot::isSpriteShown() const { return sprite && sprite->activeSelf(); }

std::shared_ptr<engine::Sprite> Slot::shownPicture() const {
    const engine::Image* image = sprite ? sprite->getComponent<engine::Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

void Slot::setPicture(const std::shared_ptr<engine::Sprite>& picture) {
    if (engine::Image* image = sprite ? sprite->getComponent<engine::Image>() : nullptr) image->sprite = picture;
}

void Slot::addRecord() {
    // Saves the state before the change, with a Ref to the cell it belongs to.
    slotQueue.push_back({currentState, spriteColor, engine::Ref<Slot>(this), currentColorIndex, isHypotheseSlot});
    if (static_cast<int>(slotQueue.size()) <= nbMaxOfSlotInSlotQueue) return;
    // During a hypothesis only the records from before it may go: its first
    // record is what ends it on undo. The controller refuses the change that
    // would need more room (hypothesisRecordsFull), so this keeps at most a
    // tool's few extra records.
    Board* owner = board.get();
    const BoardLevelController* game = owner ? owner->services.game : nullptr;
    const bool hypothesis = game && game->isInHypotheseMode();
    // Nothing older than the hypothesis is left to drop, so the queue is allowed to grow past its
    // limit.
    if (hypothesis && indexOfLastActionQueueElementBeforeHypothese <= 0) return;
    // Dropping the front record shifts the rest down by one: with 351 records and a mark of 40,
    // 350 remain and the mark becomes 39.
    if (indexOfLastActionQueueElementBeforeHypothese > 0) --indexOfLastActionQueueElementBeforeHypothese;
    slotQueue.pop_front();
}

bool Slot::hypothesisRecordsFull() {
    return indexOfLastActionQueueElementBeforeHypothese <= 0 &&
           static_cast<int>(slotQueue.size()) >= nbMaxOfSlotInSlotQueue;
}

// Once records are taken off the queue, the mark may not exceed what remains: a mark of 40 with 38
// records left becomes 38.
void Slot::undoRecordTakenBack() {
    indexOfLastActionQueueElementBeforeHypothese =
        std::min(indexOfLastActionQueueElementBeforeHypothese, static_cast<int>(slotQueue.size()));
}

void Slot::showSprite(bool shown) {
    if (sprite) sprite->setActive(shown);
}

void Slot::punchSprite() {
    engine::GameObject* image = sprite.get();
    if (!image) return;
    spriteTween.kill();
    // An interrupted punch may leave the picture at an odd size, so each one starts again from
    // full scale.
    image->transform().localScale = engine::Vec3::one();
    spriteTween = engine::tween::punchScale(image->transform(), {-0.4f, -0.4f, 1}, 0.3f, 10, 1)
                      .setEase(engine::Ease::OutBounce);
}

void Slot::scaleCellTo(engine::Vec3 scale) {
    // Stops the previous scaling first, so two tweens never pull the cell to different sizes.
    transformTween.kill();
    // A hypothesis cell shrinks over 0.5 s, a replayed one settles in 0.1 s.
    const float duration = scale.x < 1 ? 0.5f : 0.1f;
    transformTween = engine::tween::scaleTo(transform(), scale, duration);
}

// Without a board or player data the answer is false, and no symbol is shown.
bool Slot::playerColorBlind() const {
    Board* owner = board.get();
    BoardPlayerData* data = owner ? owner->services.playerData : nullptr;
    return data && data->colorBlind();
}
