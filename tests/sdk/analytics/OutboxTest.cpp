// The collector queue resumes after the last acknowledged event, whatever a crash left on disk.
#include "sdk/analytics/Outbox.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/analytics/EventLine.h"
#include "tests/support/TempDir.h"

using sdk::Outbox;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

std::string Line(const std::string& id) { return R"({"id":")" + id + R"(","name":"e"})"; }

std::vector<std::string> IdsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> ids;
    for (const std::string& line : lines) ids.push_back(sdk::EventIdOf(line));
    return ids;
}

class OutboxTest : public ::testing::Test {
protected:
    Outbox Open(std::uintmax_t limit = 1 << 20) const { return Outbox(queue_, ack_, limit); }
    std::vector<std::string> Pending(const Outbox& outbox) const { return IdsOf(outbox.Front(1000)); }

    engine::LogCapture log_;
    TempDir dir_;
    std::filesystem::path queue_ = dir_ / "outbox.jsonl";
    std::filesystem::path ack_ = dir_ / "outbox.ack";
};

}  // namespace

TEST_F(OutboxTest, OpeningResumesAfterTheAcknowledgedEvent) {
    struct Case {
        const char* what;
        std::string queue;
        const char* ack;  // nullptr: no file
        std::vector<std::string> pending;
        std::string fileAfter;
    };
    const std::string abc = Line("a") + "\n" + Line("b") + "\n" + Line("c") + "\n";
    const Case cases[] = {
        {"nothing on disk", "", nullptr, {}, ""},
        {"never acknowledged", abc, nullptr, {"a", "b", "c"}, abc},
        {"acknowledged up to b", abc, "b\n", {"c"}, Line("c") + "\n"},
        {"acknowledged event compacted away", abc, "z\n", {"a", "b", "c"}, abc},
        {"all acknowledged", abc, "c", {}, ""},
        {"cut by a crash mid-line", Line("a") + "\n" + Line("b") + "\n{\"id\":\"c", nullptr, {"a", "b"},
         Line("a") + "\n" + Line("b") + "\n"},
        {"a line that is no event", Line("a") + "\ngarbage\n" + Line("b") + "\n", "", {"a", "b"},
         Line("a") + "\n" + Line("b") + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(queue_);
        std::filesystem::remove(ack_);
        if (!c.queue.empty()) WriteFile(queue_, c.queue);
        if (c.ack) WriteFile(ack_, c.ack);
        const Outbox outbox = Open();
        EXPECT_EQ(Pending(outbox), c.pending);
        EXPECT_EQ(ReadFile(queue_), c.fileAfter);
    }
}

TEST_F(OutboxTest, AcknowledgedEventsStayAcknowledgedInALaterRun) {
    {
        Outbox outbox = Open();
        for (const char* id : {"a", "b", "c"}) outbox.Push(Line(id));
        outbox.Acknowledge(2);
        EXPECT_EQ(Pending(outbox), std::vector<std::string>{"c"});
    }
    EXPECT_EQ(Pending(Open()), std::vector<std::string>{"c"});
}

TEST_F(OutboxTest, EventsQueuedAfterTheQueueDrainedAreKept) {
    {
        Outbox outbox = Open();
        outbox.Push(Line("a"));
        outbox.Acknowledge(1);
        EXPECT_FALSE(std::filesystem::exists(queue_)) << "a drained queue leaves no file";
        outbox.Push(Line("b"));
    }
    EXPECT_EQ(Pending(Open()), std::vector<std::string>{"b"});
}

TEST_F(OutboxTest, AcknowledgedLinesAreCutFromALongQueue) {
    const std::string text(1000, 'x');
    {
        Outbox outbox = Open(4 << 20);
        for (int i = 0; i < 1200; ++i) outbox.Push(R"({"id":")" + std::to_string(i) + R"(","text":")" + text + "\"}");
        outbox.Acknowledge(1100);
        EXPECT_LT(std::filesystem::file_size(queue_), 200u * 1024u);
    }
    const std::vector<std::string> pending = Pending(Open(4 << 20));
    ASSERT_EQ(pending.size(), 100u);
    EXPECT_EQ(pending.front(), "1100");
}

TEST_F(OutboxTest, AFullQueueTakesNoMoreUntilItDrains) {
    Outbox outbox = Open(2 * (Line("a").size() + 1));
    for (const char* id : {"a", "b", "c"}) outbox.Push(Line(id));
    EXPECT_EQ(Pending(outbox), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[EventLog] The collector queue is full"));
    outbox.Acknowledge(1);
    outbox.Push(Line("d"));
    EXPECT_EQ(Pending(outbox), (std::vector<std::string>{"b", "d"}));
}
