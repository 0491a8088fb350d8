#include "platform/physics/HingeJoint2D.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

float lengthOf(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vec2 rotated(Vec2 v, float degrees) {
    const float a = degrees / kDegrees;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The same turn, the short way round.
float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
    if (Rigidbody2D* old = body_.get(); old && old->hinge_.get() == this) old->hinge_ = nullptr;
    body_ = body;
    if (body) body->hinge_ = this;
}

Vec2 HingeJoint2D::pinPosition() const { return transform().position().xy() + anchor; }

void HingeJoint2D::hold(Rigidbody2D& body, Vec2 before, float rotationBefore, float dt) const {
    const Vec2 pin = pinPosition();
    const float length = lengthOf(connectedAnchor);
    if (length < 1e-4f) {
        // Pinned at its own centre: it goes where the pin goes and keeps its spin.
        body.position_ = pin;
    } else {
        Vec2 hanging = body.position_ - pin;
        float distance = lengthOf(hanging);
        if (distance < 1e-4f) {
            hanging = rotated(connectedAnchor, body.rotation_) * -1;
            distance = length;
        }
        body.position_ = pin + hanging * (length / distance);
        // The anchor points at the pin: the body turns with its swing.
        const Vec2 toPin = pin - body.position_;
        body.rotation_ = (std::atan2(toPin.y, toPin.x) - std::atan2(connectedAnchor.y, connectedAnchor.x)) * kDegrees;
        body.angularVelocity = dt > 0 ? wrapped(body.rotation_ - rotationBefore) / dt : 0;
    }
    if (dt > 0) body.velocity = (body.position_ - before) * (1 / dt);
}

}  // namespace engine
