// Looping tweens: restart, yoyo and incremental cycles, and loops that never end.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;

namespace {

// Runs one looping tween at a time and compares the value it writes, and the callbacks it fires,
// with what the loop type and count ask for. Move reads its start from value and writes back to
// it, so what an earlier tween left there is where the next one begins. Tests that check values
// midway set an ease themselves; the others look only at the end.
class TweenLoopsTest : public testing::Test {
protected:
    Tween Move(float endValue, float duration) {
        return manager.To([this] { return value; }, [this](float v) { value = v; }, endValue, duration);
    }

    TweenManager manager;
    float value = 0.0f;
};

}  // namespace

TEST_F(TweenLoopsTest, ValuesOverThreeCyclesOfEachKind) {
    // The types differ where cycles meet. After the fourth frame Restart already shows the next
    // cycle's 0, while Yoyo and Incremental show 1. The last Restart frame shows 1, since no cycle
    // follows it.
    struct Case {
        LoopType type;
        std::vector<float> values;  // after each quarter second
    } cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The previous case ends away from 0, and the next tween would start from there.
        value = 0.0f;
        Tween tween = Move(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            manager.Update(0.25f, 0.25f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenLoopsTest, YoyoPlaysTheCurveBackwardsInTime) {
    Move(1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 5; ++i) {
        manager.Update(0.25f, 0.25f);
    }
    // At 1.25 seconds the second cycle is 0.25 into its way back, which is time 0.75 on the curve:
    // 0.9375. Easing the return as a new move from 1 to 0 would give 0.5625 instead.
    EXPECT_FLOAT_EQ(value, engine::Evaluate(Ease::OutQuad, 0.75f));
}

TEST_F(TweenLoopsTest, LongFrameCrossesSeveralCycles) {
    int steps = 0;
    bool complete = false;
    Move(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        complete = true;
    });
    // One update crosses the ends at 1 and 2 seconds, reports each, and stops 0.5 into the third
    // cycle.
    manager.Update(2.5f, 2.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    manager.Update(2.5f, 2.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(complete);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenLoopsTest, ZeroLoopsPlayOnce) {
    Tween tween = Move(1.0f, 0.5f).SetLoops(0);
    manager.Update(0.5f, 0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenLoopsTest, InfiniteLoopRunsUntilKilledAndCannotComplete) {
    bool complete = false;
    bool killed = false;
    Tween tween = Move(2.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { complete = true; })
                      .OnKill([&] { killed = true; });
    // 401 quarter seconds are 100.25 seconds, or 200.5 cycles: 200 are complete, and the next, a
    // forward one, is halfway to 2.
    for (int i = 0; i < 401; ++i) {
        manager.Update(0.25f, 0.25f);
    }
    EXPECT_EQ(tween.CompletedLoops(), 200);
    EXPECT_FLOAT_EQ(value, 1.0f);

    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 1.0f);

    // With no last cycle to reach, even a completing kill skips OnComplete, but OnKill still
    // fires.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(complete);
    EXPECT_TRUE(killed);
}

// Cycles of no length could repeat forever within one update, so the tween has to end on its first
// one.
TEST_F(TweenLoopsTest, InstantTweenWithInfiniteLoopsEndsAtOnce) {
    Tween tween = Move(3.0f, 0.0f).SetLoops(-1);
    manager.Update(0.25f, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 3.0f);
}
