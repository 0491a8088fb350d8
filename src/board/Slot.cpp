#include "board/Slot.h"

#include "board/Board.h"
#include "platform/core/Scene.h"

std::deque<Slot::actionQueueElement> Slot::slotQueue;
int Slot::nbMaxOfSlotInSlotQueue = 350;
int Slot::indexOfLastActionQueueElementBeforeHypothese = 0;

engine::Prefab Slot::makeTemplate() {
    return {"Slot", [](engine::GameObject& object) {
                engine::Scene& scene = object.scene();
                engine::GameObject& image = scene.createObject("sprite", &object);
                engine::GameObject& blind = scene.createObject("blindSprite", &object);
                engine::GameObject& light = scene.createObject("highlight", &object);
                image.setActive(false);
                blind.setActive(false);
                light.setActive(false);
                Slot& slot = object.addComponent<Slot>();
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
    erase(true);
    showSprite(false);
    if (blindSprite) blindSprite->setActive(false);
    correctColorIndex = solutionIndex;
}

void Slot::Touch() {
    if (Board* owner = board.get())
        if (BoardLevelController* game = owner->services.game) game->SelectSlot(*this, false);
}

void Slot::toggle(engine::Color color, int index, bool hypothesis, bool coinRoll) {
    changeToColored(color, index, hypothesis, coinRoll, false);
    currentColorIndex = index;
}

void Slot::toggle(engine::Color color, int index, bool hypothesis, bool replay, bool coinRoll) {
    changeToColored(color, index, hypothesis, coinRoll, replay);
    currentColorIndex = index;
}

void Slot::changeToColored(engine::Color color, int index, bool hypothesis, bool coinRoll, bool replay) {
    Board* owner = board.get();
    BoardLevelController* game = owner ? owner->services.game : nullptr;

    SetHeatMapColor();
    if (!replay) addRecord();
    isHypotheseSlot = hypothesis;

    if (index != currentColorIndex && !(game && game->isMagicButtonOn()))
        if (BoardSoundPlayer* sound = owner ? owner->services.sound : nullptr) sound->playSound(BoardSoundPlayer::PLITCH);

    currentColorIndex = index;
    currentState = Colored;
    spritePicture = Picture::squareColorSprite;
    spriteColor = color;
    showSprite(true);
    punchSprite();

    if (hypothesis) {
        scaleCellTo({0.6f, 0.6f, 0});
        if (owner && index == correctColorIndex) ++owner->completion;
    } else if (replay) {
        scaleCellTo({1, 1, 0});
        if (owner) owner->checkThisSlot(*this);
    } else if (owner && index == correctColorIndex) {
        ++owner->completion;
    }

    // Only the player's own paint reaches a new best; the coin roll on it
    // belongs to the coins of the board.
    if (coinRoll && owner && index == correctColorIndex && owner->completion > owner->maxOfCompletion)
        owner->maxOfCompletion = owner->completion;

    SetBlindMode(playerColorBlind());
}

void Slot::erase(bool replay) {
    if (!replay) {
        addRecord();
        if (Board* owner = board.get(); owner && currentColorIndex == correctColorIndex) --owner->completion;
    }
    currentState = Empty;
    currentColorIndex = -1;
    // The first cell of a hypothesis keeps its tag in sight.
    if (!isFirstHypothese) showSprite(false);
    if (blindSprite) blindSprite->setActive(false);
}

void Slot::reverse(engine::Color color, States state, int index, bool wasHypothese, bool ishypothese) {
    if (state == Empty) {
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
    spritePicture = Picture::squareColorSprite;
    transform().localScale = engine::Vec3::one();
}

void Slot::setFirstHypothese() {
    isFirstHypothese = true;
    spritePicture = Picture::tagSprite;
    transform().localScale = engine::Vec3::one();
}

// Animated once the tween layer lands: the first hypothesis cell shrinks to 0
// over 0.7 s (in-back) before it comes back as a plain cell.
void Slot::reinitToDefaultSize() {
    transform().localScale = engine::Vec3::one();
    if (!isFirstHypothese) return;
    isFirstHypothese = false;
    reinitFirstHypothese();
}

void Slot::reinitFirstHypothese() {
    // Erasing once more, with a record, takes the tag away from an empty cell.
    if (currentState == Empty) erase(false);
    spritePicture = Picture::squareColorSprite;
    transform().localScale = engine::Vec3::one();
}

void Slot::ResetHypothese() {
    isFirstHypothese = false;
    isHypotheseSlot = false;
}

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
    HeatMapStrength = heatMapStrengthAt(game ? game->timeFromStart() : 0.0f);
}

engine::Color Slot::GetHeatMapColor() const {
    if (Board* owner = board.get()) {
        const int i = HeatMapStrength - 1;
        if (i >= 0 && i < static_cast<int>(owner->HeatMapColors.size())) return owner->HeatMapColors[i];
    }
    return {1, 0, 0, 1};
}

void Slot::SetBlindMode(bool on) {
    if (!isSpriteShown() || !blindSprite) return;
    // An empty first-hypothesis cell shows its tag but has no colour, hence no symbol.
    const bool shown = on && currentColorIndex >= 0;
    blindSprite->setActive(shown);
    blindSymbol = shown ? currentColorIndex : -1;
}

bool Slot::isSpriteShown() const { return sprite && sprite->activeSelf(); }

void Slot::addRecord() {
    slotQueue.push_back({currentState, spriteColor, engine::Ref<Slot>(this), currentColorIndex, isHypotheseSlot});
    if (static_cast<int>(slotQueue.size()) > nbMaxOfSlotInSlotQueue) {
        if (indexOfLastActionQueueElementBeforeHypothese > 0) --indexOfLastActionQueueElementBeforeHypothese;
        slotQueue.pop_front();
    }
}

void Slot::showSprite(bool shown) {
    if (sprite) sprite->setActive(shown);
}

void Slot::punchSprite() {
    if (sprite) sprite->transform().localScale = engine::Vec3::one();
}

void Slot::scaleCellTo(engine::Vec3 scale) { transform().localScale = scale; }

bool Slot::playerColorBlind() const {
    Board* owner = board.get();
    BoardPlayerData* data = owner ? owner->services.playerData : nullptr;
    return data && data->colorBlind();
}
