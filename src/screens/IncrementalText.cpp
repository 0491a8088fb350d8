/*
 * Moves a shown number toward its target in fixedUpdate, or sets it at once through setTextDirect.
 * setText changes the target alone, so a new target may arrive in the middle of a count.
 */
#include "screens/IncrementalText.h"

#include <cstdlib>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

engine::Label* IncrementalText::label() {
    if (!text) text = gameObject().getComponent<engine::Label>();
    return text.get();
}

std::string IncrementalText::format(int v) const { return (displayPlus ? "+ " : "") + std::to_string(v); }

void IncrementalText::start() { label(); }

void IncrementalText::setTextDirect(int v) {
    // Both values change together, so fixedUpdate finds no gap and leaves this text alone.
    currentValue = valueToReach = v;
    if (engine::Label* l = label()) l->text = isMadCoin ? std::to_string(v) + "/5" : format(v);
}

void IncrementalText::fixedUpdate() {
    if (timer > 0) {
        timer -= scene().time().fixedDeltaTime;
        return;
    }
    if (currentValue == valueToReach) return;
    // The difference of two ints may not fit one: take it in 64 bits.
    const long long gap = std::llabs(static_cast<long long>(valueToReach) - currentValue);
    // A gap of 57 gives a step of 5, a gap of 19 already gives 1. The step never exceeds the gap,
    // so the target is not overshot.
    const int step = gap > 10 ? static_cast<int>(gap / 10) : 1;
    valueToAdd = step;
    engine::Label* l = label();
    if (currentValue < valueToReach) {
        currentValue += step;
        if (l) l->text = format(currentValue);
        if (SoundManager::Instance) SoundManager::Instance->playSound(sound);
    } else {
        currentValue -= step;
        if (l) l->text = format(currentValue);
    }
    if (isMadCoin && currentValue == valueToReach && l) l->text = std::to_string(currentValue) + "/5";
    timer = delay;
}
