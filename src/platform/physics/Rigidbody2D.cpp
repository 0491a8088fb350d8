/*
 * Steps a body by updating its velocity first and then moving it with the new velocity. An enabled
 * hinge that names this body may then correct the result, and only after that is it copied to the
 * transform.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/HingeJoint2D.h"

namespace engine {

void Rigidbody2D::awake() { syncToTransform(); }

void Rigidbody2D::addForce(Vec2 force) { pendingForce_ = pendingForce_ + force; }

void Rigidbody2D::syncToTransform() {
    position_ = transform().position().xy();
    rotation_ = transform().localEulerAngles.z;
}

void Rigidbody2D::setRotation(float degrees) {
    rotation_ = degrees;
    transform().localEulerAngles.z = degrees;
}

void Rigidbody2D::fixedUpdate() {
    const float dt = scene().time().fixedDeltaTime;
    const Vec2 before = position_;
    const float rotationBefore = rotation_;
    // A mass of zero or less makes added forces do nothing, while gravity still acts.
    const float inverseMass = mass > 0 ? 1 / mass : 0;
    velocity = velocity + gravity * (gravityScale * dt) + pendingForce_ * (inverseMass * dt);
    pendingForce_ = Vec2::zero();
    // Dividing keeps the factor between 0 and 1 however strong the drag: 50 at a step of 0.02 s
    // halves the speed.
    if (linearDrag > 0) velocity = velocity * (1 / (1 + linearDrag * dt));
    position_ = position_ + velocity * dt;
    rotation_ += angularVelocity * dt;
    if (HingeJoint2D* hinge = hinge_.get(); hinge && hinge->isActiveAndEnabled() && hinge->connectedBody() == this)
        hinge->hold(*this, before, rotationBefore, dt);
    writeTransform();
}

void Rigidbody2D::writeTransform() {
    // The body is flat, so the object's depth is read back and kept.
    const Vec3 world = transform().position();
    transform().setPosition({position_.x, position_.y, world.z});
    transform().localEulerAngles.z = rotation_;
}

}  // namespace engine
