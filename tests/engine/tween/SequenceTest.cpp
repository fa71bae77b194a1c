// Sequences: children laid out in time, run, looped, completed and stopped as one tween.
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Ease;
using engine::LogCapture;
using engine::LogLevel;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;

namespace {

using Calls = std::vector<std::string>;

// Builds sequences from small tweens and checks both the values they write and the order in which
// their callbacks fire. The parts are made by the same manager that runs the sequence, then handed
// over through Append, Join or Insert before the first update. They write to scale and x, and the
// callbacks add names to calls, so one list shows the order across parts, callbacks and the
// sequence itself. Frames moves both clocks in quarter seconds, which add up exactly in binary.
class SequenceTest : public testing::Test {
protected:
    void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            manager.Update(delta, delta);
        }
    }
    // The linear ease makes the value after each quarter second easy to state. A tween without a
    // name leaves no entry in calls, so tests can log only their own callbacks.
    Tween Scale(float endValue, float duration, const std::string& name = "") {
        return manager.To([this] { return scale; }, [this](float v) { scale = v; }, endValue, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] {
                if (!name.empty()) {
                    calls.push_back(name);
                }
            });
    }
    Tween Move(float endValue, float duration) {
        return manager.To([this] { return x; }, [this](float v) { x = v; }, endValue, duration).SetEase(Ease::Linear);
    }
    // Scale up, then back: the second part starts from where the first ended.
    Sequence Punch() {
        // Takes one second in all: scale goes from 1 to 2 in two quarter-second frames and back in
        // two more.
        return manager.CreateSequence()
            .Append(Scale(2.0f, 0.5f, "up"))
            .AppendCallback([this] { calls.push_back("top"); })
            .Append(Scale(1.0f, 0.5f, "down"));
    }

    TweenManager manager;
    float scale = 1.0f;
    float x = 0.0f;
    Calls calls;
    int owner = 0;
};

}  // namespace

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnother) {
    Sequence sequence = Punch();
    sequence.OnComplete([this] { calls.push_back("sequence"); });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        seen.push_back(scale);
    }
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 1.5f, 1.0f}));
    // At 0.5 seconds the finished part reports before the callback appended after it, and the
    // sequence reports last, after its final part.
    EXPECT_EQ(calls, (Calls{"up", "top", "down", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(SequenceTest, JoinInsertAndIntervalPlaceTweensOnTheTimeline) {
    // Append puts the scale tween after the interval, from 0.5 to 1.5, and Join starts the move
    // with it, from 0.5 to 1.0. Insert and InsertCallback take times counted from the start of the
    // sequence, so they do not push the other parts back.
    manager.CreateSequence()
        .AppendInterval(0.5f)
        .Append(Scale(2.0f, 1.0f))
        .Join(Move(4.0f, 0.5f))
        .Insert(0.0f, manager.DelayedCall(0.25f, [this] { calls.push_back("early"); }))
        .InsertCallback(1.0f, [this] { calls.push_back("at 1"); });
    Frames(1);
    EXPECT_EQ(calls, (Calls{"early"}));
    Frames(1);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    // Now at 1.0 seconds: scale is halfway through its second, and x has just arrived.
    Frames(2);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_EQ(calls, (Calls{"early", "at 1"}));
}

TEST_F(SequenceTest, CompleteRunsEveryPartToItsEnd) {
    Sequence sequence = Punch();
    sequence.OnComplete([this] { calls.push_back("sequence"); });
    Frames(1);
    // Completing at 0.25 seconds still plays the remaining parts in order, so scale goes up and
    // comes back to 1 instead of stopping at the first part's end.
    sequence.Complete();
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_EQ(calls, (Calls{"up", "top", "down", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillByTargetStopsEveryPart) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        scale = 1.0f;
        calls.clear();
        Punch().SetTarget(&owner);
        Frames(1);
        manager.KillByTarget(&owner, complete);
        // A full sequence length more, to show that no part goes on by itself: a plain kill leaves
        // scale at the 1.5 of the first frame.
        Frames(4);
        EXPECT_FLOAT_EQ(scale, complete ? 1.0f : 1.5f);
        EXPECT_EQ(calls, complete ? (Calls{"up", "top", "down"}) : Calls{});
        EXPECT_EQ(manager.Count(), 0);
    }
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoPlaysBack) {
    // Going up and coming down look the same in either direction, so both kinds give the same
    // values and only the callbacks tell them apart. The second yoyo cycle runs backwards and
    // meets "top" before "start".
    struct Case {
        LoopType type;
        std::vector<float> values;
        Calls calls;
    } cases[] = {
        {LoopType::Restart, {1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f}, {"start", "top", "start", "top"}},
        {LoopType::Yoyo, {1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f}, {"start", "top", "top", "start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scale = 1.0f;
        calls.clear();
        manager.CreateSequence()
            .AppendCallback([this] { calls.push_back("start"); })
            .Append(Scale(2.0f, 0.5f))
            .AppendCallback([this] { calls.push_back("top"); })
            .Append(Scale(1.0f, 0.5f))
            .SetLoops(2, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1);
            seen.push_back(scale);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(manager.Count(), 0);
    }
}

TEST_F(SequenceTest, RestartReplaysFromTheStart) {
    Sequence sequence = Punch();
    // Without this the sequence would be killed when it finishes, and there would be nothing left
    // to restart.
    sequence.SetAutoKill(false);
    Frames(4);
    calls.clear();
    sequence.Restart();
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    EXPECT_EQ(calls, (Calls{"up", "top"}));
}

TEST_F(SequenceTest, PartsBelongToTheSequence) {
    LogCapture log;
    Tween part = Scale(2.0f, 1.0f).SetId("part");
    Sequence sequence = manager.CreateSequence().Append(part);
    // Once appended, the part can no longer be found by its id, and killing it through its own
    // handle only logs a warning.
    EXPECT_FALSE(manager.IsTweening("part"));
    EXPECT_EQ(manager.Kill("part"), 0);
    part.Kill();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween] A tween inside a sequence is controlled through its sequence"));
    EXPECT_TRUE(part.IsActive());

    manager.CreateSequence().Append(part);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween] A sequence takes only a fresh tween that is in no other sequence"));

    // One frame is enough to close the sequence to new parts. With the three below it makes up the
    // part's full second, so the refused calls have not disturbed it.
    Frames(1);
    sequence.Append(Move(1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween] A sequence can only be built before it runs"));
    Frames(3);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, PartThatKillsItsSequenceEndsIt) {
    // Declared before it is assigned because the callback captures it by reference; the callback
    // runs only in Frames, when the handle is already set.
    Sequence sequence;
    sequence = manager.CreateSequence()
                   .Append(Scale(2.0f, 0.5f).OnComplete([&] { sequence.Kill(); }))
                   .Append(Scale(1.0f, 0.5f, "down"));
    Frames(4);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(sequence.IsActive());
}
