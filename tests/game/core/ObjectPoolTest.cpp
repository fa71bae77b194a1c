// Spawning from pools, recycling, counting, and the untracked copies of unpooled templates.
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPoolExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/game/support/GameFixture.h"

using game::ObjectPool;

namespace {

// Drives the shared ObjectPool through spawning, recycling, counting and removal, with one
// inactive "Card" template per test. Copies move between an idle list and a spawned list, and the
// tests follow them by address and by the two counts. Destroyed objects go away on a frame step,
// so tests hold an ObjectRef wherever a copy may be gone. The second fixture builds a pool with
// one copy in use and then destroys the template, to see what becomes of the copies.
class Marker : public engine::Component {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

class ObjectPoolTest : public testing_support::GameTest {
protected:
    ObjectPoolTest() : prefab_(engine::GameObject::Create("Card")) {
        // The template is inactive, so a copy that turns out active must have been switched on by
        // Spawn.
        prefab_.SetActive(false);
        prefab_.AddComponent<Marker>();
    }

    ObjectPool& pool() { return ObjectPool::instance(); }
    engine::GameObject& prefab_;
};

TEST_F(ObjectPoolTest, InstanceIsFoundOrMade) {
    // The first call makes the pool object; the second must find that same one.
    ObjectPool& made = pool();
    EXPECT_EQ(made.gameObject().name(), "ObjectPool");
    EXPECT_EQ(&pool(), &made);
}

TEST_F(ObjectPoolTest, UnpooledTemplateCopiesAreNotTrackedAndRecyclingDestroysThem) {
    engine::GameObject& copy = pool().Spawn(prefab_, nullptr, {1, 2, 0});
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.transform().localPosition(), engine::Vector3(1, 2, 0));
    // No CreatePool was called for this template, so the copy belongs to no list and Recycle has
    // nowhere to put it back.
    EXPECT_FALSE(pool().IsSpawned(copy));
    EXPECT_EQ(pool().CountSpawned(prefab_), 0);
    const engine::ObjectRef<engine::GameObject> ref(&copy);
    pool().Recycle(copy);
    app().Step();
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ObjectPoolTest, IdleCopiesAreReusedBeforeANewOneIsMade) {
    pool().CreatePool(&prefab_, 3);
    EXPECT_EQ(pool().CountPooled(prefab_), 3);
    EXPECT_FALSE(prefab_.activeSelf());
    std::vector<engine::GameObject*> idle;
    pool().GetPooled(prefab_, idle);

    // Idle copies come out in the order GetPooled listed them, and the recorded addresses prove
    // reuse.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&pool().Spawn(prefab_), idle[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool().CountPooled(prefab_), 0);
    // The three idle copies are used up, so this one has to be new.
    engine::GameObject& fourth = pool().Spawn(prefab_);
    EXPECT_EQ(std::find(idle.begin(), idle.end(), &fourth), idle.end());
    // Three reused and one new. The new copy is tracked like the others.
    EXPECT_EQ(pool().CountSpawned(prefab_), 4);
    EXPECT_EQ(fourth.GetComponent<Marker>()->awakes, 1);

    pool().RecycleAll(prefab_);
    EXPECT_EQ(pool().CountSpawned(prefab_), 0);
    // The pool keeps the extra copy: made with 3, it now holds 4.
    EXPECT_EQ(pool().CountPooled(prefab_), 4);
    EXPECT_FALSE(fourth.activeSelf());
    // Recycled copies are parked under the pool's own object, away from where they were used.
    EXPECT_EQ(&fourth.transform().parent()->gameObject(), &pool().gameObject());
}

TEST_F(ObjectPoolTest, SecondCreatePoolKeepsTheFirst) {
    pool().CreatePool(&prefab_, 2);
    // Must be ignored: neither topped up to 5 nor added to make 7.
    pool().CreatePool(&prefab_, 5);
    EXPECT_EQ(pool().CountPooled(prefab_), 2);
    EXPECT_EQ(pool().CountAllPooled(), 2);
}

TEST_F(ObjectPoolTest, DestroyedIdleCopiesAreSkipped) {
    pool().CreatePool(&prefab_, 2);
    std::vector<engine::GameObject*> idle;
    pool().GetPooled(prefab_, idle);
    engine::Object::Destroy(*idle[0]);
    // Finishes the destruction, leaving a dead entry in the pool's list that must be neither
    // counted nor handed out.
    app().Step();
    EXPECT_EQ(pool().CountPooled(prefab_), 1);
    EXPECT_EQ(&pool().Spawn(prefab_), idle[1]);
}

TEST_F(ObjectPoolTest, ExtensionsWorkOnComponents) {
    Marker& template_ = *prefab_.GetComponent<Marker>();
    game::ObjectPoolExtensions::CreatePool(template_, 1);
    Marker& spawned = game::ObjectPoolExtensions::Spawn(template_);
    EXPECT_EQ(game::ObjectPoolExtensions::CountSpawned(template_), 1);
    // The component overload maps each spawned object back to its component of the template's
    // type.
    EXPECT_EQ(game::ObjectPoolExtensions::GetSpawned(template_), std::vector<Marker*>{&spawned});
    game::ObjectPoolExtensions::Recycle(spawned);
    EXPECT_EQ(game::ObjectPoolExtensions::CountPooled(template_), 1);
}

TEST_F(ObjectPoolTest, RemovePooledByNameDestroysCopiesAndPoolsAfterAWait) {
    pool().CreatePool(&prefab_, 2);
    engine::LogCapture logs;
    pool().StartCoroutine(pool().RemovePooledByName("Card"));
    app().Step(2);
    // The coroutine waits before it removes anything, so after two frames both copies are still
    // there; two more frames see them gone.
    EXPECT_EQ(pool().CountPooled(prefab_), 2);
    app().Step(2);
    EXPECT_EQ(pool().CountPooled(prefab_), 0);
    // The line counts two destroyed copies and one removed pool.
    EXPECT_TRUE(logs.Contains("--RemovePooledByName 'Card' realObj: 2   poolObj: 1"));
}

// Templates die with their scene while the pool lives on.
class ObjectPoolTemplateDeathTest : public ObjectPoolTest {
protected:
    ObjectPoolTemplateDeathTest() {
        pool().CreatePool(&prefab_, 3);
        // Taken before the spawn, so idle_ lists all three copies, including the one that Spawn
        // then puts in use.
        pool().GetPooled(prefab_, idle_);
        inUse_ = &pool().Spawn(prefab_);
    }

    // At once, as a scene unload frees its objects, before the pool's next update.
    void DestroyTemplate() { engine::Object::DestroyImmediate(prefab_); }

    std::vector<engine::GameObject*> idle_;
    engine::GameObject* inUse_ = nullptr;
};

TEST_F(ObjectPoolTemplateDeathTest, ItsPoolGoesWithEveryCopyIdleOrInUse) {
    // The in-use copy is also among these, so the four references stand for three objects.
    std::vector<engine::ObjectRef<engine::GameObject>> copies{idle_.begin(), idle_.end()};
    copies.emplace_back(inUse_);
    const engine::ObjectRef<engine::GameObject> pooler(&pool().gameObject());
    DestroyTemplate();
    app().Step();
    EXPECT_EQ(pool().CountAllPooled(), 0);
    for (const auto& copy : copies) EXPECT_EQ(copy.get(), nullptr);
    // Nothing may stay parked under the pool object.
    EXPECT_EQ(pooler->transform().childCount(), 0);
}

TEST_F(ObjectPoolTemplateDeathTest, ACopyRecycledAfterItsTemplateDiedIsDestroyed) {
    const engine::ObjectRef<engine::GameObject> copy(inUse_);
    DestroyTemplate();
    // No frame is stepped after the template's death, so the pool must cope with a recycle before
    // its own update has run.
    pool().Recycle(*copy);
    app().Step();
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_F(ObjectPoolTemplateDeathTest, ACopyOutWhenItsPoolWasRemovedByNameStillGoesWithIt) {
    const engine::ObjectRef<engine::GameObject> copy(inUse_);
    pool().StartCoroutine(pool().RemovePooledByName("Card"));
    // Four frames are enough for the removal to finish, as in the test of RemovePooledByName
    // above.
    app().Step(4);
    ASSERT_NE(copy.get(), nullptr) << "in use, it outlives its pool";
    DestroyTemplate();
    app().Step();
    // The pool is gone, yet the copy must still be tied to its template's life.
    EXPECT_EQ(copy.get(), nullptr);
}

// The allocator often hands the next template the address of the one just freed.
TEST_F(ObjectPoolTemplateDeathTest, ANewTemplateStartsWithoutCopies) {
    // No step follows, so leftovers of the old pool may still be recorded when the new template is
    // asked about.
    DestroyTemplate();
    engine::GameObject& next = engine::GameObject::Create("Card");
    next.SetActive(false);
    EXPECT_EQ(pool().CountPooled(next), 0);
    EXPECT_EQ(pool().CountSpawned(next), 0);
    pool().CreatePool(&next, 2);
    // A stale entry at the same address would make CreatePool look like a second call and leave
    // the count wrong.
    EXPECT_EQ(pool().CountPooled(next), 2);
}

}  // namespace
