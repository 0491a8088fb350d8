#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The states an animator can be in and the transitions between them: the
// asset a scene's animated object plays. States are named clips of a length
// in seconds; a transition leaves a state (or any state) when its trigger is
// set, its parameter conditions hold and, if it waits for it, the clip has
// played to its exit time.
struct AnimatorController {
    // A value of the clip at a time (seconds from the clip's start); between
    // two keys the value moves in a straight line.
    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    struct State {
        std::string name;
        float length = 1;   // seconds at speed 1
        bool loop = false;  // starts over at its end (the normalised time keeps counting); else holds its last frame
        // The clip's curve of the object's scale (x and y alike); none: the
        // clip leaves the scale alone.
        std::vector<Keyframe> scale;
    };

    struct Condition {
        enum class Kind { IfTrue, IfFalse, Equals, NotEqual, Greater, Less };
        std::string parameter;
        Kind kind = Kind::IfTrue;
        int threshold = 0;  // for the integer comparisons
    };

    struct Transition {
        std::string from;     // empty: from any state
        std::string to;
        std::string trigger;  // empty: no trigger needed
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;   // normalised time of the clip
        bool canTransitionToSelf = true;  // for transitions from any state
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    const State* findState(const std::string& name) const;
    // A curve's value at `time` seconds: the first key's before it, the last key's after it.
    static float sample(const std::vector<Keyframe>& curve, float time);
};

}  // namespace engine
