/*
 * Describes the cat's animation as data: a list of states and the transitions between them, built
 * once and then shared read-only. Triggers lead into a state, one-shot states return to "idle"
 * when their clip ends, and the duringCusto flag moves the cat between "idle" and "idle_custo".
 * The names must match the triggers and clips that CatAvatar asks for by string.
 */
#include "cat/CatAnimatorController.h"

#include <string>

namespace {

using Controller = engine::AnimatorController;
using Condition = Controller::Condition;

std::shared_ptr<const Controller> build() {
    auto c = std::make_shared<Controller>();
    c->defaultState = "idle";
    auto state = [&](const std::string& name, float length, bool loop) { c->states.push_back({name, length, loop}); };
    // No starting state is filled in, so the transition is not tied to one particular state.
    auto onTrigger = [&](const std::string& trigger, const std::string& to, std::vector<Condition> conditions = {}) {
        Controller::Transition t;
        t.to = to;
        t.trigger = trigger;
        t.conditions = std::move(conditions);
        c->transitions.push_back(std::move(t));
    };
    // A new one-shot state needs this exit as well as its entry above, or the cat would stay in it
    // after the clip.
    auto backToRest = [&](const std::string& from) {
        Controller::Transition t;
        t.from = from;
        t.to = "idle";
        t.hasExitTime = true;
        c->transitions.push_back(std::move(t));
    };

    // Held states loop until another trigger.
    for (const char* name : {"idle", "sleep", "angry", "hypothese", "stop", "distract", "speak"}) state(name, 2, true);
    state("idle_custo", 2, true);
    // One-shot reactions.
    for (const char* name : {"happy", "badOnce", "speakShort", "equip", "intro", "custom_0", "custom_1"})
        state(name, 1, false);
    state("CatAnimationEat", 1, false);
    state("CatAnimationRandom", 1, false);

    for (const char* name : {"idle", "sleep", "angry", "hypothese", "stop", "distract", "speak", "happy", "badOnce",
                             "speakShort", "equip", "intro"})
        onTrigger(name, name);
    // Both variants share one trigger and are told apart by customIndex, which therefore has to be
    // set before "custom" fires, as CatAvatar::Touch does.
    onTrigger("custom", "custom_0", {{"customIndex", Condition::Kind::Equals, 0}});
    onTrigger("custom", "custom_1", {{"customIndex", Condition::Kind::Equals, 1}});
    // "eat" only ever names a stored state; its clip is played by name.
    onTrigger("eat", "CatAnimationEat");

    for (const char* name : {"happy", "badOnce", "speakShort", "equip", "intro", "custom_0", "custom_1",
                             "CatAnimationEat", "CatAnimationRandom"})
        backToRest(name);
    // While the customisation panel is open the cat rests in its dressing pose.
    c->transitions.push_back({"idle", "idle_custo", "", {{"duringCusto", Condition::Kind::IfTrue, 0}}});
    c->transitions.push_back({"idle_custo", "idle", "", {{"duringCusto", Condition::Kind::IfFalse, 0}}});
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CatAnimatorController::get() {
    // Initialised on the first call. Callers share the same object, which is why it is handed out
    // as const.
    static const std::shared_ptr<const Controller> controller = build();
    return controller;
}
