// Finding components and objects: on an object, down and up the hierarchy, and across scenes.
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Object;
using testing_support::EngineTest;

namespace {

// Builds small hierarchies with two sibling component types under a common base and checks what
// each lookup returns. Queries by the base type match both derived types, so one query shows the
// visiting order and the filtering of inactive objects together. The same objects are asked for
// twice where it matters, once with the default and once with inactive ones included.
class Shape : public engine::Component {};
class Circle : public Shape {};
class Square : public Shape {};

}  // namespace

TEST_F(EngineTest, ComponentsAreFoundByTypeDownAndUpTheHierarchy) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", root.transform());
    GameObject& hidden = GameObject::Create("hidden", a.transform());
    GameObject& b = GameObject::Create("b", root.transform());
    Circle& circleA = a.AddComponent<Circle>();
    Square& squareHidden = hidden.AddComponent<Square>();
    Square& squareB = b.AddComponent<Square>();
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(a.GetComponent<Shape>(), &circleA);
    EXPECT_EQ(root.GetComponentInChildren<Shape>(), &circleA);
    // hidden comes before b in the walk, so squareB is the answer only because inactive objects
    // are skipped.
    EXPECT_EQ(root.GetComponentInChildren<Square>(), &squareB);
    // The whole subtree of a is walked before b; a level-by-level walk would have reached squareB
    // first.
    EXPECT_EQ(root.GetComponentInChildren<Square>(true), &squareHidden);
    EXPECT_EQ(root.GetComponentsInChildren<Shape>(), (std::vector<Shape*>{&circleA, &squareB}));
    EXPECT_EQ(root.GetComponentsInChildren<Shape>(true).size(), 3u);
    EXPECT_EQ(hidden.GetComponentInParent<Circle>(), &circleA);
    // a is a sibling of b, not an ancestor, so its Circle is out of reach.
    EXPECT_EQ(squareB.GetComponentInParent<Circle>(), nullptr);
}

TEST_F(EngineTest, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    GameObject& off = GameObject::Create("off");
    Circle& first = off.AddComponent<Circle>();
    Circle& second = GameObject::Create("on").AddComponent<Circle>();
    off.SetActive(false);

    EXPECT_EQ(Object::FindObjectOfType<Circle>(), &second);
    // With inactive objects included, the one created first wins.
    EXPECT_EQ(Object::FindObjectOfType<Circle>(true), &first);
    EXPECT_EQ(Object::FindObjectsOfType<Shape>().size(), 1u);
    EXPECT_EQ(Object::FindObjectOfType<Square>(), nullptr);
}

TEST_F(EngineTest, FindWithTagSeesOnlyActiveObjects) {
    GameObject& player = GameObject::Create("player");
    player.SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), &player);
    EXPECT_TRUE(GameObject::Create("plain").CompareTag("Untagged"));
    player.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}
