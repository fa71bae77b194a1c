// The skeletal player stand-in: animations by name on tracks, loop or once, time scale, skins.
#include "engine/graphics/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/graphics/GraphicsFixture.h"

using engine::SkeletonAnimation;
using engine::SkeletonAnimationClip;
using engine::SkeletonData;
using engine::SpritePose;
using engine::SpriteRenderer;
using graphics_test::SolidSprite;

namespace {

// Frames are told apart by the red channel of their texels: skin base + frame index.
SkeletonAnimationClip Frames(std::string name, int base, int count = 3, float fps = 6.0f) {
    SkeletonAnimationClip clip{.name = std::move(name), .framesPerSecond = fps};
    for (int i = 0; i < count; ++i) clip.frames.push_back(SolidSprite({base + i, 0, 0, 255}, 2));
    return clip;
}

// The first texel's red value tells both animation and frame: idle is 0 to 2, iii is 10 to 12, and
// idle in the red skin is 100 to 102. The red skin has no iii of its own, so that lookup falls
// through to the default skin. The clip bob has a pose function and no frames, so it can move the
// sprite without choosing a picture.
std::shared_ptr<SkeletonData> Character() {
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation(Frames("idle", 0));
    data->AddAnimation(Frames("iii", 10));
    data->AddAnimation({.name = "bob",
                        .pose = [](float seconds) { return SpritePose{.offset = {0.0f, seconds}}; },
                        .poseDuration = 2.0f});
    data->AddAnimation("red", Frames("idle", 100));
    return data;
}

class SkeletonPlay : public testing_support::EngineTest {
protected:
    SkeletonAnimation& Make(std::string skin = "", std::string starting = "idle") {
        engine::GameObject& object = engine::GameObject::Create("Boyfriend");
        // The object stays inactive while skin and starting animation are set, since both are read
        // when it wakes.
        object.SetActive(false);
        auto& skeleton = object.AddComponent<SkeletonAnimation>(Character());
        skeleton.SetInitialSkinName(std::move(skin));
        skeleton.SetStartingAnimation(std::move(starting));
        object.SetActive(true);
        return skeleton;
    }
    // Reads the red byte of the first texel on show. The target must already have a sprite with a
    // texture, because nothing here checks for null.
    static int Shown(const SkeletonAnimation& skeleton) { return skeleton.target()->sprite()->texture()->pixels()[0]; }
};

TEST_F(SkeletonPlay, StartsTheStartingAnimationLoopingOnWakeUp) {
    SkeletonAnimation& skeleton = Make();
    EXPECT_TRUE(skeleton.valid());
    EXPECT_EQ(skeleton.animationName(), "idle");
    EXPECT_EQ(Shown(skeleton), 0);
    // 6 fps: a frame per 10 steps; three frames, then round again.
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        app().Step(10);
        seen.push_back(Shown(skeleton));
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 1}));
    // 40 steps are four frames of time: one full pass of three frames and one frame into the next.
    EXPECT_EQ(skeleton.GetCurrent(0)->completedLoops(), 1);
}

TEST_F(SkeletonPlay, MissingAnimationThrowsNamingItAndTheTrackGoesOn) {
    SkeletonAnimation& skeleton = Make();
    app().Step(10);
    try {
        // The name is refused before the track changes, so idle stays current and keeps the frame
        // it had reached after 10 steps.
        skeleton.SetAnimation(0, "sad ooo", false);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"sad ooo\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(skeleton.animationName(), "idle");
    EXPECT_EQ(Shown(skeleton), 1);
}

TEST_F(SkeletonPlay, OnceHoldsTheLastFrameAndCompletesLoopKeepsGoing) {
    SkeletonAnimation& skeleton = Make();
    for (const bool loop : {false, true}) {
        const engine::TrackEntry& entry = skeleton.SetAnimation(0, "iii", loop);
        EXPECT_EQ(Shown(skeleton), 10) << "shown at once, from its start";
        // Three frames at 6 a second last 30 steps. At 29 neither kind is complete; at 30 the
        // single play completes and holds 12, while the loop wraps to 10. Another 15 steps take
        // the loop one and a half frames into its new pass, hence 11.
        app().Step(29);
        EXPECT_FALSE(skeleton.GetCurrent(0)->isComplete());
        app().Step(1);
        EXPECT_EQ(entry.isComplete(), !loop);
        EXPECT_EQ(Shown(skeleton), loop ? 10 : 12);
        app().Step(15);
        EXPECT_EQ(Shown(skeleton), loop ? 11 : 12);
    }
}

TEST_F(SkeletonPlay, TimeScaleSpeedsSlowsAndStops) {
    struct Case {
        float timeScale;
        int after20Steps;
    };
    for (const Case c : {Case{1.0f, 2}, Case{2.0f, 10 + 1}, Case{0.5f, 1}, Case{0.0f, 0}}) {
        SkeletonAnimation& skeleton = Make();
        skeleton.SetTimeScale(c.timeScale);
        // At double speed idle would be on frame 1, the same picture as at half speed. With iii
        // the expected value is 11, which no other case gives.
        skeleton.SetAnimation(0, c.timeScale == 2.0f ? "iii" : "idle", true);
        app().Step(20);
        // At 2x, 20 steps are 40 frames of time: frame 4 of 3 wraps to frame 1.
        EXPECT_EQ(Shown(skeleton), c.after20Steps) << "time scale " << c.timeScale;
    }
}

TEST_F(SkeletonPlay, HigherTracksCoverLowerOnesAndClearingUncovers) {
    SkeletonAnimation& skeleton = Make();
    skeleton.SetAnimation(1, "bob", true);
    app().Step(30);
    // Frames from track 0, pose from track 1 (half a second into its pass).
    EXPECT_EQ(Shown(skeleton), 0);
    // The 30 steps bring idle round to frame 0 again, while bob's pose function returns the
    // elapsed half second as its vertical offset.
    EXPECT_FLOAT_EQ(skeleton.target()->pose().offset.y, 0.5f);
    skeleton.SetAnimation(2, "iii", false);
    // This clip has frames, so on the higher track it replaces idle's picture at once, without a
    // step.
    EXPECT_EQ(Shown(skeleton), 10);
    skeleton.ClearTrack(2);
    skeleton.ClearTrack(1);
    // Track 0 ran on while it was covered and is now at 31 steps, still frame 0. With track 1
    // empty, the pose goes back to the default.
    app().Step(1);
    EXPECT_EQ(Shown(skeleton), 0);
    EXPECT_EQ(skeleton.target()->pose(), SpritePose{});
}

TEST_F(SkeletonPlay, SkinsReplaceTheirOwnAnimationsAndFallBackToTheDefault) {
    SkeletonAnimation& red = Make("red");
    EXPECT_EQ(red.skinName(), "red");
    EXPECT_EQ(Shown(red), 100);
    red.SetAnimation(0, "iii", true);
    // The red skin lacks iii, so the default skin's frames appear, although red stays the current
    // skin.
    EXPECT_EQ(Shown(red), 10);

    SkeletonAnimation& plain = Make();
    app().Step(10);
    plain.SetSkin("red");
    // 10 steps had brought idle to frame 1, so the red skin's idle carries on at 100 + 1.
    EXPECT_EQ(Shown(plain), 101) << "the track keeps its time in the new skin";
    EXPECT_THROW(plain.SetSkin("blue"), std::invalid_argument);
    EXPECT_EQ(plain.skinName(), "red");
}

TEST_F(SkeletonPlay, ReInitialisingWithAnotherSkinOverwritesOnlyWhenAsked) {
    SkeletonAnimation& skeleton = Make();
    skeleton.SetInitialSkinName("red");
    // Without the overwrite flag a player that is already built is left alone, so the new initial
    // skin has no effect until the call with true.
    skeleton.Initialize(false);
    EXPECT_EQ(skeleton.skinName(), "default");
    skeleton.Initialize(true);
    EXPECT_EQ(skeleton.skinName(), "red");
    EXPECT_EQ(Shown(skeleton), 100);

    skeleton.SetInitialSkinName("blue");
    // A rebuild that fails must not lose the working state: red is still the skin afterwards.
    EXPECT_THROW(skeleton.Initialize(true), std::invalid_argument);
    EXPECT_EQ(skeleton.skinName(), "red");
}

TEST_F(SkeletonPlay, UnknownInitialSkinIsLoggedOnWakeUp) {
    engine::LogCapture log;
    // Waking up does not throw to the caller. The failure goes to the log and the component is
    // left not valid.
    SkeletonAnimation& skeleton = Make("blue");
    EXPECT_FALSE(skeleton.valid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SkeletonAnimation] No skin \"blue\""));
    // Playing builds the player with the skin asked for, so it fails the same way.
    EXPECT_THROW(skeleton.SetAnimation(0, "idle", true), std::invalid_argument);
}

TEST(SkeletonWithoutData, RefusesToPlay) {
    engine::Application app(std::make_unique<engine::ManualClock>());
    auto& skeleton = engine::GameObject::Create("Empty").AddComponent<SkeletonAnimation>();
    EXPECT_THROW(skeleton.SetAnimation(0, "idle", true), std::invalid_argument);
    EXPECT_THROW(skeleton.SetAnimation(-1, "idle", true), std::invalid_argument);
    // Asking for a name without any data answers false, whereas playing throws.
    EXPECT_FALSE(skeleton.HasAnimation("idle"));
}

}  // namespace

TEST(DeferredSkin, IsMadeWhenFirstLookedIntoAndOnlyThen) {
    SkeletonData data;
    data.AddAnimation(Frames("idle", 0));
    int blue = 0;
    int green = 0;
    // The callbacks count their own runs, which shows when a skin is made and how often.
    data.AddDeferredSkin("blue", [&blue] {
        ++blue;
        return std::vector<SkeletonAnimationClip>{Frames("idle", 200)};
    });
    data.AddDeferredSkin("green", [&green] {
        ++green;
        return std::vector<SkeletonAnimationClip>{};
    });
    EXPECT_TRUE(data.HasSkin("blue"));
    EXPECT_EQ(blue + green, 0) << "knowing a skin reads none of it";

    const SkeletonAnimationClip* idle = data.FindAnimation("blue", "idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->frames[0].texture()->pixels()[0], 200);
    // The second lookup returns the same pointer and the count stays at 1, so the clips are kept
    // and not made again.
    EXPECT_EQ(data.FindAnimation("blue", "idle"), idle);
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(green, 0);

    ASSERT_NE(data.FindAnimation("green", "idle"), nullptr);
    EXPECT_EQ(data.FindAnimation("green", "idle")->frames[0].texture()->pixels()[0], 0) << "an empty skin falls back";
    // An empty result is remembered as well: two lookups into green ran its callback once, and
    // both fell back to the default idle.
    EXPECT_EQ(green, 1);
}
