/*
 * Checks that the first AnalyticsManager of a scene stays the one Instance() returns, that a
 * second one destroys its own object, and that the accessor is null again once the scene is gone.
 */
#include <gtest/gtest.h>

#include "online/AnalyticsManager.h"
#include "platform/core/Scene.h"

using namespace engine;

TEST(AnalyticsManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysReachable) {
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    {
        Scene scene;
        auto& first = scene.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
        GameObject& copy = scene.createObject("AnalyticsManager (copy)");
        copy.addComponent<AnalyticsManager>();
        EXPECT_TRUE(copy.destroyed());
        EXPECT_EQ(AnalyticsManager::Instance(), &first);
        // The frame gives the copy's removal time to finish, so the call below shows that the
        // accessor still works afterwards.
        scene.step(0.016f);
        AnalyticsManager::Instance()->analyseBuyCusto("Hats", "hat_pirate", 500, "RARE");
    }
    // The scene took its manager with it: no dangling accessor into the next one.
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    Scene next;
    auto& fresh = next.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::Instance(), &fresh);
}
