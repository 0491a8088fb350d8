/*
 * Checks three small helpers apart from the running game: counting a rectangle's corners on the
 * screen, fitting a rect to its sprite, and encrypting text with a key. The first two work on a
 * bare scene, with rectangles placed or stepped by hand. The encryption test needs no scene and
 * goes through static calls, where a refusal arrives as an exception.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/MainCamera.h"
#include "screens/RendererExtensions.h"
#include "screens/developer/DebugPivot.h"
#include "screens/developer/encryptorManager.h"

namespace {

struct OnScreen : testing::Test {
    engine::Scene scene;  // a 1080 x 1920 screen
    MainCamera& camera = scene.createObject("camera").addComponent<MainCamera>();
    engine::Transform& rect = scene.createObject("rect").transform();

    // A rectangle of the given size whose lower-left corner is at (x, y).
    void place(float x, float y, float w, float h) {
        // With the pivot at the lower-left corner, the position is that corner, which makes the
        // corner sums in the cases easy to follow.
        rect.pivot = {0, 0};
        rect.sizeDelta = {w, h};
        rect.setPosition({x, y, 0});
    }
};

TEST_F(OnScreen, CornersCountOnlyInsideTheScreen) {
    // The right and top edges themselves count as outside: 880 + 200 = 1080 loses both right
    // corners, while 879 + 200 = 1079 keeps them. At (-100, -100) the corners lie at -100 and 100,
    // so only (100, 100) is in.
    const struct {
        float x, y, w, h;
        int corners;
    } cases[] = {
        {100, 100, 200, 200, 4},
        {880, 100, 200, 200, 2},     // right side exactly on the right edge: outside
        {980, 100, 100, 200, 2},     // same, right corners at x = 1080
        {879, 100, 200, 200, 4},
        {100, 1920, 200, 200, 0},    // entirely above the screen
        {-100, -100, 200, 200, 1},   // only the top-right corner is in
        {-500, 100, 200, 200, 0},
    };
    for (const auto& c : cases) {
        place(c.x, c.y, c.w, c.h);
        EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(rect, camera), c.corners) << c.x << "," << c.y;
        // One corner is enough to be visible, and all four are needed to be fully visible.
        EXPECT_EQ(RendererExtensions::IsVisibleFrom(rect, camera), c.corners > 0);
        EXPECT_EQ(RendererExtensions::IsFullyVisibleFrom(rect, camera), c.corners == 4);
    }
}

TEST(DebugPivot, TheRectTakesItsSpritesSizeAndPivot) {
    engine::Scene scene;
    engine::GameObject& object = scene.createObject("picture");
    auto& image = object.addComponent<engine::Image>();
    object.addComponent<DebugPivot>();
    const engine::Vec2 before = object.transform().sizeDelta;
    // DebugPivot does its work in the scene's step, so each change is followed by one step before
    // it is checked.
    scene.step(0.016f);
    EXPECT_EQ(object.transform().sizeDelta.x, before.x) << "without a sprite nothing changes";

    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    image.sprite = engine::Sprite::create(texture, {0, 0, 200, 100}, {0.25f, 0.5f});
    scene.step(0.016f);
    // The size is in units, not pixels: at 100 pixels to the unit, 200 x 100 becomes 2 x 1.
    EXPECT_FLOAT_EQ(object.transform().sizeDelta.x, 2);
    EXPECT_FLOAT_EQ(object.transform().sizeDelta.y, 1);
    EXPECT_FLOAT_EQ(object.transform().pivot.x, 0.25f);
    EXPECT_FLOAT_EQ(object.transform().pivot.y, 0.5f);
}

TEST(encryptorManager, RoundTripsAndRefusesTheWrongKeyOrBrokenText) {
    // The texts cover an empty one, a single character, and letters that take more than one byte
    // in UTF-8.
    for (const std::string text : {"", "a", "support code 1234", "Grüße, ça va ? 12345678"}) {
        const std::string sealed = encryptorManager::EncryptString(text, "desk key");
        // The sealed text is base64, which comes in groups of four characters.
        EXPECT_EQ(sealed.size() % 4, 0u);
        EXPECT_NE(sealed, text);
        EXPECT_EQ(encryptorManager::DecryptString(sealed, "desk key"), text);
        std::string other;
        try {
            // A wrong key may be refused or may give some other text, since the padding can read
            // as valid by chance. Both outcomes pass, and only getting the original text back
            // fails.
            other = encryptorManager::DecryptString(sealed, "another key");
        } catch (const encryptorManager::Failure&) {
            continue;  // the padding did not read: refused
        }
        EXPECT_NE(other, text);
    }
    // Known answer: an empty message is one block of padding under MD5("") as the key.
    EXPECT_EQ(encryptorManager::EncryptString("", "").size(), 12u);
    // The broken texts fail at different stages: some have characters or a length that base64 does
    // not allow, while the one ending in "=" is well-formed and has to be refused after decoding.
    for (const char* broken : {"not base64!", "abc", "AAAAAAAAAAA=", "%%%%"})
        EXPECT_THROW(encryptorManager::DecryptString(broken, "desk key"), encryptorManager::Failure) << broken;
}

}  // namespace
