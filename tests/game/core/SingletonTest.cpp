// Creation, uniqueness and shutdown of the three single-instance bases.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/core/LazySingleton.h"
#include "game/core/SimpleSingleton.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Derives one component type from each singleton base and checks when an instance is made, which
// of several wins and when it stops being available. Destroy and LoadScene are followed by
// app().Step() before their effect is checked. Lazy is shared by several tests in one process, so
// its state has to start afresh with each application.
class Lazy : public game::LazySingleton<Lazy> {};
class Persistent : public game::PersistentLazySingleton<Persistent> {};
class Simple : public game::SimpleSingleton<Simple> {};

using SingletonTest = testing_support::GameTest;

TEST_F(SingletonTest, LazyInstanceIsMadeOnceOnAnObjectNamedAfterTheType) {
    Lazy* first = Lazy::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Lazy");
    EXPECT_EQ(Lazy::Instance(), first);

    // A second Lazy added by hand loses to the existing one: after a step the component is gone,
    // while the object "other" is still found.
    engine::GameObject::Create("other").AddComponent<Lazy>();
    app().Step();
    EXPECT_EQ(Lazy::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("other")->GetComponent<Lazy>(), nullptr);
}

TEST_F(SingletonTest, DestroyedLazyInstanceIsNeverMadeAgain) {
    Lazy* instance = Lazy::Instance();
    engine::Object::Destroy(instance->gameObject());
    app().Step();
    engine::LogCapture logs;
    EXPECT_EQ(Lazy::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Lazy"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, game::kSingletonDestroyedWarning));

    // A component added by hand after the destruction is not adopted as the instance either.
    engine::GameObject::Create("late").AddComponent<Lazy>();
    app().Step();
    EXPECT_EQ(Lazy::Instance(), nullptr);
}

// A later application in the same process (another test, another in-process session) is a new run.
TEST(SingletonRunTest, ALaterApplicationMakesTheInstanceAfresh) {
    {
        // The block ends this application while its instance still exists, so shutdown alone must
        // not count as the instance being destroyed.
        const engine::Application first(std::make_unique<engine::ManualClock>());
        ASSERT_NE(Lazy::Instance(), nullptr);
    }
    const engine::Application second(std::make_unique<engine::ManualClock>());
    engine::LogCapture logs;
    Lazy* made = Lazy::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Lazy");
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, game::kSingletonDestroyedWarning));
}

TEST_F(SingletonTest, PersistentInstanceSurvivesASingleSceneLoad) {
    auto& scenes = app().sceneManager();
    scenes.RegisterScene("next", [](engine::Scene&) {});
    Persistent* persistent = Persistent::Instance();
    // Made in the same scene as a contrast: the load removes this one and leaves the persistent
    // one.
    ASSERT_NE(Lazy::Instance(), nullptr);
    scenes.LoadScene("next");
    app().Step();
    EXPECT_EQ(Persistent::Instance(), persistent);
    EXPECT_EQ(engine::GameObject::Find("Lazy"), nullptr);
    engine::LogCapture logs;
    // Losing the instance to a scene load counts like an explicit Destroy, so no replacement is
    // made.
    EXPECT_EQ(Lazy::Instance(), nullptr);
}

TEST_F(SingletonTest, SimpleInstanceIsTheLastCreatedAndNothingIsDestroyed) {
    Simple& a = engine::GameObject::Create("a").AddComponent<Simple>();
    Simple& b = engine::GameObject::Create("b").AddComponent<Simple>();
    app().Step();
    EXPECT_EQ(Simple::Instance(), &b);
    EXPECT_EQ(engine::GameObject::Find("a")->GetComponent<Simple>(), &a);

    // With b gone, Instance() makes a new object instead of falling back to a, which still exists.
    engine::Object::Destroy(b.gameObject());
    app().Step();
    Simple* made = Simple::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &a);
    EXPECT_EQ(made->gameObject().name(), "Simple");
}

}  // namespace
