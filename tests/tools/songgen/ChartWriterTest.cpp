// The generated charts as the game reads them: playable, on both sides, thinned by difficulty and fair on each lane.
#include "tools/songgen/ChartWriter.h"

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteSpawnRule.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/SongStyle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using game::NoteSpawnRule;
using game::songgen::Arrangement;
using game::songgen::ChartWriter;
using game::songgen::SongStyle;
using game::Zorvik::KessaSong;

// All but the last test write charts for the built-in styles, load them back through KessaSong and
// compare them with the Arrangement they came from. One Arrangement serves all three difficulties
// of a style, so charts of the same song differ only by difficulty. Notes flattens a loaded song
// into Played records, with lane and side already worked out by NoteSpawnRule, for the tests that
// look at single notes. The first two tests walk the song themselves, because they also need the
// scheduler or the sections' own data.
struct Played {
    double time;
    int lane;
    double hold;
    bool player;
};

// Records come out in chart order, section by section, and are not sorted. The lane test relies on
// this order when it takes the previous record of a lane as the earlier note. The side needs the
// section as well as the raw lane number, so it has to be settled here, before the section is
// lost.
std::vector<Played> Notes(const KessaSong& song) {
    std::vector<Played> notes;
    for (const auto& section : song.Sections) {
        for (const auto& note : section.Notes) {
            const auto entry = note->ConvertToNote();
            notes.push_back({entry[0].ToFloat(), NoteSpawnRule::Lane(entry[1]), entry[2].ToFloat(),
                             NoteSpawnRule::IsPlayerNote(section, entry[1])});
        }
    }
    return notes;
}

// The values also index three-element arrays below, so they have to stay 0, 1 and 2, from easiest
// to hardest.
constexpr std::array<int, 3> kDifficulties = {ChartWriter::Easy, ChartWriter::Normal, ChartWriter::Hard};

}  // namespace

TEST(ChartWriter, EveryChartLoadsWithEveryNotePlayedOnAValidLane) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            std::size_t total = 0;
            // Counted from the raw sections, so that a note the scheduler leaves out shows up as a
            // difference in size.
            for (const auto& section : song.Sections) total += section.Notes.size();
            const auto scheduled = NoteSpawnRule::Schedule(song);
            EXPECT_EQ(scheduled.size(), total) << style.title << " " << difficulty;
            for (const auto& note : scheduled) {
                EXPECT_TRUE(NoteSpawnRule::IsValidLane(NoteSpawnRule::Lane(note.note[1])));
                // Times are in milliseconds: the first three seconds of every song stay free of
                // notes.
                EXPECT_GT(note.note[0], engine::Decimal(3000));
            }
            EXPECT_EQ(song.SongName(), style.title);
            EXPECT_EQ(song.Bpm(), style.bpm);
            EXPECT_EQ(song.Player2(), style.opponent);
            EXPECT_TRUE(song.NeedVoices());
        }
    }
}

TEST(ChartWriter, SectionsFollowTheArrangementWithTheLeaderOpeningAndHoldTheirSingersNotes) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        const auto& planned = arrangement.sections();
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            // This has to stop the test on failure, since the loop below uses the same index for
            // both lists and would read past the end of a shorter plan.
            ASSERT_EQ(song.Sections.size(), planned.size());
            for (std::size_t j = 0; j < song.Sections.size(); ++j) {
                const auto& section = song.Sections[j];
                const Arrangement::Section& plan = planned[j];
                const bool sung = plan.singer != Arrangement::Singer::None;
                // A section nobody sings counts as not the player's, so it must carry false here
                // just like an opponent section.
                EXPECT_EQ(section.MustHitSection(), plan.singer == Arrangement::Singer::Player);
                EXPECT_EQ(section.dataNote->LengthInSteps, plan.steps);
                EXPECT_EQ(section.dataNote->ChangeBpm, std::optional<bool>(false));
                EXPECT_EQ(section.dataNote->Bpm, std::optional<std::int64_t>(style.bpm));
                // The check works both ways: an unsung section holds nothing, and a sung one keeps
                // at least one note even on the easiest chart.
                EXPECT_EQ(section.Notes.empty(), !sung) << style.title << " section " << j << ": intro, breaks and ending are empty";
                // The opponent answers the player: a sung part opens with the player, the singers take
                // turns. In the tutorial the partner leads and the player answers.
                if (sung) {
                    // The test for j == 0 comes first so that planned[j - 1] is not read for the
                    // first section. A part of three sung sections must go player, opponent,
                    // player, or opponent, player, opponent in the tutorial; the next part starts
                    // again with the leader, whoever sang last.
                    const bool opens = j == 0 || planned[j - 1].part != plan.part;
                    const auto leader = style.Tutorial() ? Arrangement::Singer::Opponent : Arrangement::Singer::Player;
                    EXPECT_EQ(plan.singer, opens ? leader
                                                 : planned[j - 1].singer == Arrangement::Singer::Player
                                                       ? Arrangement::Singer::Opponent
                                                       : Arrangement::Singer::Player)
                        << style.title << " section " << j;
                }
                for (const auto& note : section.Notes) {
                    const double time = note->Time.ToFloat();
                    // The millisecond of slack allows for rounded note times. With a step of 125
                    // ms, a section of 16 steps from step 32 accepts times from 3999 up to, but
                    // not including, 6000; a note at 6000 belongs to the next section.
                    EXPECT_GE(time, arrangement.StepMilliseconds(plan.firstStep) - 1.0);
                    EXPECT_LT(time, arrangement.StepMilliseconds(plan.firstStep + plan.steps));
                    // The singer owns the section, so every note is theirs.
                    EXPECT_EQ(NoteSpawnRule::IsPlayerNote(section, note->ConvertToNote()[1]), section.MustHitSection());
                }
            }
        }
    }
}

TEST(ChartWriter, BothSidesGetTapsAndHoldsOnEveryDifficulty) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            // Reading a missing key creates a zero or an empty set, so a side without notes fails
            // the expectations below instead of needing a case of its own.
            std::map<bool, int> taps, holds;
            std::map<bool, std::set<int>> lanes;
            for (const Played& note : Notes(song)) {
                (note.hold > 0.0 ? holds : taps)[note.player] += 1;
                lanes[note.player].insert(note.lane);
            }
            for (bool player : {false, true}) {
                EXPECT_GT(taps[player], 0) << style.title << " " << difficulty << " player " << player;
                EXPECT_GT(holds[player], 0) << style.title << " " << difficulty << " player " << player;
                // Thinning the chart may not empty a lane: each side still uses four different
                // ones on Easy.
                EXPECT_EQ(lanes[player].size(), 4U) << style.title << " " << difficulty;
            }
        }
    }
}

TEST(ChartWriter, HarderChartsHaveMoreNotesAndScrollFaster) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        // The braces set the counters to zero, which the increments below depend on.
        std::array<std::size_t, 3> notes{}, holds{};
        std::array<std::int64_t, 3> speeds{};
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            const auto d = static_cast<std::size_t>(difficulty);
            speeds[d] = song.Speed();
            for (const Played& note : Notes(song)) {
                ++notes[d];
                if (note.hold > 0.0) ++holds[d];
            }
        }
        EXPECT_LT(notes[0], notes[1]) << style.title;
        EXPECT_LT(notes[1], notes[2]) << style.title;
        // The long notes are the strongest, so every chart keeps them.
        EXPECT_LE(holds[0], holds[2]) << style.title;
        EXPECT_LT(speeds[0], speeds[1]) << style.title;
        EXPECT_LT(speeds[1], speeds[2]) << style.title;
    }
}

TEST(ChartWriter, NotesFallOnTheMelodysOnsetsAndKeepTheirDifficultysGrid) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        // Easy on eighths, normal too once sixteenths come quickly, hard anywhere on the sixteenth grid.
        const std::array<int, 3> grid = {2, arrangement.StepSeconds() < 0.14 ? 2 : 1, 1};
        // Keys are whole milliseconds, so a chart time and a melody time that differ by a tiny
        // fraction still meet in an exact lookup. The value tells whether the player sings that
        // onset.
        std::map<long long, bool> onsets;
        for (const auto& note : arrangement.melody())
            onsets[std::llround(arrangement.StepMilliseconds(note.step))] = note.player;
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            for (const Played& note : Notes(song)) {
                const auto onset = onsets.find(std::llround(note.time));
                // Stops the test when no onset matches, because the next line reads through the
                // iterator.
                ASSERT_NE(onset, onsets.end()) << style.title << " " << note.time;
                EXPECT_EQ(onset->second, note.player) << "the singer of the note plays it";
                // Turns the time back into a step number. With a step of 125 ms, a note at 750 is
                // step 6 and fits the grid of eighths, as 6 % 2 is 0; one at 875 is step 7, which
                // fails there but passes on a grid of 1.
                const double steps = note.time / arrangement.StepMilliseconds(1);
                const long step = std::lround(steps);
                EXPECT_EQ(step % grid[static_cast<std::size_t>(difficulty)], 0) << style.title << " " << note.time;
            }
        }
    }
}

TEST(ChartWriter, ALaneIsFreeAgainBeforeItsNextNote) {
    for (const SongStyle& style : SongStyle::Catalogue()) {
        const Arrangement arrangement(style, std::nullopt);
        const double eighth = arrangement.StepMilliseconds(2);
        for (int difficulty : kDifficulties) {
            const KessaSong song(ChartWriter::Write(arrangement, difficulty));
            // Both sides use the same lane numbers, so the side is part of the key; without it a
            // note of the opponent would seem to block the player's lane.
            std::map<std::pair<bool, int>, Played> last;
            for (const Played& note : Notes(song)) {
                const auto key = std::make_pair(note.player, note.lane);
                if (const auto previous = last.find(key); previous != last.end()) {
                    const Played& before = previous->second;
                    // Repeated presses of one lane come at least an eighth apart, and never inside a hold.
                    EXPECT_GE(note.time - before.time, eighth - 1.0) << style.title << " " << note.time;
                    // The eighth alone is not enough after a long note: if a hold starts at 1000
                    // and lasts 500, a note at 1250 may be far enough from its start but is still
                    // inside it. For a tap the hold is zero and this only asks for a later time.
                    EXPECT_GT(note.time, before.time + before.hold) << style.title << " " << note.time;
                }
                // Stored after the checks, otherwise each note would be compared with itself.
                last[key] = note;
            }
        }
    }
}

TEST(ChartWriter, FileNamesFollowTheLowerCasedTitleAndDifficulty) {
    struct Case {
        const char* title;
        int difficulty;
        const char* file;
    };
    // The title is lower-cased but keeps its spaces, and Normal is the one difficulty without a
    // suffix.
    const Case cases[] = {
        {"Neon Rush", ChartWriter::Easy, "neon rush-easy.json"},
        {"Neon Rush", ChartWriter::Normal, "neon rush.json"},
        {"Neon Rush", ChartWriter::Hard, "neon rush-hard.json"},
        {"Starlight", ChartWriter::Normal, "starlight.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChartWriter::FileName(c.title, c.difficulty), c.file);
}
