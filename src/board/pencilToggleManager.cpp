#include "board/pencilToggleManager.h"

#include "board/Board.h"
#include "board/Game.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {
void tint(const engine::Ref<engine::GameObject>& object, engine::Color color) {
    if (object)
        if (auto* image = object->getComponent<engine::Image>()) image->color = color;
}
}  // namespace

void pencilToggleManager::awake() {
    if (!isEraser) return;
    color = {0, 0, 0, 1};
    tint(checkmark, color);
    // The eraser's notice selects the eraser.
    index = -1;
}

void pencilToggleManager::Init(int pIndex, engine::Color pColor) {
    index = pIndex;
    setColor(pColor);
    const PlayerInfo* profile = DataContext::current().profile;
    SetColorBlind(profile && profile->colorBlind);
}

void pencilToggleManager::setColor(engine::Color pColor) {
    tint(checkmark, pColor);
    tint(brush, pColor);
    color = pColor;
}

void pencilToggleManager::SetColorBlind(bool on) {
    engine::Image* image = colorBlindImage.get();
    if (!image) return;
    if (!on) {
        image->gameObject().setActive(false);
        return;
    }
    const Board* board = Game::instance ? Game::instance->board.get() : nullptr;
    if (board && index >= 0 && index < static_cast<int>(board->colorBlindSprites.size()))
        image->sprite = board->colorBlindSprites[static_cast<std::size_t>(index)];
    image->gameObject().setActive(true);
}

void pencilToggleManager::ChangeBackgroundColor(engine::Color pColor) {
    if (background) background->color = pColor;
}

void pencilToggleManager::switchPencil(bool isActive) {
    Game* game = Game::instance;
    if (!game) return;
    if (!game->isEraserTempSelected) game->oldToggleSelected = &gameObject();
    if (isActive) game->changeColor(index, true);
}

void pencilToggleManager::InitAnimation() {
    engine::Transform& t = transform();
    t.localScale = {0, 0, 1};
    transformTween.kill();
    const float delay = 2 - 0.5f * static_cast<float>(index);
    transformTween = engine::tween::scaleTo(t, engine::Vec3{1, 1, 1}, 0.3f).setDelay(delay).setEase(engine::Ease::OutBack);
    if (index < 0) return;
    const int colour = index;
    invoke("selectColour", delay, [colour] {
        if (Game* game = Game::instance) {
            game->changeColor(colour, false);
            if (game->neighbours.sound) game->neighbours.sound->playSound(BoardSoundPlayer::PLITCH);
        }
    });
}
