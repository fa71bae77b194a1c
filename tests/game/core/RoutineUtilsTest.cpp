// Hand-stepped routines: waits passed on, nested routines, exceptions caught.
#include "game/core/RoutineUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "tests/game/support/GameFixture.h"

using engine::Routine;
using engine::Wait;
using game::RoutineUtils;

namespace {

// Runs small coroutines through RoutineUtils and checks the order of their steps, the frames they
// take and how exceptions come out. Each routine appends letters to trace_ as it goes, so one
// string shows what ran and in which order. StartThrowingRoutine reports to the callback from
// Recorder, which fills result_ and counts its calls. Try is awaited inside another routine
// instead, and must let that one carry on.
class RoutineUtilsTest : public testing_support::GameTest {
protected:
    // Steps frames until `done` is reported, at most `limit`; returns the frames taken.
    int FramesUntilDone(int limit = 100) {
        for (int frame = 1; frame <= limit; ++frame) {
            app().Step();
            if (result_) return frame;
        }
        return -1;
    }

    RoutineUtils::Done Recorder() {
        return [this](std::exception_ptr failure) {
            ++doneCalls_;
            result_ = failure;
        };
    }

    // Empty means still running; a null pointer inside means finished without an exception.
    std::optional<std::exception_ptr> result_;
    int doneCalls_ = 0;
    std::string trace_;
};

// Lower case is written before the wait and upper case after it, here and in Outer.
Routine OneWait(std::string& trace) {
    trace += "c";
    co_await Wait::NextFrame();
    trace += "C";
}

Routine Outer(std::string& trace) {
    trace += "o";
    co_await OneWait(trace);
    trace += "O";
}

// Calls itself down to depth 3 and throws there after one wait. A "!" in the trace would mean that
// an outer level went on after the exception.
Routine Thrower(std::string& trace, int depth) {
    trace += std::to_string(depth);
    if (depth == 3) {
        co_await Wait::NextFrame();
        throw std::runtime_error("deep");
    }
    co_await Thrower(trace, depth + 1);
    trace += "!";
}

TEST_F(RoutineUtilsTest, NestedRoutineWithOneWaitTakesExactlyThatWait) {
    RoutineUtils::StartThrowingRoutine(host(), Outer(trace_), Recorder());
    // Starting runs at once up to the first wait, through both levels, with no frame stepped.
    EXPECT_EQ(trace_, "oc");
    // Nesting must add no frames of its own: one wait costs one frame.
    EXPECT_EQ(FramesUntilDone(), 1);
    EXPECT_EQ(trace_, "ocCO");
    EXPECT_EQ(*result_, nullptr);
    EXPECT_EQ(doneCalls_, 1);
}

TEST_F(RoutineUtilsTest, ExceptionThreeLevelsDownReachesDoneAndNothingRunsAfter) {
    RoutineUtils::StartThrowingRoutine(host(), Thrower(trace_, 1), Recorder());
    ASSERT_EQ(FramesUntilDone(), 1);
    ASSERT_NE(*result_, nullptr);
    EXPECT_THROW(std::rethrow_exception(*result_), std::runtime_error);
    // Extra frames, to show that nothing resumes and the callback is not called a second time.
    app().Step(3);
    EXPECT_EQ(trace_, "123");
    EXPECT_EQ(doneCalls_, 1);
}

TEST_F(RoutineUtilsTest, GameTimeWaitsAreHandedOnToTheScheduler) {
    auto timed = [](std::string& trace) -> Routine {
        co_await Wait::Seconds(0.5);
        trace += "t";
    };
    engine::Time::SetTimeScale(0);
    RoutineUtils::StartThrowingRoutine(host(), timed(trace_), Recorder());
    // With game time stopped, 60 frames bring the half-second wait no closer to its end.
    app().Step(60);
    EXPECT_FALSE(result_.has_value());
    engine::Time::SetTimeScale(1);
    // 0.5 seconds in 30 frames puts a step at 1/60 second; the stopped frames count for nothing.
    EXPECT_EQ(FramesUntilDone(), 30);
    EXPECT_EQ(trace_, "t");
}

TEST_F(RoutineUtilsTest, TryLogsTheExceptionAndEndsQuietly) {
    engine::LogCapture logs;
    auto wrapper = [](std::string& trace) -> Routine {
        co_await RoutineUtils::Try(Thrower(trace, 1));
        trace += "after";
    };
    host().StartCoroutine(wrapper(trace_));
    app().Step(3);
    // No "!" and then "after": the inner levels are abandoned, while the routine that awaited Try
    // continues.
    EXPECT_EQ(trace_, "123after");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "deep"));
}

TEST_F(RoutineUtilsTest, TryPassesWaitsOnAndFinishes) {
    auto wrapper = [](std::string& trace) -> Routine {
        co_await RoutineUtils::Try(Outer(trace));
        trace += "|";
    };
    host().StartCoroutine(wrapper(trace_));
    EXPECT_EQ(trace_, "oc");
    app().Step();
    // Outer finishes and the wrapper goes on in the same frame, so Try adds no delay.
    EXPECT_EQ(trace_, "ocCO|");
}

}  // namespace
