#include "board/pencilToggleManager.h"

#include "board/Board.h"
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

void pencilToggleManager::awake() {
    if (isEraser) {
        tint(checkmark, engine::Color::black());
        color = engine::Color::black();
    }
    // The scene's binding of the toggle to this pencil, made once per object.
    if (engine::Toggle* t = toggle(); t && !bound) {
        t->onValueChanged.addPersistentListener(*this, [this](bool on) { switchPencil(on); });
        bound = true;
    }
}

void pencilToggleManager::Init(int pIndex, engine::Color colour) {
    index = pIndex;
    setColor(colour);
    const Board* owner = board.get();
    SetColorBlind(owner && owner->services.playerData && owner->services.playerData->colorBlind());
}

void pencilToggleManager::setColor(engine::Color colour) {
    tint(checkmark, colour);
    tint(brush, colour);
    color = colour;
}

void pencilToggleManager::SetColorBlind(bool on) {
    engine::Image* symbol = colorBlindImage.get();
    if (!symbol) return;
    const Board* owner = board.get();
    if (on && owner && index >= 0 && index < static_cast<int>(owner->colorBlindSprites.size()))
        symbol->sprite = owner->colorBlindSprites[index];
    symbol->gameObject().setActive(on);
}

void pencilToggleManager::ChangeBackgroundColor(engine::Color colour) {
    if (engine::Image* image = background.get()) image->color = colour;
}

void pencilToggleManager::switchPencil(bool isActive) {
    if (!isActive) return;
    if (Board* owner = board.get())
        if (BoardLevelPlay* level = owner->playServices.level) level->changeColor(index, true);
}

void pencilToggleManager::InitAnimation() {
    transform().localScale = {0, 0, 1};
    transformTween.kill();
    const float delay = 2.0f - 0.5f * static_cast<float>(index);
    transformTween = engine::tween::scaleTo(transform(), engine::Vec3::one(), 0.3f)
                         .setEase(engine::Ease::OutBack)
                         .setDelay(delay);
    if (index < 0) return;
    // A delayed call survives a hidden bar, as the pencils' intro must.
    invoke("selectColour", delay, [this] {
        Board* owner = board.get();
        if (!owner) return;
        if (BoardLevelPlay* level = owner->playServices.level) level->changeColor(index, false);
        if (BoardSoundPlayer* sound = owner->services.sound) sound->playSound(BoardSoundPlayer::PLITCH);
    });
}
