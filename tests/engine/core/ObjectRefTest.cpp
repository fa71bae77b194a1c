// Weak handles read as null once the object, component or scene is gone, never before.
#include "engine/core/ObjectRef.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Object;
using engine::ObjectRef;
using testing_support::EngineTest;

namespace {
// Holds weak handles to objects, components and scenes while their targets are destroyed or
// unloaded, and checks the moment at which they turn null. Destruction and scene loads are
// requested first and take effect in the next Step, so the tests look at the handles on both sides
// of that call.
class Marker : public engine::Component {};
class Other : public engine::Component {};
}  // namespace

TEST_F(EngineTest, RefsStayValidUntilTheDestroyStepThenReadNull) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.transform());
    ObjectRef<GameObject> parentRef = parent;
    ObjectRef<engine::Component> markerRef = &child.AddComponent<Marker>();
    ObjectRef<Marker> typedRef = child.GetComponent<Marker>();
    ObjectRef<engine::Transform> transformRef = child.transform();

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(markerRef);
    app().Step();
    EXPECT_FALSE(parentRef);
    // Only the parent was passed to Destroy; the child's components and transform go with it.
    EXPECT_EQ(markerRef, nullptr);
    EXPECT_EQ(typedRef.get(), nullptr);
    EXPECT_EQ(transformRef.get(), nullptr);
    // Access through a dead handle throws and does not reach freed memory.
    EXPECT_THROW(static_cast<void>(typedRef->name()), std::logic_error);
}

TEST_F(EngineTest, DestroyedComponentNullsOnlyItsOwnRefs) {
    GameObject& go = GameObject::Create("go");
    ObjectRef<Marker> marker = &go.AddComponent<Marker>();
    ObjectRef<Other> other = &go.AddComponent<Other>();
    Object::Destroy(*marker);
    app().Step();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(other);
    EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
}

TEST_F(EngineTest, SceneRefsNullWhenTheSceneUnloads) {
    auto& scenes = app().sceneManager();
    scenes.RegisterScene("a", [](engine::Scene& s) { s.CreateGameObject("in a"); });
    // A scene may be registered without a builder; it then starts with nothing in it.
    scenes.RegisterScene("b", nullptr);
    scenes.LoadScene("a");
    app().Step();
    ObjectRef<engine::Scene> a = scenes.GetActiveScene();
    ObjectRef<GameObject> inA = GameObject::Find("in a");
    // Without this check, handles that were null from the start would pass the expectations below.
    ASSERT_TRUE(a && inA);
    scenes.LoadScene("b");
    app().Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(inA);
}
