// The queue hands out what a scan of the whole schedule would spawn, frame by frame.
#include "game/gameplay/chart/NoteSpawnQueue.h"
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <gtest/gtest.h>

#include <vector>

using game::NoteSpawnQueue;
using game::NoteSpawnRule;
using game::Zorvik::KessaSong;

// Sections out of time order, ties, and a note that is never scheduled (at 3000 ms).
TEST(NoteSpawnQueue, HandsOutEachDueNoteOnceInScheduleOrder) {
    const KessaSong song(R"({"song": {"notes": [
        {"mustHitSection": true, "sectionNotes": [[9000, 0, 0], [5000, 1, 0], [7000.5, 2, 0]]},
        {"mustHitSection": false, "sectionNotes": [[5000, 3, 0], [3000, 0, 0], [4000, 1, 0]]}]}})");
    const auto schedule = NoteSpawnRule::Schedule(song);
    ASSERT_EQ(schedule.size(), 5U);
    NoteSpawnQueue queue(schedule);
    struct Frame {
        std::int64_t clock;
        std::vector<std::size_t> due;
    };
    const std::vector<Frame> frames{{0, {}},        {1000, {4}},  {1999, {}}, {2000, {1, 3}},
                                    {2000, {}},     {4000, {}},   {4001, {2}}, {100000, {0}}};
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.clock);
        EXPECT_EQ(queue.TakeDue(frame.clock), frame.due);
    }
    EXPECT_TRUE(queue.TakeDue(200000).empty());
}
