// Frame-by-frame clips: frames follow game time at their rate, loop or hold the last, play by name.
#include "engine/graphics/SpriteAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/graphics/GraphicsFixture.h"

using engine::SpriteAnimationClip;
using engine::SpriteAnimator;
using engine::SpriteRenderer;
using graphics_test::SolidSprite;

namespace {

// Steps the app and compares the frame an animator should have reached with the picture on its
// renderer. Clip makes four frames whose red value equals their index, so Shown can read the index
// back from the pixels. Checking frameIndex as well as Shown separates the animator's own state
// from what it passes to the renderer. A looping clip wraps after its last frame, while one played
// once stays there and stops.
class SpriteAnimatorPlay : public testing_support::EngineTest {
protected:
    // Four frames told apart by their texel colour's red channel: 0, 1, 2, 3.
    static SpriteAnimationClip Clip(std::string name, bool loop, float fps = 12.0f) {
        SpriteAnimationClip clip{std::move(name), {}, fps, loop};
        for (int i = 0; i < 4; ++i) clip.frames.push_back(SolidSprite({i, 0, 0, 255}, 2));
        return clip;
    }
    static int Shown(const SpriteRenderer& renderer) { return renderer.sprite()->texture()->pixels()[0]; }

    // Base classes are constructed before this initialiser runs, so the engine fixture is in place
    // when the object is made. Each test gets a new fixture and with it a new object.
    engine::GameObject& object_ = engine::GameObject::Create("Animated");
};

TEST_F(SpriteAnimatorPlay, FramesFollowGameTimeLoopingOrHoldingTheLast) {
    // 12 frames a second at 60 steps a second: a new frame every 5 steps.
    struct Case {
        bool loop;
        std::vector<int> everyFiveSteps;
        bool playingAtEnd;
    };
    for (const Case& c : {Case{true, {0, 1, 2, 3, 0, 1}, true}, Case{false, {0, 1, 2, 3, 3, 3}, false}}) {
        engine::GameObject& object = engine::GameObject::Create("Animated");
        auto& animator = object.AddComponent<SpriteAnimator>(Clip("walk", c.loop));
        // Only the animator was added here. The renderer exists because the animator creates one
        // on its own object when it has no target.
        SpriteRenderer& renderer = *object.GetComponent<SpriteRenderer>();
        ASSERT_EQ(animator.target(), &renderer) << "the animator adds the renderer it draws with";
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.everyFiveSteps.size(); ++i) {
            // The picture is read before stepping, so the first value is frame 0 at time zero. The
            // clip lasts 20 steps: the fifth reading is 0 again when looping and stays 3 when
            // played once.
            seen.push_back(Shown(renderer));
            app().Step(5);
        }
        EXPECT_EQ(seen, c.everyFiveSteps) << (c.loop ? "looping" : "once");
        EXPECT_EQ(animator.isPlaying(), c.playingAtEnd);
    }
}

TEST_F(SpriteAnimatorPlay, PlayByNameStartsAtOnceFromTheGivenPoint) {
    auto& animator = object_.AddComponent<SpriteAnimator>();
    animator.AddClip(Clip("idle", true));
    animator.AddClip(Clip("sing", false));
    EXPECT_EQ(animator.currentClip(), "");
    // The start point is a fraction of the clip, not seconds: half of four frames is frame 2,
    // shown without a step.
    animator.Play("sing", 0.5f);
    EXPECT_EQ(animator.frameIndex(), 2);
    EXPECT_EQ(Shown(*animator.target()), 2);
    EXPECT_EQ(animator.currentClip(), "sing");
}

TEST_F(SpriteAnimatorPlay, MissingClipThrowsNamingItAndKeepsPlaying) {
    auto& animator = object_.AddComponent<SpriteAnimator>(Clip("idle", true));
    try {
        animator.Play("sad ooo");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"sad ooo\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(animator.currentClip(), "idle");
    EXPECT_TRUE(animator.isPlaying());
}

TEST_F(SpriteAnimatorPlay, StopHoldsTheFrameAndSpeedScalesTime) {
    auto& animator = object_.AddComponent<SpriteAnimator>(Clip("idle", true));
    animator.SetSpeed(2.0f);
    // At double speed 5 steps count as 10, which is two frames of 5 steps each.
    app().Step(5);
    EXPECT_EQ(animator.frameIndex(), 2);
    animator.Stop();
    app().Step(20);
    EXPECT_EQ(animator.frameIndex(), 2);
}

TEST_F(SpriteAnimatorPlay, TimeScaleZeroFreezesUnlessRealTimeIsAsked) {
    auto& scaled = object_.AddComponent<SpriteAnimator>(Clip("idle", true));
    engine::GameObject& other = engine::GameObject::Create("Real");
    auto& real = other.AddComponent<SpriteAnimator>(Clip("idle", true));
    real.SetUnscaledTime(true);
    engine::Time::SetTimeScale(0.0f);
    // Both animators get the same 5 steps. With the time scale at 0 only the one on real time
    // moves on, by one frame.
    app().Step(5);
    EXPECT_EQ(scaled.frameIndex(), 0);
    EXPECT_EQ(real.frameIndex(), 1);
}

TEST_F(SpriteAnimatorPlay, DrawsOnAGivenRendererElsewhere) {
    engine::GameObject& body = engine::GameObject::Create("Body", object_.transform());
    SpriteRenderer& renderer = body.AddComponent<SpriteRenderer>();
    engine::GameObject& driver = engine::GameObject::Create("Driver");
    // The driver stays inactive until its target is set. Waking without one would make it add a
    // renderer of its own, which the check for null below rules out.
    driver.SetActive(false);
    auto& animator = driver.AddComponent<SpriteAnimator>(Clip("idle", true));
    animator.SetTarget(&renderer);
    driver.SetActive(true);
    EXPECT_EQ(driver.GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(Shown(renderer), 0);
}

}  // namespace
