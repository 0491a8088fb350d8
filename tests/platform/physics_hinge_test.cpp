// The small 2D body and hinge: a free body falls and takes a push; a hung
// body keeps its length from the pin, swings through and lags behind a pin
// that moves; a disabled hinge lets it go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A pin at (500, 1000) and a body hanging 100 below it by its top point.
struct Pendulum {
    Scene scene;
    GameObject& pin = scene.createObject("Pin");
    HingeJoint2D& hinge = pin.addComponent<HingeJoint2D>();
    GameObject& fish = scene.createObject("Fish", &pin);
    Rigidbody2D& body = fish.addComponent<Rigidbody2D>();
    Pendulum() {
        scene.time().fixedDeltaTime = 0.01f;
        pin.transform().localPosition = {500, 1000, 0};
        hinge.connectedAnchor = {0, 100};
        hinge.setConnectedBody(&body);
        fish.transform().localPosition = {0, -100, 0};
        body.syncToTransform();
    }
    float length() const { return distance(body.position(), hinge.pinPosition()); }
};

}  // namespace

TEST(Rigidbody2D, FallsUnderGravityAndTakesAPushForOneStep) {
    Scene scene;
    scene.time().fixedDeltaTime = 0.02f;
    GameObject& bones = scene.createObject("Bones");
    bones.transform().localPosition = {100, 500, 3};
    auto& body = bones.addComponent<Rigidbody2D>();
    body.mass = 2;
    body.addForce({100, 1000});
    scene.step(0.02f);
    // One step: the push gives force x step / mass, gravity takes its share.
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-4f);
    EXPECT_NEAR(body.velocity.y, 10.0f - 981 * 0.02f, 1e-3f);
    scene.step(0.02f);
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-4f) << "the push lasts one step";
    EXPECT_NEAR(body.velocity.y, 10.0f - 981 * 0.04f, 1e-3f);
    scene.runFor(1.0, 0.02f);
    EXPECT_LT(bones.transform().position().y, 500) << "it fell";
    EXPECT_FLOAT_EQ(bones.transform().position().z, 3) << "depth is not the body's";
}

TEST(HingeJoint2D, AHungBodySwingsThroughAtItsLengthAndTurnsWithTheSwing) {
    Pendulum p;
    p.fish.transform().localPosition = {100, 0, 0};  // held out level with the pin
    p.body.syncToTransform();
    float leftMost = 1e9f, lowest = 1e9f, worstLength = 0;
    for (int i = 0; i < 120; ++i) {  // about half a period of a 1 m pendulum
        p.scene.step(0.01f);
        leftMost = std::min(leftMost, p.body.position().x);
        lowest = std::min(lowest, p.body.position().y);
        worstLength = std::max(worstLength, std::abs(p.length() - 100));
    }
    EXPECT_LT(worstLength, 0.01f) << "the pin holds it at its length";
    EXPECT_LT(lowest, 900.5f) << "it passed under the pin";
    EXPECT_LT(leftMost, 450) << "and swung out on the other side";
    // Its top point faces the pin: straight below it, no turn.
    p.fish.transform().localPosition = {0, -100, 0};
    p.body.syncToTransform();
    p.body.velocity = {};
    p.scene.step(0.01f);
    EXPECT_NEAR(std::remainder(p.body.rotation(), 360.0f), 0, 0.5f);
    EXPECT_NEAR(p.fish.transform().localEulerAngles.z, p.body.rotation(), 1e-4f);
}

TEST(HingeJoint2D, ABodyLagsBehindAMovedPinThenFollowsIt) {
    Pendulum p;
    p.scene.runFor(0.2, 0.01f);
    ASSERT_NEAR(p.body.position().x, 500, 0.01f);
    p.pin.transform().localPosition = {560, 1000, 0};
    p.scene.step(0.01f);
    // Pulled along at its length, but behind the pin: leaning, not carried.
    EXPECT_LT(p.body.position().x, 560 - 10);
    EXPECT_GT(p.body.position().x, 500);
    EXPECT_NEAR(p.length(), 100, 0.01f);
    EXPECT_GT(std::abs(std::remainder(p.body.rotation(), 360.0f)), 5) << "it leans towards the pin";
    p.body.linearDrag = 2;
    p.scene.runFor(8, 0.01f);
    EXPECT_NEAR(p.body.position().x, 560, 2) << "it settles under the pin";
}

TEST(HingeJoint2D, ADisabledHingeLetsGoAndAnEnabledOneTakesItBack) {
    Pendulum p;
    p.hinge.setEnabled(false);
    p.body.addForce({0, 1000});
    p.scene.runFor(1, 0.01f);
    EXPECT_GT(p.length(), 300) << "free: it fell away from the pin";
    p.hinge.setEnabled(true);
    p.scene.step(0.01f);
    EXPECT_NEAR(p.length(), 100, 0.01f);
    // A body whose hinge went to another body is free again.
    GameObject& other = p.scene.createObject("Other", &p.pin);
    p.hinge.setConnectedBody(&other.addComponent<Rigidbody2D>());
    p.scene.runFor(1, 0.01f);
    EXPECT_GT(p.length(), 300);
}
