#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Rigidbody2D;

// A pin on its own object from which a body hangs: the body's point
// `connectedAnchor` (in the body's own frame, before its rotation) is held at
// this object's world position plus `anchor`, and the body turns freely
// round it, so it swings like a pendulum when the pin moves. Disabling the
// joint lets the body go; enabling it again takes the body back on the pin.
class HingeJoint2D : public Component {
public:
    Vec2 anchor;
    Vec2 connectedAnchor;

    void setConnectedBody(Rigidbody2D* body);
    Rigidbody2D* connectedBody() const { return body_.get(); }
    Vec2 pinPosition() const;

private:
    friend class Rigidbody2D;
    // After the body's free step from `before`: back on the pin, with the
    // speed and spin that move implies.
    void hold(Rigidbody2D& body, Vec2 before, float rotationBefore, float dt) const;

    Ref<Rigidbody2D> body_;
};

}  // namespace engine
