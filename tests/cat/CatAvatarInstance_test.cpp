/*
 * Follows CatAvatar::Instance while cats are set up, destroyed, doubled, copied and disabled.
 * CatTestScene makes a main cat itself unless it is given false, so the first test can build and
 * destroy its own. Copies are asked of the main cat with an owner, which later hands them back to
 * the pool.
 */
#include <gtest/gtest.h>

#include "CatTestScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

TEST(CatAvatarInstance, TheMainCatIsTheInstanceUntilItGoes) {
    {
        CatTestScene t(false);
        engine::GameObject& holder = t.scene.instantiate(CatAvatarPrefab::make(true));
        CatAvatar* main = CatAvatarPrefab::avatarOf(holder);
        EXPECT_EQ(CatAvatar::Instance, main) << "set up with the scene";
        EXPECT_TRUE(main->isMainCatavar);
        t.runFor(0.05);
        EXPECT_FALSE(main->isMainCatavar) << "the flag is spent once registered";
        EXPECT_EQ(CatAvatar::Instance, main);

        // The pointer has to be null right after destroy, with no frame run in between. The check
        // after the block covers the scene's teardown.
        engine::destroy(&holder);
        EXPECT_EQ(CatAvatar::Instance, nullptr);
    }
    EXPECT_EQ(CatAvatar::Instance, nullptr);
}

TEST(CatAvatarInstance, ASecondMainCatRemovesItself) {
    CatTestScene t;
    // Capturing starts before the second cat is made, because it logs and destroys itself during
    // instantiate.
    engine::LogCapture log;
    engine::GameObject& second = t.scene.instantiate(CatAvatarPrefab::make(true));
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(CatAvatar::Instance, t.cat);
    EXPECT_TRUE(log.contains("second main cat"));
}

TEST(CatAvatarInstance, CopiesAreNeverTheInstance) {
    CatTestScene t;
    SpawnableBehaviour& owner = t.scene.createObject("Tiles", t.canvasObject).addComponent<SpawnableBehaviour>();
    CatAvatar* copy = t.cat->SpawnCopy(owner);
    ASSERT_NE(copy, nullptr);
    t.runFor(0.05);
    EXPECT_NE(copy, t.cat);
    EXPECT_EQ(CatAvatar::Instance, t.cat);
    EXPECT_FALSE(copy->isMainCatavar);
    EXPECT_FALSE(copy->bubbleTxt);
    EXPECT_FALSE(copy->boxAndBodyGroup->activeSelf());
    // A copy is a picture: its hat takes no clicks, though the button component is still there,
    // switched off.
    EXPECT_FALSE(copy->hat->raycastTarget);
    EXPECT_FALSE(copy->hat->gameObject().getComponent<engine::Button>()->enabled());
    EXPECT_EQ(owner.listOfObjectsToRemove.size(), 1u);

    // Back in the pool and out again: the same copy, still without a bubble.
    owner.RemoveListOfObjects();
    EXPECT_EQ(t.pool->queuedCount(CatAvatarPrefab::HOLDER_NAME), 1);
    CatAvatar* again = t.cat->SpawnCopy(owner);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(CatAvatar::Instance, t.cat);

    // A copy dressed by id, as a leaderboard row does.
    again->SetCustomisationHat(2);
    EXPECT_EQ(t.spriteName(again->hat), "top_hat.png");
    // Dressing the copy must not reach the main cat, which keeps its own hat.
    EXPECT_EQ(t.spriteName(t.cat->hat), "painter_classic.png");
}

TEST(CatAvatarInstance, ACatWithoutATemplateMakesNoCopy) {
    CatTestScene t;
    SpawnableBehaviour& owner = t.scene.createObject("Tiles").addComponent<SpawnableBehaviour>();
    // An empty prefab leaves SpawnCopy nothing to instantiate, so it returns null and logs one
    // error.
    t.cat->holderPrefab = {};
    engine::LogCapture log;
    EXPECT_EQ(t.cat->SpawnCopy(owner), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST(CatAvatarInstance, DisablingTheCatKeepsWhatItSpawned) {
    CatTestScene t;
    engine::GameObject& spawned = t.cat->Spawn(engine::Prefab{"Heart", nullptr});
    t.holder().setActive(false);
    EXPECT_TRUE(spawned.activeSelf());
    EXPECT_EQ(t.cat->listOfObjectsToRemove.size(), 1u);
}
