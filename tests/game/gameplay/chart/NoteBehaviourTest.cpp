// A scheduled note is handed to the conductor once, when it is due.
#include "game/gameplay/chart/NoteBehaviour.h"
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Decimal;
using game::NoteBehaviour;
using game::NoteSpawnRule;
using game::Zorvik::KessaSection;
using game::Zorvik::KessaSong;

// Feeds one scheduled note a series of clock values and records the readings at which its callback
// runs. The scheduled entry points at a section inside song, so song has to outlive it.
TEST(NoteBehaviour, SpawnsOnceWhenTheClockReachesTimeMinus3000) {
    const KessaSong song(R"({"song": {"notes": [{"mustHitSection": true, "sectionNotes": [[10000, 1.9, 750.0]]}]}})");
    auto scheduled = NoteSpawnRule::Schedule(song);
    ASSERT_EQ(scheduled.size(), 1U);
    NoteBehaviour& note = scheduled[0];
    ASSERT_EQ(note.note.size(), 3U);
    EXPECT_EQ(note.note[1].ToString(), "1");
    EXPECT_EQ(note.note[2].ToString(), "750.0");

    std::vector<std::int64_t> spawnedAt;
    std::int64_t clock = 0;
    const NoteBehaviour::GenNote genNote = [&](const KessaSection& section, const std::vector<Decimal>& entry) {
        EXPECT_EQ(&section, &song.Sections[0]);
        EXPECT_EQ(entry, note.note);
        spawnedAt.push_back(clock);
    };
    // The note's time is 10000, so it is due from 10000 - 3000 = 7000. Readings 6998 and 6999 are
    // too early, and 7001 and 7002 find it already spawned.
    for (clock = 6998; clock <= 7002; ++clock) note.GenerateNote(clock, genNote);
    EXPECT_EQ(spawnedAt, std::vector<std::int64_t>{7000});
    EXPECT_EQ(note.count, 1);
}
