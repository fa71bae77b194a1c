// A later component of a kind takes its whole object away and leaves the first one in place.
#include "game/core/KeepFirstInstance.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectRef.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Checks the rule that the first component of a kind claims a static pointer and a later one is
// destroyed together with its object. Keeper calls KeepFirstInstance from Awake and stores the
// answer, so a test can see which component was told to go on with its set-up. Destruction takes
// effect on the next frame step, so results are read both before and after stepping.
class Keeper : public engine::Component {
public:
    static inline Keeper* instance = nullptr;
    bool setUp = false;

protected:
    void Awake() override { setUp = game::KeepFirstInstance(instance, *this); }
    void OnDestroy() override {
        // A rejected Keeper is destroyed too, and must not clear a pointer that belongs to the
        // first one.
        if (instance == this) instance = nullptr;
    }
};

class Bystander : public engine::Component {};

class KeepFirstInstanceTest : public testing_support::GameTest {
protected:
    // The pointer is static and would otherwise carry over into the next test.
    ~KeepFirstInstanceTest() override { Keeper::instance = nullptr; }
};

TEST_F(KeepFirstInstanceTest, TheLaterOneGoesWithItsObjectAndSetsNothingUp) {
    Keeper& first = engine::GameObject::Create("first").AddComponent<Keeper>();
    engine::GameObject& later = engine::GameObject::Create("later");
    // A plain reference would dangle after the step; the ObjectRef can still be asked whether its
    // target lives.
    const engine::ObjectRef<Bystander> bystander(&later.AddComponent<Bystander>());
    const Keeper& second = later.AddComponent<Keeper>();
    EXPECT_TRUE(first.setUp);
    // Read before stepping, while the rejected component still exists.
    EXPECT_FALSE(second.setUp);
    EXPECT_EQ(Keeper::instance, &first);

    app().Step();
    EXPECT_EQ(engine::GameObject::Find("later"), nullptr);
    EXPECT_FALSE(bystander) << "the whole object goes, not only the component";
    EXPECT_EQ(Keeper::instance, &first);
}

TEST_F(KeepFirstInstanceTest, OnceTheFirstIsGoneTheNextOneIsKept) {
    engine::Object::Destroy(engine::GameObject::Create("first").AddComponent<Keeper>().gameObject());
    // Carries out the destruction, which runs OnDestroy and frees the pointer for the next Keeper.
    app().Step();
    ASSERT_EQ(Keeper::instance, nullptr);

    Keeper& next = engine::GameObject::Create("next").AddComponent<Keeper>();
    EXPECT_TRUE(next.setUp);
    EXPECT_EQ(Keeper::instance, &next);
}

}  // namespace
