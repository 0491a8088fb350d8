#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Board;
class Slot;
namespace engine {
class Image;
class Label;
}  // namespace engine

// The shape shared by the timed madness bonuses (timer, pencil, snowball,
// fish, star): a dial that turns `tic` degrees per fixed step, and a count of
// ticks left that drops by one per full turn. At 0 the bonus runs out.
class TimedMagicBonus : public engine::Component {
public:
    int BonusTime = 0;  // ticks left, shown by the label
    engine::Ref<engine::Image> rotationIndicator;
    int rotationController = 0;  // degrees turned in the current tick
    engine::Ref<engine::Label> timerText;
    engine::Ref<Slot> ownerSlot;
    int tic = 5;
    bool isinitiated = false;
    engine::Tween timerTween;  // the label's punch

    void Init(Slot& cell);
    int getTime() const { return BonusTime; }

protected:
    void start() override { rotationController = 0; }
    void fixedUpdate() override;
    void onDisable() override { killTweens(false); }

    // The value Init gives BonusTime.
    virtual int initialTime(Slot& cell) { return 15; }
    // Clockwise dials turn by -tic.
    virtual bool clockwise() const { return true; }
    // The owner's flag of this kind.
    virtual void clearOwnerFlag(Slot& owner) = 0;
    virtual void killTweens(bool completeLabel);
    // The punches of one tick.
    virtual void punchTick();
    Board* board() const;
    // Ends the bonus: tweens killed, flag cleared, back to the pool.
    void terminate();

private:
    void expire();
};
