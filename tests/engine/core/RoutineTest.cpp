// Routines on components: waits in game and real time, frames, conditions, nesting, stopping.
#include "engine/core/Routine.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::Wait;
using testing_support::EngineTest;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {

using Lines = std::vector<std::string>;

// Runs routines on a component and compares the frame and the order in which they resume with the
// component's own hooks. Routines write notes into the same journal as the hooks, so a single list
// shows how they interleave. StartCoroutine runs a routine up to its first wait, and each Step
// then resumes the ones whose wait is over. Later tests cover nesting, exceptions, the ways a
// routine is stopped, and who keeps its captures alive.
class Host : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    void Note(const std::string& line) { journal().Add(line); }
};

Routine WaitThen(Host& host, Wait wait, std::string line) {
    co_await std::move(wait);
    host.Note(line);
}

Routine Record(Host& host, std::vector<long long>& frames, Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
        // Awaits a fresh copy each time round, since the same wait is needed again in the next
        // pass.
        co_await Wait(wait);
        frames.push_back(Time::frameCount());
    }
    host.Note("done");
}

// Throws from the innermost of depth + 1 nested routines, and only after a frame has passed, so
// the exception has to travel up through awaiters that are all suspended.
Routine Throwing(int depth) {
    if (depth == 0) {
        co_await Wait::NextFrame();
        throw std::runtime_error("deep failure");
    }
    co_await Throwing(depth - 1);
}

// Only the innermost routine adds to reached, so it ends at 1 however deep the chain is.
Routine Chain(int depth, int& reached) {
    if (depth == 0) {
        co_await Wait::NextFrame();
        ++reached;
        co_return;
    }
    co_await Chain(depth - 1, reached);
}

}  // namespace

class RoutineTest : public EngineTest {
protected:
    Host& host() {
        if (!host_) host_ = &GameObject::Create("host").AddComponent<Host>(journal_, "H");
        // Clears the Awake and OnEnable lines of a new host. Calling host() again would also
        // discard whatever a test had recorded so far.
        journal_.Take();
        return *host_;
    }

    Host* host_ = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    Host& h = host();
    // The lambda takes h as a parameter and captures nothing: the closure is gone after this
    // statement, while parameters are kept in the coroutine's frame.
    h.StartCoroutine([](Host& h) -> Routine {
        h.Note("first step");
        co_await Wait::NextFrame();
        h.Note("second step");
    }(h));
    EXPECT_EQ(journal_.Take(), (Lines{"first step"}));
    app().Step();
    // A routine waiting for the next frame resumes between Update and LateUpdate.
    EXPECT_EQ(journal_.Take(), (Lines{"H.Start", "H.Update", "second step", "H.LateUpdate"}));
}

TEST_F(RoutineTest, WaitsResumeOnTheFramesTheyPromise) {
    struct Case {
        const char* name;
        Wait wait;
        int times;
        std::vector<long long> frames;
    };
    // Expected frames count from the start of each case. A repeated wait begins where the last one
    // ended, so a quarter second gives 15 and then 30.
    const Case cases[] = {
        {"NextFrame", Wait::NextFrame(), 3, {1, 2, 3}},
        {"SecondsZeroStillTakesAFrame", Wait::Seconds(0), 2, {1, 2}},
        // 0.25 s at 60 fps is 15 frames from where the wait began.
        {"QuarterSecond", Wait::Seconds(0.25), 2, {15, 30}},
        {"RealSeconds", Wait::RealSeconds(0.5), 1, {30}},
        {"EndOfFrame", Wait::EndOfFrame(), 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<long long> frames;
        Host& h = GameObject::Create(c.name).AddComponent<Host>(journal_, c.name);
        h.StartCoroutine(Record(h, frames, c.wait, c.times));
        const long long start = Time::frameCount();
        // The limit of 40 frames ends the loop if a wait never resumes; the longest case needs 30.
        for (int i = 0; i < 40 && frames.size() < c.frames.size(); ++i) app().Step();
        // The cases share one application whose frame count keeps growing, so each result is made
        // relative to its own start.
        for (long long& f : frames) f -= start;
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeOnes) {
    Host& h = host();
    h.StartCoroutine(WaitThen(h, Wait::Seconds(0.1), "game"));
    h.StartCoroutine(WaitThen(h, Wait::RealSeconds(0.1), "real"));
    Time::SetTimeScale(0);
    // 30 frames are 0.5 s of real time, well past both waits, but game time stays at 0.
    app().Step(30);
    EXPECT_EQ(Time::time(), 0.0);
    Lines lines = journal_.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "real"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "game"), lines.end());
    Time::SetTimeScale(1);
    // The 0.1 s wait needs six frames once game time moves again; seven go one beyond that.
    app().Step(7);
    lines = journal_.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "game"), lines.end());
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedOncePerFrame) {
    Host& h = host();
    bool open = false;
    int checks = 0;
    h.StartCoroutine(WaitThen(h, Wait::Until([&] {
                                  ++checks;
                                  return open;
                              }),
                              "until"));
    h.StartCoroutine(WaitThen(h, Wait::While([&] { return !open; }), "while"));
    // Starting the routine does not evaluate the condition; the first check comes with the first
    // frame.
    EXPECT_EQ(checks, 0);
    app().Step(3);
    EXPECT_EQ(checks, 3);
    open = true;
    app().Step();
    const Lines lines = journal_.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "until"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "while"), 1);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    Host& h = host();
    // Gets the one-time Start call out of the way, so the list below holds a plain frame.
    app().Step();
    journal_.Take();
    h.StartCoroutine(WaitThen(h, Wait::EndOfFrame(), "end of frame"));
    h.StartCoroutine(WaitThen(h, Wait::NextFrame(), "next frame"));
    app().Step();
    EXPECT_EQ(journal_.Take(), (Lines{"H.Update", "next frame", "H.LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, NestedExceptionReachesTheAwaiter) {
    Host& h = host();
    h.StartCoroutine([](Host& h) -> Routine {
        try {
            // The failure starts three levels further down and passes each of them in the frame in
            // which it is thrown. The second frame therefore shows nothing but hooks.
            co_await Throwing(3);
        } catch (const std::runtime_error& e) {
            h.Note(std::string("caught ") + e.what());
        }
    }(h));
    app().Step(2);
    EXPECT_EQ(journal_.Take(), (Lines{"H.Start", "H.Update", "caught deep failure", "H.LateUpdate", "H.Update",
                                      "H.LateUpdate"}));
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
    engine::LogCapture log;
    Host& h = host();
    const engine::Coroutine failing = h.StartCoroutine(Throwing(2));
    const engine::Coroutine other = h.StartCoroutine(WaitThen(h, Wait::Seconds(0.5), "other"));
    // The first step already ends the failing routine; two steps are about 0.03 s, far short of
    // the other one's 0.5 s.
    app().Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Routine] "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "deep failure"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(RoutineTest, DeepChainOfNestedAwaitsUsesNoStack) {
    Host& h = host();
    int reached = 0;
    // Starts 10001 nested routines, from depth 10000 down to 0, before returning, and the single
    // Step below unwinds them all. If each level took native stack, a chain this long could
    // exhaust it.
    const engine::Coroutine chain = h.StartCoroutine(Chain(10000, reached));
    EXPECT_TRUE(chain.IsRunning());
    app().Step();
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(RoutineTest, StoppingADeepChainMidWayFreesIt) {
    Host& h = host();
    int reached = 0;
    const engine::Coroutine chain = h.StartCoroutine(Chain(10000, reached));
    // The innermost routine is still waiting for its first frame, so the whole suspended chain has
    // to be released without being resumed; reached stays 0.
    h.StopCoroutine(chain);
    EXPECT_FALSE(chain.IsRunning());
    app().Step();
    EXPECT_EQ(reached, 0);
}

TEST_F(RoutineTest, StopsWithItsOwnerButNotWhenOnlyTheComponentIsDisabled) {
    struct Case {
        const char* name;
        // Receives only the host, not the coroutine handle. The StopCoroutine row is therefore
        // empty, and its stop is done by name in the loop.
        std::function<void(Host&)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"StopCoroutine", [](Host&) {}, false},
        {"StopAllCoroutines", [](Host& h) { h.StopAllCoroutines(); }, false},
        {"ComponentDisabled", [](Host& h) { h.SetEnabled(false); }, true},
        {"ObjectDeactivated", [](Host& h) { h.gameObject().SetActive(false); }, false},
        {"ParentDeactivated", [](Host& h) { h.transform().parent()->gameObject().SetActive(false); }, false},
        {"ObjectDestroyed", [](Host& h) { engine::Object::DestroyImmediate(h.gameObject()); }, false},
        {"ComponentDestroyed", [](Host& h) { engine::Object::DestroyImmediate(h); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = GameObject::Create("parent");
        Host& h = GameObject::Create(c.name, parent.transform()).AddComponent<Host>(journal_, c.name);
        int ticks = 0;
        // ticks is passed by reference, so the routine must not run on after this pass of the loop
        // has ended.
        const engine::Coroutine running = h.StartCoroutine([](int& ticks) -> Routine {
            for (;;) {
                co_await Wait::NextFrame();
                ++ticks;
            }
        }(ticks));
        if (std::string(c.name) == "StopCoroutine") h.StopCoroutine(running);
        c.act(h);
        app().Step(2);
        // In the two destroy cases the handle is asked after its host is gone, so it has to answer
        // without it.
        EXPECT_EQ(running.IsRunning(), c.keepsRunning);
        EXPECT_EQ(ticks, c.keepsRunning ? 2 : 0);
        // Also ends the routine that outlived a disabled component, while the ticks it refers to
        // is still in scope.
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    engine::LogCapture log;
    Host& h = host();
    h.gameObject().SetActive(false);
    bool ran = false;
    // This body has no wait, so a normal start would run it to its end at once; ran staying false
    // shows that a refused routine isn't entered at all.
    const engine::Coroutine refused = h.StartCoroutine([](bool& ran) -> Routine {
        ran = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Coroutine couldn't be started because the game object 'host' is inactive!"));
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsCleanly) {
    Host& h = host();
    h.StartCoroutine([](Host& h) -> Routine {
        co_await Wait::NextFrame();
        // Stopping the routine that is running does not cut it off here: it goes on to its next
        // co_await and never returns from that one.
        h.StopAllCoroutines();
        h.Note("after stop");
        co_await Wait::NextFrame();
        h.Note("never");
    }(h));
    app().Step(3);
    const Lines lines = journal_.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "after stop"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "never"), 0);
}

TEST_F(RoutineTest, AwaitingARunningCoroutineWaitsForItsEnd) {
    Host& h = host();
    const engine::Coroutine inner = h.StartCoroutine(WaitThen(h, Wait::Seconds(0.1), "inner"));
    h.StartCoroutine([](Host& h, engine::Coroutine inner) -> Routine {
        // Awaits the handle of a routine that is already running, so it waits for that run to end
        // and starts no second one.
        co_await inner;
        h.Note("outer");
    }(h, inner));
    // The inner wait of 0.1 s takes six frames; ten leave room for the outer routine to follow.
    app().Step(10);
    const Lines lines = journal_.Take();
    const auto innerAt = std::find(lines.begin(), lines.end(), "inner");
    const auto outerAt = std::find(lines.begin(), lines.end(), "outer");
    ASSERT_NE(outerAt, lines.end());
    // Fails as well if "inner" was never written, because innerAt would then be the end of the
    // list.
    EXPECT_LT(innerAt, outerAt);
}

TEST_F(RoutineTest, FromCallableKeepsCapturesAlive) {
    Host& h = host();
    auto captured = std::make_shared<int>(0);
    // These captures live in the closure, not in the coroutine's frame. FromCallable keeps the
    // closure with the routine; called directly, the temporary would be gone before the first wait
    // ended.
    h.StartCoroutine(Routine::FromCallable([captured, &h]() -> Routine {
        co_await Wait::NextFrame();
        ++*captured;
        h.Note("count " + std::to_string(*captured));
    }));
    app().Step();
    EXPECT_EQ(*captured, 1);
}

namespace {

// The suspended routine holds one share in its parameter and another in the capture of ready. The
// test leaves the value at 0, so the condition stays false and only stopping the routine can
// release them.
engine::Routine HoldsAShare(std::shared_ptr<int> share) {
    const auto ready = [share] { return *share > 0; };
    co_await engine::Wait::Until(ready);
}

}  // namespace

// A routine stopped while it waits on a condition that owns a share gives the share back once.
TEST(RoutineOwnership, StoppedConditionWaitReleasesItsCapturesOnce) {
    engine::Application app(std::make_unique<engine::ManualClock>());
    auto share = std::make_shared<int>(0);
    engine::GameObject& object = engine::GameObject::Create("owner");
    struct Owner : engine::Component {};
    object.AddComponent<Owner>().StartCoroutine(HoldsAShare(share));
    // Two frames let the condition be checked and found false, so the routine is stopped in the
    // middle of its wait.
    app.Step(2);
    EXPECT_GT(share.use_count(), 1);
    engine::Object::DestroyImmediate(object);
    // What is left is the test's own share: a leaked capture would make the count higher, one
    // released twice would make it lower.
    EXPECT_EQ(share.use_count(), 1);
}
