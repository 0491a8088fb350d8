/*
 * Links a palette toggle to the level controller: awake subscribes switchPencil to the toggle, and
 * switchPencil passes the press on and selects the colour by index. Init gives a pencil its index,
 * colour and colour-blind symbol, while an eraser sets itself up in awake with black and index -1.
 * InitAnimation scales the object up from nothing and, for pencils, selects the colour after the
 * same delay.
 */
#include "board/pencilToggleManager.h"

#include "board/Board.h"
#include "board/Game.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace {

void tint(const engine::Ref<engine::GameObject>& part, engine::Color colour) {
    if (engine::GameObject* object = part.get())
        if (auto* image = object->getComponent<engine::Image>()) image->color = colour;
}

}  // namespace

engine::Toggle* pencilToggleManager::toggle() const { return gameObject().getComponent<engine::Toggle>(); }

// The fallback is looked up on each call and not stored, so the pencil follows a change of
// Game::instance. The result may be null, and callers check it.
Board* pencilToggleManager::owner() const {
    if (Board* b = board.get()) return b;
    return Game::instance ? Game::instance->board.get() : nullptr;
}

void pencilToggleManager::awake() {
    if (isEraser) {
        color = engine::Color::black();
        tint(checkmark, color);
        // The eraser's notice selects the eraser.
        index = -1;
    }
    // The scene's binding of the toggle to this pencil, made once per object.
    if (engine::Toggle* t = toggle(); t && !bound) {
        t->onValueChanged.addPersistentListener(*this, [this](bool on) { switchPencil(on); });
        bound = true;
    }
}

void pencilToggleManager::Init(int pIndex, engine::Color colour) {
    // The index must be set before SetColorBlind runs, because that picks the symbol by it.
    index = pIndex;
    setColor(colour);
    const Board* b = owner();
    SetColorBlind(b && b->services.playerData && b->services.playerData->colorBlind());
}

void pencilToggleManager::setColor(engine::Color colour) {
    tint(checkmark, colour);
    tint(brush, colour);
    color = colour;
}

void pencilToggleManager::SetColorBlind(bool on) {
    engine::Image* symbol = colorBlindImage.get();
    if (!symbol) return;
    const Board* b = owner();
    // The eraser's -1 and an index past the end of the list leave the present sprite in place.
    if (on && b && index >= 0 && index < static_cast<int>(b->colorBlindSprites.size()))
        symbol->sprite = b->colorBlindSprites[static_cast<std::size_t>(index)];
    symbol->gameObject().setActive(on);
}

void pencilToggleManager::ChangeBackgroundColor(engine::Color colour) {
    if (engine::Image* image = background.get()) image->color = colour;
}

// Both switching on and switching off are reported to the level, but only switching on changes the
// colour.
void pencilToggleManager::switchPencil(bool isActive) {
    Board* b = owner();
    BoardLevelPlay* level = b ? b->playServices.level : nullptr;
    if (!level) return;
    level->pencilSwitched(gameObject());
    if (isActive) level->changeColor(index, true);
}

void pencilToggleManager::InitAnimation() {
    transform().localScale = {0, 0, 1};
    transformTween.kill();
    // Lower indices wait longer: index 3 starts after 0.5 s, index 0 after 2 s. Each pencil
    // selects its colour as it appears, so the last selection to run is that of index 0. The
    // eraser's -1 gives 2.5 s.
    const float delay = 2.0f - 0.5f * static_cast<float>(index);
    transformTween = engine::tween::scaleTo(transform(), engine::Vec3::one(), 0.3f)
                         .setEase(engine::Ease::OutBack)
                         .setDelay(delay);
    if (index < 0) return;
    // A delayed call survives a hidden bar, as the pencils' intro must.
    invoke("selectColour", delay, [this] {
        Board* b = owner();
        if (!b) return;
        if (BoardLevelPlay* level = b->playServices.level) level->changeColor(index, false);
        if (BoardSoundPlayer* sound = b->services.sound) sound->playSound(BoardSoundPlayer::PLITCH);
    });
}
