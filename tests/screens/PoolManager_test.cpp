/*
 * Drives the object pool in a small scene and checks which copy it hands out and in what state,
 * comparing addresses to tell a reused copy from a new one. A copy travels from Spwan to its user,
 * back through Despawn into a queue kept per name, and out again on a later Spwan. The owner tests
 * take the same path through SpawnableBehaviour, whose listOfObjectsToRemove holds what an owner
 * still has to give back. Scene time moves only through step and runFor, so a delayed return can
 * happen only inside those calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/PoolManager.h"
#include "screens/SpawnableBehaviour.h"

using namespace engine;

namespace {

// The state decides whether disabling the owner's object returns what it spawned: DISABLE does,
// MANUAL and DESTROY leave the list alone.
struct Owner : SpawnableBehaviour {
    explicit Owner(RESET_OBJECT_STATE state) { resetObjectState = state; }
};

// Like the board: its own disable step replaces the base's.
struct OwnDisableStep : SpawnableBehaviour {
    // Counts calls to the override. It never calls the base version, so disabling this owner
    // returns nothing.
    int disables = 0;
    void onDisable() override { ++disables; }
};

class Pool : public ::testing::Test {
protected:
    Pool() : pool(scene.createObject("PoolManager").addComponent<PoolManager>()) {}

    // Must stay declared before pool: members are initialised in declaration order, and the
    // constructor creates the pool's object in this scene.
    Scene scene;
    PoolManager& pool;
    // The template's scale is 2 so that a copy with scale 1 proves the pool set it, rather than
    // kept the template's value.
    Prefab coin{"Coin", [](GameObject& o) { o.transform().localScale = {2, 2, 2}; }};
};

}  // namespace

TEST_F(Pool, FirstCopyBearsTheTemplateNameAndComesBackWithScaleOne) {
    EXPECT_EQ(PoolManager::Instance(), &pool);
    GameObject& first = pool.Spwan(coin, true);
    EXPECT_EQ(first.name(), "Coin");
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.transform().localScale, Vec3::one());

    GameObject& parent = scene.createObject("row");
    first.setParent(&parent, false);
    // Values unlike the defaults, to show what the second take resets and what it leaves: scale 3
    // comes back as 1, while position 7, 8 and the parent stay.
    first.transform().localPosition = {7, 8, 0};
    first.transform().localScale = {3, 3, 3};
    pool.Despawn(&first);
    EXPECT_FALSE(first.activeSelf());

    GameObject& again = pool.Spwan(coin, true);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().localScale, Vec3::one());
    // The pool never moves it: the caller places what it takes.
    EXPECT_EQ(again.parent(), &parent);
    EXPECT_EQ(again.transform().localPosition, Vec3(7, 8, 0));
}

// Passing false means "do not activate", not "deactivate": a queued copy keeps the inactive state
// Despawn gave it, and a fresh copy starts as its template does.
TEST_F(Pool, WithoutActivationAQueuedCopyStaysInactiveAndANewOneFollowsItsTemplate) {
    GameObject& queued = pool.Spwan(coin, true);
    pool.Despawn(&queued);
    EXPECT_FALSE(pool.Spwan(coin, false).activeSelf());

    Prefab hidden{"Hidden", nullptr, /*active*/ false};
    EXPECT_FALSE(pool.Spwan(hidden, false).activeSelf());
    EXPECT_TRUE(pool.Spwan(hidden, true).activeSelf());
    // The queue for Coin is empty again here, since the one returned copy was taken above and
    // never given back.
    EXPECT_TRUE(pool.Spwan(coin, false).activeSelf());  // a new copy of an active template
}

TEST_F(Pool, ReturningTwiceQueuesOnce) {
    GameObject& object = pool.Spwan(coin, true);
    pool.Despawn(&object);
    pool.Despawn(&object);
    // Two entries for one object would hand it to two callers at once, which is why the second
    // take below must give a different address.
    EXPECT_EQ(pool.queuedCount("Coin"), 1);
    EXPECT_EQ(&pool.Spwan(coin, true), &object);
    EXPECT_NE(&pool.Spwan(coin, true), &object);
}

TEST_F(Pool, NullAndDestroyedObjectsAreIgnored) {
    pool.Despawn(nullptr);
    pool.Despawn(nullptr, 0.1f);
    GameObject& object = pool.Spwan(coin, true);
    destroy(&object);
    // The pointer can still be read here, because destroy only marks the object and its memory
    // goes at the end of the frame.
    pool.Despawn(&object);
    EXPECT_EQ(pool.queuedCount("Coin"), 0);
}

TEST_F(Pool, AnObjectIsFiledUnderTheNameItHasWhenReturned) {
    GameObject& object = pool.Spwan(coin, true);
    object.setName("Gold");
    pool.Despawn(&object);
    EXPECT_EQ(pool.queuedCount("Coin"), 0);
    EXPECT_EQ(pool.queuedCount("Gold"), 1);
    EXPECT_NE(&pool.Spwan(coin, true), &object);
    // Queues are matched by name and not by template: a copy made from coin, renamed to Gold,
    // serves a request for an unrelated Gold prefab.
    EXPECT_EQ(&pool.Spwan(Prefab{"Gold", nullptr}, true), &object);
}

TEST_F(Pool, AQueuedObjectDestroyedWithItsFormerParentIsNeverHandedOut) {
    GameObject& board = scene.createObject("board");
    GameObject& gone = pool.Spwan(coin, true);
    GameObject& kept = pool.Spwan(coin, true);
    // Queueing does not detach an object from its parent, so this one dies with the board while it
    // waits in the pool.
    gone.setParent(&board);
    pool.Despawn(&gone);
    pool.Despawn(&kept);
    destroy(&board);
    scene.step(0.016f);  // the memory goes at the end of the frame

    // Two copies were queued and one is gone, so the count must leave out the destroyed one. The
    // first take gives the survivor, the second has to make a new copy.
    EXPECT_EQ(pool.queuedCount("Coin"), 1);
    GameObject& next = pool.Spwan(coin, true);
    EXPECT_EQ(&next, &kept);
    EXPECT_FALSE(next.destroyed());
    EXPECT_FALSE(pool.Spwan(coin, true).destroyed());
}

TEST_F(Pool, DelayedReturnWaitsGameTimeAndAtLeastOneFrame) {
    GameObject& a = pool.Spwan(coin, true);
    GameObject& b = pool.Spwan(coin, true);
    pool.Despawn(&a, 0.5f);
    // A delay of zero still goes through the timer, so the object stays active until the next
    // step.
    pool.Despawn(&b, 0.0f);
    EXPECT_TRUE(b.activeSelf());
    scene.step(0.01f);
    EXPECT_FALSE(b.activeSelf());
    // The clock stands at 0.46 after this, short of the 0.5 asked for, and at 0.56 after the next
    // run.
    scene.runFor(0.45);
    EXPECT_TRUE(a.activeSelf());
    scene.runFor(0.1);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(pool.queuedCount("Coin"), 2);
}

TEST_F(Pool, DelayedReturnNeverTakesAnObjectFromItsNextOwner) {
    GameObject& object = pool.Spwan(coin, true);
    pool.Despawn(&object, 1.0f);
    pool.Despawn(&object, 1.5f);
    // Two timers, at 1.0 and 1.5, are still pending when the object goes back by hand. It is taken
    // again at 0.2, and the run to 2.2 passes both deadlines: neither may touch it now.
    pool.Despawn(&object);  // the owner cleared itself first
    scene.runFor(0.2);
    GameObject& reused = pool.Spwan(coin, true);  // someone else takes it
    ASSERT_EQ(&reused, &object);
    scene.runFor(2.0);
    EXPECT_TRUE(reused.activeSelf());
    EXPECT_EQ(pool.queuedCount("Coin"), 0);
}

TEST_F(Pool, ASecondPoolRemovesItselfAndTheAccessorClearsWithTheFirst) {
    GameObject& second = scene.createObject("PoolManager2");
    second.addComponent<PoolManager>();
    // The second pool destroys its own object while being added; the reference stays readable
    // until the frame ends.
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(PoolManager::Instance(), &pool);
    destroy(&pool.gameObject());
    // No step comes between, so the accessor has to clear during destroy itself and not when the
    // memory goes.
    EXPECT_EQ(PoolManager::Instance(), nullptr);
}

// ---- owners ----

TEST_F(Pool, DelayedReturnByAnOwnerUnlistsAtOnceAndHappensEvenIfTheOwnerIsDisabled) {
    GameObject& screen = scene.createObject("screen");
    auto& owner = screen.addComponent<Owner>(SpawnableBehaviour::DISABLE);
    GameObject& object = owner.Spawn(coin);
    GameObject& other = owner.Spawn(coin);
    ASSERT_EQ(owner.listOfObjectsToRemove.size(), 2u);

    // The object leaves the list at once, so disabling the owner at 0.2 cannot return it early.
    // Its timer does not stop with the owner and fires at 0.5, within the run that ends at 0.7.
    owner.Despwan(&object, 0.5f);
    ASSERT_EQ(owner.listOfObjectsToRemove.size(), 1u);
    EXPECT_EQ(owner.listOfObjectsToRemove[0].object, &other);
    scene.runFor(0.2);
    screen.setActive(false);  // returns `other` at once, `object` still waits
    EXPECT_FALSE(other.activeSelf());
    EXPECT_TRUE(object.activeSelf());
    scene.runFor(0.5);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(pool.queuedCount("Coin"), 2);
}

TEST_F(Pool, ADisableOwnerReturnsEverythingAndTheOthersKeepTheirObjects) {
    auto& disableOwner = scene.createObject("a").addComponent<Owner>(SpawnableBehaviour::DISABLE);
    auto& manualOwner = scene.createObject("b").addComponent<Owner>(SpawnableBehaviour::MANUAL);
    auto& destroyOwner = scene.createObject("c").addComponent<Owner>(SpawnableBehaviour::DESTROY);
    auto& boardLike = scene.createObject("d").addComponent<OwnDisableStep>();
    // Filled two per owner in the order of the loop: 0 and 1 belong to the DISABLE owner, 2 to 7
    // to the three that must keep theirs.
    std::vector<GameObject*> out;
    for (SpawnableBehaviour* owner : std::vector<SpawnableBehaviour*>{&disableOwner, &manualOwner, &destroyOwner, &boardLike})
        for (int i = 0; i < 2; ++i) out.push_back(&owner->Spawn(coin));

    for (SpawnableBehaviour* owner : std::vector<SpawnableBehaviour*>{&disableOwner, &manualOwner, &destroyOwner, &boardLike})
        owner->gameObject().setActive(false);

    EXPECT_TRUE(disableOwner.listOfObjectsToRemove.empty());
    EXPECT_FALSE(out[0]->activeSelf());
    EXPECT_FALSE(out[1]->activeSelf());
    for (std::size_t i = 2; i < out.size(); ++i) EXPECT_TRUE(out[i]->activeSelf()) << i;
    EXPECT_EQ(manualOwner.listOfObjectsToRemove.size(), 2u);
    EXPECT_EQ(destroyOwner.listOfObjectsToRemove.size(), 2u);
    EXPECT_EQ(boardLike.listOfObjectsToRemove.size(), 2u);
    EXPECT_EQ(boardLike.disables, 1);
    EXPECT_EQ(pool.queuedCount("Coin"), 2);
}

TEST_F(Pool, AnOwnerNeverTakesBackWhatItAlreadyGaveBackAndSomeoneElseTook) {
    auto& board = scene.createObject("board").addComponent<Owner>(SpawnableBehaviour::MANUAL);
    auto& shop = scene.createObject("shop").addComponent<Owner>(SpawnableBehaviour::DISABLE);
    GameObject& cell = board.Spawn(coin);
    pool.Despawn(&cell);  // returned through the pool directly, still listed by its owner
    GameObject& tile = shop.Spawn(coin);
    ASSERT_EQ(&tile, &cell);

    // The board's list still names the object the shop now holds. Clearing the list must drop that
    // stale entry without returning the object.
    board.RemoveListOfObjects();
    EXPECT_TRUE(board.listOfObjectsToRemove.empty());
    EXPECT_TRUE(tile.activeSelf());
    shop.RemoveListOfObjects();
    EXPECT_FALSE(tile.activeSelf());
    EXPECT_EQ(pool.queuedCount("Coin"), 1);
}

TEST_F(Pool, ReenabledOwnerSpawnsAfreshFromTheQueue) {
    GameObject& screen = scene.createObject("screen");
    auto& owner = screen.addComponent<Owner>(SpawnableBehaviour::DISABLE);
    GameObject& first = owner.Spawn(coin);
    screen.setActive(false);
    screen.setActive(true);
    GameObject& again = owner.Spawn(coin);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    ASSERT_EQ(owner.listOfObjectsToRemove.size(), 1u);
    // This does more than empty the list: what was listed goes back to the pool, as the inactive
    // object shows.
    owner.InitListOfObjectsToRemove();
    EXPECT_TRUE(owner.listOfObjectsToRemove.empty());
    EXPECT_FALSE(first.activeSelf());
}

// Uses plain TEST, so no fixture adds a pool to this scene. The owner then makes the object
// itself, lists it as usual, and can still take it off the screen later.
TEST(PoolMissing, AnOwnerWithoutAPoolStillGetsItsObjectAndTheErrorIsLogged) {
    LogCapture log;
    Scene scene;
    auto& owner = scene.createObject("screen").addComponent<Owner>(SpawnableBehaviour::DISABLE);
    GameObject& object = owner.Spawn(Prefab{"Coin", nullptr});
    EXPECT_EQ(object.name(), "Coin");
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(log.contains("no pool"));
    owner.RemoveListOfObjects();
    EXPECT_FALSE(object.activeSelf());
}
