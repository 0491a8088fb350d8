#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "screens/SoundManager.h"

// A number label that counts toward its target, one step every `delay`
// seconds of fixed steps: big gaps close by a tenth at a time, the last ten
// by one. Counting up plays `sound` on each step; counting down is silent.
class IncrementalText : public engine::Component {
public:
    engine::Ref<engine::Label> text;  // its own object's label when not set
    float timer = 0;
    int currentValue = 0;
    int valueToReach = 0;
    int valueToAdd = 1;
    float delay = 0.01f;
    SoundManager::SOUND_ID sound = SoundManager::INCREMENT;
    bool audioWait = false;
    bool displayPlus = false;  // "+ 12"
    bool isMadCoin = false;    // "3/5" once at rest

    void setText(int v) { valueToReach = v; }
    void setTextDirect(int v);
    bool isSuperiorToZero() const { return currentValue > 0; }
    // What the label shows for a value while counting.
    std::string format(int v) const;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    engine::Label* label();
};
