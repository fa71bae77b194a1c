// Actions enqueued from other threads run on the main thread in a later frame's queue step.
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/EngineFixture.h"

using engine::MainThreadQueue;
using testing_support::EngineTest;

// Checks that enqueued actions are only stored until the queue is drained, and which actions one
// drain covers. In an application the drain is part of Step; a queue on its own is drained by
// hand, and Drain returns how many actions it took.
TEST_F(EngineTest, ActionsFromWorkerThreadsRunOnTheMainThreadDuringAFrame) {
    MainThreadQueue& queue = app().mainThreadQueue();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Needs no lock: workers only enqueue the push_back calls, which then run one after another
    // inside Step.
    std::vector<int> ran;
    std::atomic<bool> offMainThread = false;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i)
                queue.Enqueue([&, w] {
                    if (std::this_thread::get_id() != mainThread) offMainThread = true;
                    ran.push_back(w);
                });
        });
    for (auto& worker : workers) worker.join();
    EXPECT_TRUE(ran.empty());
    app().Step();
    EXPECT_EQ(ran.size(), 400u);
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainThreadQueue, ActionEnqueuedWhileDrainingWaitsAndFailuresDoNotStopOthers) {
    engine::LogCapture log;
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Enqueue([&] {
        ran.push_back("first");
        queue.Enqueue([&] { ran.push_back("next drain"); });
    });
    queue.Enqueue([] { throw std::runtime_error("broken action"); });
    queue.Enqueue([&] { ran.push_back("after failure"); });
    // The count includes the action that threw but not the one enqueued during the drain, which is
    // left for the next call.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after failure"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MainThreadQueue] action threw: broken action"));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran.back(), "next drain");
}
