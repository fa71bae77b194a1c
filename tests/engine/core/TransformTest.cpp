// Parent/child transforms: world and local values, re-parenting, sibling order and lookup.
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing_support::EngineTest;

namespace {

// Checks the transform hierarchy: how local values combine into world values, what re-parenting
// keeps, how siblings are ordered and how paths are looked up. The tests build small trees with
// GameObject::Create, change them through Transform and read the results back at once, with no
// Step in between. Vectors are compared per component with a tolerance of 1e-4, because rotations
// leave rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(EngineTest, ChildWorldValuesComposeParentScaleRotationAndOffset) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("child", parent).transform();
    child.SetLocalPosition({1, 0, 0.5f});
    child.SetLocalRotation(15);

    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns 90 degrees to (0, 2) and
    // shifts by (10, 0) to (10, 2). Depth is 1 + 0.5.
    ExpectNear(child.position(), {10, 2, 1.5f});
    EXPECT_FLOAT_EQ(child.rotation(), 105);
    ExpectNear(child.lossyScale(), {2, 2, 1});
    ExpectNear(parent.InverseTransformPoint(child.position()), child.localPosition());
    // A direction takes only the rotation, here 105 degrees, so it keeps length 1 despite the
    // parent's scale of 2.
    ExpectNear(child.TransformDirection({1, 0, 0}), {-0.258819f, 0.965926f, 0});

    child.SetPosition({7, 7, 0});
    ExpectNear(child.position(), {7, 7, 0});
    // The inverse path: (7, 7) minus (10, 0) is (-3, 7), turned back 90 degrees it is (7, 3), and
    // halved (3.5, 1.5).
    ExpectNear(child.localPosition(), {3.5f, 1.5f, -1});
    child.SetRotation(0);
    EXPECT_FLOAT_EQ(child.localRotation(), -90);
}

TEST_F(EngineTest, SetParentKeepsWorldValuesOnlyWhenAsked) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetLocalPosition({5, 5, 0});
    parent.SetLocalScale({2, 4, 1});
    parent.SetLocalRotation(30);

    Transform& kept = GameObject::Create("kept").transform();
    kept.SetLocalPosition({1, 2, 0});
    kept.SetLocalScale({2, 2, 1});
    // By default the world values stay and the local ones are recomputed.
    kept.SetParent(&parent);
    ExpectNear(kept.position(), {1, 2, 0});
    EXPECT_NEAR(kept.rotation(), 0, 1e-4f);
    ExpectNear(kept.lossyScale(), {2, 2, 1});

    Transform& moved = GameObject::Create("moved").transform();
    moved.SetLocalPosition({1, 2, 0});
    // Passing false keeps the local values instead, so the object jumps: (1, 2) scales to (2, 8),
    // turns 30 degrees and shifts by (5, 5), ending near (2.73, 12.93).
    moved.SetParent(&parent, false);
    ExpectNear(moved.localPosition(), {1, 2, 0});
    ExpectNear(moved.position(), parent.TransformPoint({1, 2, 0}));

    kept.SetParent(nullptr);
    ExpectNear(kept.position(), {1, 2, 0});
    EXPECT_EQ(kept.parent(), nullptr);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(EngineTest, ParentingIntoOwnSubtreeIsRefused) {
    engine::LogCapture log;
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b", a).transform();
    // Either call would close a loop, a under its own child and then a under itself. Each logs one
    // error and leaves the tree unchanged.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Transform] 'a' cannot become a child"), 2);
}

TEST_F(EngineTest, SiblingOrderAndFindByPath) {
    Transform& root = GameObject::Create("root").transform();
    Transform& a = GameObject::Create("a", root).transform();
    Transform& b = GameObject::Create("b", root).transform();
    Transform& c = GameObject::Create("c", root).transform();
    GameObject::Create("leaf", b).SetActive(false);

    // The order goes from a, b, c to c, a, b.
    c.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, giving c, b, a, whereas GetChild throws
    // for index 3.
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_THROW(root.GetChild(3), std::out_of_range);

    // Transform::Find follows the path from direct children and also reaches inactive objects; a
    // bare leaf is not found, being a grandchild.
    ASSERT_NE(root.Find("b/leaf"), nullptr);
    EXPECT_EQ(root.Find("b/leaf")->gameObject().name(), "leaf");
    EXPECT_EQ(root.Find("b/missing"), nullptr);
    EXPECT_EQ(root.Find("leaf"), nullptr);
    EXPECT_TRUE(root.Find("b/leaf")->IsChildOf(root));

    // GameObject::Find skips inactive objects; paths walk down from a root.
    EXPECT_EQ(GameObject::Find("leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), &b.gameObject());
    EXPECT_EQ(GameObject::Find("root/c"), &c.gameObject());
    // A leading slash demands a root object, and b is a child.
    EXPECT_EQ(GameObject::Find("/b"), nullptr);

    GameObject& other = GameObject::Create("other");
    // Root objects are siblings too, ordered within their scene.
    other.transform().SetAsFirstSibling();
    EXPECT_EQ(root.gameObject().scene().GetRootGameObjects().front(), &other);
}

// A pool hands out and takes back many children in any order; the rest keep their order.
TEST_F(EngineTest, SiblingOrderSurvivesManyChildrenLeavingAnywhere) {
    Transform& pool = GameObject::Create("pool").transform();
    // expected and roots are plain models of the two orders; each change to the tree is repeated
    // on them and the results compared at the end.
    std::vector<Transform*> expected;
    for (int i = 0; i < 30; ++i) expected.push_back(&GameObject::Create(std::to_string(i), pool).transform());
    std::vector<GameObject*> roots{&pool.gameObject()};
    const auto leave = [&](std::size_t at) {
        expected[at]->SetParent(nullptr);
        roots.push_back(&expected[at]->gameObject());
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
    };
    for (int i = 0; i < 6; ++i) leave(0);
    // The list shrinks while the index grows by 2, so every third child leaves: 6, 9, up to 27.
    // That takes 8 of 24 and leaves 16.
    for (std::size_t at = 0; at < expected.size(); at += 2) leave(at);
    leave(expected.size() - 1);
    Transform& back = GameObject::Create("back").transform();
    back.SetParent(&pool);
    expected.push_back(&back);
    expected[3]->SetAsFirstSibling();
    // Moves the fourth entry to the front and shifts the first three back by one, as
    // SetAsFirstSibling does with the children.
    std::rotate(expected.begin(), expected.begin() + 3, expected.begin() + 4);
    roots[2]->transform().SetSiblingIndex(0);
    std::rotate(roots.begin(), roots.begin() + 2, roots.begin() + 3);

    // Must hold before the loop, which indexes expected by child position.
    ASSERT_EQ(pool.childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < pool.childCount(); ++i) {
        EXPECT_EQ(&pool.GetChild(i), expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(expected[static_cast<std::size_t>(i)]->GetSiblingIndex(), i);
    }
    EXPECT_EQ(pool.Find("0"), nullptr) << "it left";
    EXPECT_EQ(pool.Find("back"), &back);
    EXPECT_EQ(pool.gameObject().scene().GetRootGameObjects(), roots) << "those that left are roots in the order they left";
}

TEST_F(EngineTest, ActiveInHierarchyFollowsParents) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.transform());
    parent.SetActive(false);
    // activeSelf is the object's own flag and ignores the parent, so detaching the child makes it
    // active again without a SetActive call.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}
