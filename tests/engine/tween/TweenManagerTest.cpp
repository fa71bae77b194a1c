// Stopping tweens by id and target, and changing the set of tweens from their own callbacks.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Ease;
using engine::Tween;
using engine::TweenId;
using engine::TweenManager;

namespace {

// Starts groups of tweens, stops some of them from outside or from inside a callback, and checks
// which ones moved, completed or were killed. Track ties a tween to one of these records: its
// setter writes value, and its callbacks set the two flags. The tests then read the records
// instead of the tweens, which also works once a tween is gone. Stopping a tween during Update is
// the delicate part, since the manager is still going through its tweens at that moment.
struct Tracked {
    float value = 0.0f;
    bool completed = false;
    bool killed = false;
};

// The lambdas hold the record by reference, so it must stay alive as long as the manager still
// updates or stops the tween. With a linear ease over one second, each quarter-second update adds
// 0.25.
Tween Track(TweenManager& manager, Tracked& tracked, float duration = 1.0f) {
    return manager.To([&tracked] { return tracked.value; }, [&tracked](float v) { tracked.value = v; }, 1.0f, duration)
        .SetEase(Ease::Linear)
        .OnComplete([&tracked] { tracked.completed = true; })
        .OnKill([&tracked] { tracked.killed = true; });
}

class TweenManagerTest : public testing::Test {
protected:
    TweenManager manager;
    // Only the addresses of these two matter, as targets; their values are not read.
    int owner = 0;
    int other = 0;
};

}  // namespace

TEST_F(TweenManagerTest, KillAndCompleteReachOnlyTheirIdOrTarget) {
    // Each row stops tweens in one way and says how many it reaches, which of the three stop, and
    // whether those jump to their end. The fade and untagged tweens share the target owner, so a
    // stop by target reaches 2. The untagged one has no id, and the "unset id" row shows that an
    // unset id does not match it.
    struct Case {
        const char* name;
        std::function<int(TweenManager&, const void*)> stop;
        int reached;
        bool fadeStopped, numberStopped, untaggedStopped;
        bool completes;
    } cases[] = {
        {"kill id", [](TweenManager& m, const void*) { return m.Kill("fade"); }, 1, true, false, false, false},
        {"kill id, complete", [](TweenManager& m, const void*) { return m.Kill("fade", true); }, 1, true, false, false, true},
        {"kill int id", [](TweenManager& m, const void*) { return m.Kill(7); }, 1, false, true, false, false},
        {"complete id", [](TweenManager& m, const void*) { return m.Complete("fade"); }, 1, true, false, false, true},
        {"kill target", [](TweenManager& m, const void* t) { return m.KillByTarget(t); }, 2, true, false, true, false},
        {"kill target, complete", [](TweenManager& m, const void* t) { return m.KillByTarget(t, true); }, 2, true,
         false, true, true},
        {"complete target", [](TweenManager& m, const void* t) { return m.CompleteByTarget(t); }, 2, true, false,
         true, true},
        {"kill all, complete", [](TweenManager& m, const void*) { return m.KillAll(true); }, 3, true, true, true, true},
        {"text 7 is not int 7", [](TweenManager& m, const void*) { return m.Kill("7"); }, 0, false, false, false, false},
        {"unset id", [](TweenManager& m, const void*) { return m.Kill(TweenId{}, true); }, 0, false, false, false,
         false},
        {"null target", [](TweenManager& m, const void*) { return m.KillByTarget(nullptr, true); }, 0, false, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's manager, so that each row starts with just its own three tweens.
        TweenManager manager;
        Tracked fade, number, untagged;
        Track(manager, fade).SetId("fade").SetTarget(&owner);
        Track(manager, number).SetId(7).SetTarget(&other);
        Track(manager, untagged).SetTarget(&owner);
        manager.Update(0.25f, 0.25f);

        EXPECT_EQ(c.stop(manager, &owner), c.reached);
        const Tracked* all[] = {&fade, &number, &untagged};
        const bool stopped[] = {c.fadeStopped, c.numberStopped, c.untaggedStopped};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(all[i]->killed, stopped[i]);
            // A completed tween is killed as well, so killed is set in both cases and only
            // completed and the value tell them apart.
            EXPECT_EQ(all[i]->completed, stopped[i] && c.completes);
            EXPECT_FLOAT_EQ(all[i]->value, stopped[i] && c.completes ? 1.0f : 0.25f);
        }
        // One more frame shows that a tween that was not reached keeps running, from 0.25 to 0.5,
        // and that a stopped one stays where it was.
        manager.Update(0.25f, 0.25f);
        EXPECT_FLOAT_EQ(number.value, c.numberStopped ? (c.completes ? 1.0f : 0.25f) : 0.5f);
    }
}

TEST_F(TweenManagerTest, IsTweeningWhileAliveEvenWhenPaused) {
    Tracked tracked;
    Tween tween = Track(manager, tracked, 0.5f).SetId("pulse").SetTarget(&owner);
    // A paused tween is still alive and may go on later, so it has to count as tweening.
    tween.Pause();
    EXPECT_TRUE(manager.IsTweening("pulse"));
    EXPECT_TRUE(manager.IsTweeningTarget(&owner));
    EXPECT_FALSE(manager.IsTweening("other"));
    EXPECT_FALSE(manager.IsTweeningTarget(&other));
    tween.Play();
    manager.Update(0.5f, 0.5f);
    EXPECT_FALSE(manager.IsTweening("pulse"));
    EXPECT_FALSE(manager.IsTweeningTarget(&owner));
}

TEST_F(TweenManagerTest, ReplacingATweenByIdCompletesTheOldOneAndSparesTheNew) {
    float volume = 1.0f;
    // The old fade must be killed before the new one is made: both use the same id, so the other
    // order would finish the new one too.
    auto fade = [&](float end) {
        manager.Kill("SetVolumeFade", true);
        manager.To([&] { return volume; }, [&](float v) { volume = v; }, end, 1.0f).SetId("SetVolumeFade").SetUpdate(true);
    };
    fade(0.0f);
    manager.Update(0.0f, 0.25f);
    // Completing the first fade puts volume at 0, and the second starts from there. Both run on
    // real time, as the game delta here is 0.
    fade(0.5f);
    EXPECT_FLOAT_EQ(volume, 0.0f);
    EXPECT_TRUE(manager.IsTweening("SetVolumeFade"));
    manager.Update(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(volume, 0.5f);
}

TEST_F(TweenManagerTest, CallbackMayKillAnotherTweenEitherSideOfItInTheFrame) {
    for (bool killerFirst : {true, false}) {
        SCOPED_TRACE(killerFirst);
        TweenManager manager;
        Tracked victim, killer;
        Tween victimTween;
        if (!killerFirst) {
            victimTween = Track(manager, victim);
        }
        // The callback holds victimTween by reference, because when the killer comes first the
        // handle is filled in only afterwards.
        Track(manager, killer).OnUpdate([&] { victimTween.Kill(); });
        if (killerFirst) {
            victimTween = Track(manager, victim);
        }
        manager.Update(0.25f, 0.25f);
        // The killer's callback now kills a tween that is already dead, which must change nothing.
        manager.Update(0.25f, 0.25f);
        EXPECT_TRUE(victim.killed);
        EXPECT_FALSE(victim.completed);
        // Tweens update in the order they were made: a victim after the killer dies before its
        // first step, one before it has already moved to 0.25.
        EXPECT_FLOAT_EQ(victim.value, killerFirst ? 0.0f : 0.25f);
        EXPECT_FLOAT_EQ(killer.value, 0.5f);
        EXPECT_EQ(manager.Count(), 1);
    }
}

TEST_F(TweenManagerTest, CallbackMayKillItsOwnTween) {
    Tracked tracked;
    int kills = 0;
    Tween tween;
    // The completing kill comes halfway through the tween, from inside its own update. The value
    // must still reach 1, and OnKill must fire once, not again when the update carries on.
    tween = Track(manager, tracked, 0.5f).OnUpdate([&] { tween.Kill(true); }).OnKill([&] { ++kills; });
    manager.Update(0.25f, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(tracked.completed);
    EXPECT_FLOAT_EQ(tracked.value, 1.0f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenManagerTest, CompletionCallbackThatStopsItsOwnIdRunsOnce) {
    Tracked tracked;
    int completions = 0;
    Track(manager, tracked).SetId("x").OnComplete([&] {
        ++completions;
        manager.Kill("x", true);
    });
    // OnComplete asks to complete the same id again while this call is still completing it. The
    // inner call must not start a second completion, or the two would call each other without end.
    EXPECT_EQ(manager.Kill("x", true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenManagerTest, TweenCreatedByACallbackMovesFromTheNextFrame) {
    Tracked first, second;
    // The second tween is made in the middle of an update and must not take that frame's 0.25, or
    // it would start a step ahead.
    Track(manager, first, 0.25f).OnComplete([&] { Track(manager, second, 1.0f); });
    manager.Update(0.25f, 0.25f);
    EXPECT_TRUE(first.killed);
    EXPECT_FLOAT_EQ(second.value, 0.0f);
    EXPECT_EQ(manager.Count(), 1);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(second.value, 0.25f);
}

TEST_F(TweenManagerTest, CallbackMayKillEverythingAndStartAgain) {
    Tracked a, b, c;
    // KillAll stops the tween whose callback is running and also b, which has not had its turn yet
    // and so stays at 0. The tween for c is made after the kill and survives.
    Track(manager, a).OnUpdate([&] {
        manager.KillAll();
        Track(manager, c);
    });
    Track(manager, b);
    manager.Update(0.25f, 0.25f);
    EXPECT_TRUE(a.killed);
    EXPECT_TRUE(b.killed);
    EXPECT_FALSE(c.killed);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    EXPECT_EQ(manager.Count(), 1);
}

TEST_F(TweenManagerTest, ShutdownFiresNoCallbacks) {
    bool killed = false;
    {
        // Destroyed with its call still waiting. Callbacks may refer to objects that are already
        // gone by then, so the manager drops its tweens without even calling OnKill.
        TweenManager local;
        local.DelayedCall(1.0f, [] {}).OnKill([&] { killed = true; });
    }
    EXPECT_FALSE(killed);
}
