// Stepping a routine by hand: what it waits for, handing its waits on, and its exceptions.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Routine;
using engine::Wait;

namespace {

// Resumes routines by hand, without a scheduler, to show what they expose between steps: a wait,
// an awaited child, or an exception. Relay is built on that interface, walking down into children
// and awaiting each wait it finds as its own. The last test runs Relay on a real component, where
// the application's frames decide when the passed-on waits end.
Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Wait::Seconds(0.5);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    co_await Wait::EndOfFrame();
    log.push_back("outer end");
}

Routine Failing() {
    co_await Wait::NextFrame();
    throw std::runtime_error("step failed");
}

// Passes each wait of `inner` on and drives awaited children itself, like a wrapper would.
Routine Relay(Routine inner, std::vector<std::string>& log) {
    // Holds the chain of awaiting routines, innermost last. The pointer to inner stays valid
    // because the parameter lives in this coroutine's own frame.
    std::vector<Routine*> stack{&inner};
    while (!stack.empty()) {
        Routine& top = *stack.back();
        try {
            top.Resume();
        } catch (const std::exception& e) {
            // A failure at any depth ends the relay here; it is not passed to the routines further
            // down the stack.
            log.push_back(std::string("relay caught ") + e.what());
            co_return;
        }
        if (top.done()) {
            // The next pass resumes the parent, which was waiting for this child.
            stack.pop_back();
        } else if (Routine* child = top.pendingChild()) {
            stack.push_back(child);
        } else {
            // Awaits a copy, since the original wait still belongs to the suspended routine.
            co_await Wait(*top.pendingWait());
        }
    }
    log.push_back("relay done");
}

class Host : public engine::Component {};

}  // namespace

TEST(RoutineStepping, ResumeReportsWaitsAndChildrenOneLevelAtATime) {
    std::vector<std::string> log;
    Routine outer = Outer(log);
    // Calling Outer runs nothing; its body begins at the first Resume.
    EXPECT_EQ(outer.pendingWait(), nullptr);
    EXPECT_TRUE(outer.Resume());
    Routine* child = outer.pendingChild();
    ASSERT_NE(child, nullptr);
    // A routine can't go on while the child it awaits is unfinished; the child has to be resumed
    // instead.
    EXPECT_THROW(outer.Resume(), std::logic_error);

    EXPECT_TRUE(child->Resume());
    ASSERT_NE(child->pendingWait(), nullptr);
    EXPECT_EQ(child->pendingWait()->kind(), Wait::Kind::Seconds);
    EXPECT_DOUBLE_EQ(child->pendingWait()->seconds(), 0.5);
    // Nothing measures the 0.5 s here: Resume continues at once, and false means that the routine
    // has finished.
    EXPECT_FALSE(child->Resume());
    EXPECT_TRUE(child->done());

    EXPECT_TRUE(outer.Resume());
    EXPECT_EQ(outer.pendingChild(), nullptr);
    EXPECT_EQ(outer.pendingWait()->kind(), Wait::Kind::EndOfFrame);
    EXPECT_FALSE(outer.Resume());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(RoutineStepping, ResumeRethrowsAndKeepsTheException) {
    Routine failing = Failing();
    failing.Resume();
    EXPECT_THROW(failing.Resume(), std::runtime_error);
    EXPECT_TRUE(failing.done());
    EXPECT_NE(failing.exception(), nullptr);
    // The exception is thrown out of Resume once; later calls just report that the routine is
    // done.
    EXPECT_FALSE(failing.Resume());
}

class RoutineRelayTest : public testing_support::EngineTest {};

TEST_F(RoutineRelayTest, WrapperPassesInnerWaitsOnAndCatchesItsFailure) {
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartCoroutine(Relay(Outer(log), log));
    // 0.5 s at 60 frames per second is 30 frames, so after 29 the inner wait is still pending. The
    // 30th ends it, and the EndOfFrame wait that follows ends within the same frame.
    app().Step(29);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    app().Step();
    EXPECT_EQ(log.back(), "relay done");
    EXPECT_EQ(log.size(), 5u);

    log.clear();
    host.StartCoroutine(Relay(Failing(), log));
    app().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"relay caught step failed"}));
}
