// Point and ray queries find box colliders where their turned, scaled boxes lie, and skip inactive ones.
#include "engine/graphics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "tests/engine/graphics/GraphicsFixture.h"

using engine::BoxCollider2D;
using engine::Physics2D;
using engine::Vector2;

namespace {

// Builds box colliders in a fresh scene and puts static Physics2D queries to them, without
// stepping the app between a change and the next query. Box places a collider of a given size
// centred on a position and returns the component. The tests compare its address with what a query
// returns, so hitting the wrong box fails as surely as a miss. Rays are checked for distance and
// contact point too, and the last test feeds a camera's world point into a zero-length ray.
class Physics2DQuery : public testing_support::EngineTest {
protected:
    BoxCollider2D& Box(Vector2 position, Vector2 size, std::string name = "Box") {
        engine::GameObject& object = engine::GameObject::Create(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<BoxCollider2D>(size);
    }
};

TEST_F(Physics2DQuery, PointHitsTheBoxItLiesInAsTurnedAndScaled) {
    // Unturned, the box covers x 1 to 3 and y -0.5 to 0.5, and its edge counts as inside. A
    // quarter turn makes that x 1.5 to 2.5 and y -1 to 1, and a scale of 3 makes it x -1 to 5.
    BoxCollider2D& box = Box({2, 0}, {2, 1});
    struct Case {
        const char* what;
        float rotation;
        float scaleX;
        Vector2 point;
        bool hit;
    };
    const Case cases[] = {
        {"centre", 0, 1, {2, 0}, true},
        {"on the edge", 0, 1, {3, 0.5f}, true},
        {"just outside", 0, 1, {3.01f, 0}, false},
        {"turned a quarter: now tall", 90, 1, {2, 0.9f}, true},
        {"turned: no longer wide", 90, 1, {2.9f, 0}, false},
        {"stretched", 0, 3, {4.9f, 0}, true},
        {"collapsed", 0, 0, {2, 0}, false},
    };
    // The same collider serves all cases, so rotation and scale are both set afresh before the
    // query.
    for (const Case& c : cases) {
        box.transform().SetRotation(c.rotation);
        box.transform().SetLocalScale({c.scaleX, 1, 1});
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == &box, c.hit) << c.what;
    }
}

TEST_F(Physics2DQuery, InactiveAndDisabledCollidersAreSkippedAndTiesGoToTheEarliest) {
    BoxCollider2D& first = Box({0, 0}, {2, 2}, "First");
    BoxCollider2D& second = Box({0, 0}, {2, 2}, "Second");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &first);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector{&first, &second}));
    first.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DQuery, RayFindsTheNearestBoxWithinReach) {
    Box({5, 0}, {2, 2}, "Far");
    BoxCollider2D& near = Box({2, 0}, {1, 1}, "Near");
    // The near box begins at x = 1.5. The direction is 2 long, yet the distance comes back as 1.5
    // and not 0.75, because it is measured in world units.
    const engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, (Vector2{1.5f, 0}));
    // The three misses differ in cause: a reach of 1 ends before 1.5, the next ray points away,
    // and the last passes at y = 3 while the taller box ends at y = 1.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));
}

TEST_F(Physics2DQuery, ZeroDirectionRayIsAPointQuery) {
    BoxCollider2D& box = Box({1, 1}, {1, 1});
    const engine::RaycastHit2D hit = Physics2D::Raycast({1.2f, 1.2f}, Vector2::zero());
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, Vector2::zero()));
}

TEST_F(Physics2DQuery, ColliderWithoutSizeTakesItsSpritesBox) {
    engine::GameObject& lane = engine::GameObject::Create("Lane");
    lane.SetActive(false);
    // 20 texels at 10 per unit, pivot at the lower-left: covers (0..2, 0..2).
    lane.AddComponent<engine::SpriteRenderer>(graphics_test::SolidSprite(graphics_test::kWhite, 20, {0, 0}));
    BoxCollider2D& box = lane.AddComponent<BoxCollider2D>();
    lane.SetActive(true);
    // 20 texels at 10 per unit make 2 units, and with the pivot in the lower-left corner the
    // middle of the box is at (1, 1).
    EXPECT_EQ(box.size(), (Vector2{2, 2}));
    EXPECT_EQ(box.offset(), (Vector2{1, 1}));
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0.1f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.1f, 1}), nullptr);
}

TEST_F(Physics2DQuery, ScreenPointThroughTheCameraFindsTheLaneButton) {
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    BoxCollider2D& button = Box({-2, -3}, {1, 1}, "Left");
    // 540x960 at size 5: 96 pixels a unit; (-2, -3) is at (270 - 192, 480 - 288) from the bottom-left.
    const engine::Vector3 world = camera.ScreenToWorldPoint({78, 192, 0});
    EXPECT_EQ(Physics2D::Raycast(world, Vector2::zero()).collider, &button);
}

}  // namespace
