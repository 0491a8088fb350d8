#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// Stands in for the UI widgets: an image with a colour and a fill.
struct FakeImage : Component {
    Color color = Color::white();
    float fillAmount = 0;
};

struct ValueTweens : ::testing::Test {
    Scene scene;
    // Built from scene, so it must stay declared after it; image in turn needs object.
    GameObject& object = scene.createObject("image");
    FakeImage& image = object.addComponent<FakeImage>();

    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) scene.step(dt);
    }
};

}  // namespace

TEST_F(ValueTweens, FadeMovesOnlyTheAlpha) {
    image.color = {0.2f, 0.4f, 0.6f, 1};
    tween::fadeTo(image, 0.25f, 0.3f).setDelay(0.2f).setEase(Ease::Linear);
    frames(4);
    image.color.r = 0.9f;  // a colour change meanwhile is kept
    EXPECT_EQ(image.color.a, 1);
    frames(3);
    // The four earlier frames used up the 0.2 s delay. Three more make 0.15 s of 0.3 s, so alpha
    // is 1 - 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(image.color.a, 0.625f, 1e-3f);
    frames(3);
    EXPECT_EQ(image.color, Color(0.9f, 0.4f, 0.6f, 0.25f));
}

TEST_F(ValueTweens, ColourAndFill) {
    tween::colorTo(image, Color{0, 0, 0, 0.5f}, 0.2f).setEase(Ease::Linear);
    tween::fillTo(image, 1, 0.4f).setEase(Ease::Linear);
    frames(2);
    // After 0.1 s the colour is half-way (alpha 1 to 0.5 gives 0.75), while the fill has done 0.1
    // / 0.4 of its way.
    EXPECT_NEAR(image.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(image.color.a, 0.75f, 1e-3f);
    EXPECT_NEAR(image.fillAmount, 0.25f, 1e-3f);
    frames(6);
    EXPECT_EQ(image.color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(image.fillAmount, 1);
}

TEST_F(ValueTweens, GetterSetterPairOnAnyTargetAndWithout) {
    float size = 10;
    Vec2 offset{};
    tween::to(image, [&] { return size; }, [&](float v) { size = v; }, 20.f, 0.2f);
    Tween free = tween::to(scene, [&] { return offset; }, [&](Vec2 v) { offset = v; }, Vec2{4, 8}, 0.2f);
    frames(4);
    EXPECT_EQ(size, 20);
    EXPECT_EQ(offset, Vec2(4, 8));
    EXPECT_FALSE(free.isActive());
}

TEST_F(ValueTweens, YoyoLoopsGoBackAndForthAndEndOnTheLastLeg) {
    // A flash: white to clear and back, five legs of 0.25 s.
    int completions = 0;
    tween::fadeTo(image, 0, 0.25f).setLoops(5, LoopType::Yoyo).setEase(Ease::Linear).onComplete([&] {
        ++completions;
    });
    frames(5, 0.05f);
    EXPECT_NEAR(image.color.a, 0, 1e-3f);
    frames(2, 0.05f);
    // The second leg runs back towards white: 0.1 s of 0.25 s gives 0.4.
    EXPECT_NEAR(image.color.a, 0.4f, 1e-3f);
    frames(3, 0.05f);
    EXPECT_NEAR(image.color.a, 1, 1e-3f);
    frames(20, 0.05f);
    // Five legs last 1.25 s and 1.5 s have passed. An odd number of legs ends at the target, and
    // completion fires once for the whole tween, not once a leg.
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweens, EndlessLoopsRunUntilKilledAndKillCompleteEndsTheCurrentLoop) {
    int completions = 0;
    Tween tw = tween::fillTo(image, 1, 0.2f).setLoops(-1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    frames(100);
    EXPECT_TRUE(tw.isActive());
    frames(1);
    // 100 frames are 25 whole loops of 0.2 s. The next frame is a quarter into a loop that started
    // again from 0.
    EXPECT_NEAR(image.fillAmount, 0.25f, 1e-3f);
    tw.kill(true);
    EXPECT_EQ(image.fillAmount, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweens, ZeroDurationMadeInAFrameEndsInThatFrame) {
    struct Starter : Component {
        FakeImage* image = nullptr;
        void update() override { tween::fadeTo(*image, 0, 0); }
    };
    object.addComponent<Starter>().image = &image;
    scene.step(0.05f);
    EXPECT_EQ(image.color.a, 0);
}
