// Delayed calls: waits in game or real time, repeats, and stopping them by tag.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using engine::Tween;
using engine::TweenManager;

namespace {

// Schedules lambdas on a TweenManager and steps its clock by hand to see on which update each one
// runs. The manager comes fresh with each test, and calls counts the runs. Update takes the game
// delta first and the real delta second, so a test can stop one clock while the other goes on.
class DelayedCallTest : public testing::Test {
protected:
    TweenManager manager;
    int calls = 0;
    int owner = 0;
};

}  // namespace

TEST_F(DelayedCallTest, GameTimeWaitStopsAtTimeScaleZeroAndRealTimeDoesNot) {
    int realCalls = 0;
    // The game clock reaches 0.5 only on the fourth update (0.25 + 0 + 0 + 0.25), the real clock
    // already on the second.
    manager.DelayedCall(0.5f, [&] { ++calls; });
    manager.DelayedCall(0.5f, [&] { ++realCalls; }, true);
    manager.Update(0.25f, 0.25f);
    manager.Update(0.0f, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(realCalls, 1);
    manager.Update(0.0f, 0.25f);
    EXPECT_EQ(calls, 0);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(DelayedCallTest, QuarterSecondAtSixtyFramesASecondIsFifteenFrames) {
    manager.DelayedCall(0.25f, [&] { ++calls; });
    // Fifteen rounded steps of 1/60 need not add up to exactly 0.25, so the frame is pinned from
    // both sides: no call before the fifteenth update, one after it.
    for (int frame = 1; frame <= 15; ++frame) {
        EXPECT_EQ(calls, 0) << frame;
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, LoopsRepeatTheCall) {
    manager.DelayedCall(0.25f, [&] { ++calls; }).SetLoops(3);
    for (int frame = 0; frame < 10; ++frame) {
        manager.Update(0.25f, 0.25f);
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCallTest, KillByOwnerRunsTheCallOnlyWhenCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        calls = 0;
        bool other = false;
        manager.DelayedCall(1.0f, [&] { ++calls; }).SetTarget(&owner);
        manager.DelayedCall(1.0f, [&] { other = true; });
        manager.Update(0.25f, 0.25f);
        EXPECT_EQ(manager.KillByTarget(&owner, complete), 1);
        EXPECT_EQ(calls, complete ? 1 : 0);
        // Past the full second, a killed call must not fire late, nor a completed one fire twice.
        manager.Update(1.0f, 1.0f);
        EXPECT_EQ(calls, complete ? 1 : 0);
        EXPECT_TRUE(other);
    }
}

TEST_F(DelayedCallTest, ZeroWaitRunsOnTheNextUpdate) {
    manager.DelayedCall(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ChainedCallWaitsItsOwnTime) {
    manager.DelayedCall(0.25f, [&] {
        ++calls;
        // Made inside an update, the inner call gains nothing from the delta that set it off.
        manager.DelayedCall(0.25f, [&] { ++calls; });
    });
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 1);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 2);
}
