#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class HingeJoint2D;

// A flat body moved by the fixed step: gravity, forces and drag, and the
// hinge it may hang from. The body keeps its own world position: when its
// parent moves it stays where it is and the hinge pulls it along, which is
// what makes a hanging thing swing behind a dragged one. Its object's world
// position and z rotation (degrees) follow the body after every step.
class Rigidbody2D : public Component {
public:
    float mass = 1;
    // World units are screen pixels: about 1 m = 100 px.
    Vec2 gravity{0, -981};
    float gravityScale = 1;
    float linearDrag = 0;  // share of the speed lost per second
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second

    // Acts over the next fixed step (force x step / mass of speed gained).
    void addForce(Vec2 force);
    // The body takes its object's place and rotation as they are now, after
    // code moved or re-parented it; speed and spin are kept.
    void syncToTransform();
    Vec2 position() const { return position_; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    friend class HingeJoint2D;
    void writeTransform();

    Vec2 position_;
    float rotation_ = 0;
    Vec2 pendingForce_;
    Ref<HingeJoint2D> hinge_;
};

}  // namespace engine
