#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CatAvatar;

// The cat's eyes and mouth follow its animation state: each state is a short
// strip of face frames (open, blinking, closed, happy or angry eyes; the mouth
// shut or open), chosen from the time the animator has spent in the state. It
// sits on the avatar's object, beside its animator, and changes a picture only
// when the frame does.
class CatFace : public engine::Component {
public:
    struct Frame {
        const char* eyes;   // "cat/eye", "cat/eye_closed", ...: "_l" / "_r" are added
        const char* mouth;  // "cat/mouth" or "cat/mouth_open"
        bool operator==(const Frame&) const = default;
    };

    // The frame of `state` at `seconds` into it (`normalizedTime` for clips that are
    // posed, such as the eating that opens the mouth as a fish comes near).
    static Frame frameAt(const std::string& state, float seconds, float normalizedTime);

    engine::Ref<CatAvatar> avatar;

protected:
    void lateUpdate() override;

private:
    Frame shown_{nullptr, nullptr};
};
