// Copies of object hierarchies: components copied, references repointed, hooks after placement.
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Object;
using engine::ObjectRef;
using engine::Vector3;
using testing_support::EngineTest;
using testing_support::HookRecorder;

namespace {

using Lines = std::vector<std::string>;

// Holds references into its own hierarchy and to an outside object.
class Wired : public engine::Component {
public:
    int value = 0;
    // A plain member copy would leave this pointing at the original's child; RemapReferences has
    // to repoint it.
    engine::Transform* child = nullptr;
    ObjectRef<HookRecorder> recorder;
    ObjectRef<GameObject> outside;
    // Stored in Awake so that a test can tell whether the object was already placed when it woke.
    Vector3 positionAtAwake;

protected:
    void Awake() override { positionAtAwake = transform().position(); }
    // Every reference goes through the map, whether it points inside or outside the hierarchy. The
    // map repoints those whose target was copied too and leaves the others, such as outside, as
    // they are.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(child);
        map.Remap(recorder);
        map.Remap(outside);
    }
};

class NotCopyable : public engine::Component {
public:
    // Needed because declaring a copy constructor, even a deleted one, suppresses the implicit
    // default constructor.
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

}  // namespace

TEST_F(EngineTest, CopyRepointsInnerReferencesAndKeepsOuterOnes) {
    GameObject& outside = GameObject::Create("outside");
    GameObject& original = GameObject::Create("note");
    GameObject& child = GameObject::Create("sprite", original.transform());
    child.SetTag("Lane");
    auto& wired = original.AddComponent<Wired>();
    wired.value = 7;
    wired.child = &child.transform();
    wired.recorder = &child.AddComponent<HookRecorder>(journal_, "R");
    wired.outside = outside;

    // Given a component, Instantiate copies the whole object it sits on, children included, and
    // returns the matching component of the copy.
    Wired& copy = Object::Instantiate(wired);
    EXPECT_NE(&copy, &wired);
    // Only the top object's name gets the suffix; the child is still called "sprite".
    EXPECT_EQ(copy.gameObject().name(), "note(Clone)");
    EXPECT_EQ(copy.value, 7);
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.child, &copy.transform().GetChild(0));
    EXPECT_EQ(copy.child->gameObject().name(), "sprite");
    EXPECT_TRUE(copy.child->gameObject().CompareTag("Lane"));
    EXPECT_EQ(copy.recorder.get(), copy.child->gameObject().GetComponent<HookRecorder>());
    EXPECT_EQ(copy.outside.get(), &outside);
}

TEST_F(EngineTest, CopyWakesAfterItIsPlacedAndInactiveCopiesSleep) {
    GameObject& original = GameObject::Create("fx");
    original.AddComponent<HookRecorder>(journal_, "R");
    original.AddComponent<Wired>();
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({100, 0, 0});
    // Drops the lines from setting up the original, so the next Take shows the copy's hooks alone.
    journal_.Take();

    GameObject& placed = Object::Instantiate(original, Vector3{3, 4, 0}, 0.0f, &parent.transform());
    // The position argument is in world space: read as local under the parent at x = 100, it would
    // have given (103, 4, 0).
    EXPECT_EQ(placed.GetComponent<Wired>()->positionAtAwake, (Vector3{3, 4, 0}));
    EXPECT_EQ(placed.transform().parent(), &parent.transform());
    EXPECT_EQ(journal_.Take(), (Lines{"R.Awake", "R.OnEnable"}));

    original.SetActive(false);
    journal_.Take();
    // The copy takes over the inactive state, so its Awake and OnEnable are held back until
    // SetActive(true).
    GameObject& sleeping = Object::Instantiate(original, &parent.transform());
    EXPECT_FALSE(sleeping.activeSelf());
    EXPECT_TRUE(original.activeSelf() == false);
    EXPECT_TRUE(journal_.Take().empty());
    sleeping.SetActive(true);
    EXPECT_EQ(journal_.Take(), (Lines{"R.Awake", "R.OnEnable"}));
}

TEST_F(EngineTest, LocalValuesKeptUnderNewParentUnlessWorldSpaceAsked) {
    GameObject& original = GameObject::Create("original");
    original.transform().SetLocalPosition({1, 1, 0});
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});

    EXPECT_EQ(Object::Instantiate(original, &parent.transform()).transform().position(), (Vector3{11, 1, 0}));
    // By default the local (1, 1, 0) is kept, which lands at (11, 1, 0) under a parent at x = 10.
    // With true the world position is kept instead, so the copy's local x has to become -9.
    EXPECT_EQ(Object::Instantiate(original, &parent.transform(), true).transform().position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(Object::Instantiate(original).transform().position(), (Vector3{1, 1, 0}));
}

TEST_F(EngineTest, UncopyableComponentMakesInstantiateThrowAndLeavesNothing) {
    GameObject& original = GameObject::Create("original");
    // The component that can't be copied sits on the child, so the copy of the root must be undone
    // as well.
    GameObject::Create("child", original.transform()).AddComponent<NotCopyable>();
    const std::size_t before = original.scene().objectCount();
    EXPECT_THROW(Object::Instantiate(original), std::logic_error);
    EXPECT_EQ(original.scene().objectCount(), before);
    // The one component left is the original's NotCopyable; nothing of the abandoned copy stays
    // registered.
    EXPECT_EQ(app().components().size(), 1u);
}
