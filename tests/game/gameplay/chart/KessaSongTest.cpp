// Building the chart model from text: notes per entry, lane codes cut toward zero, and the build errors.
#include "game/gameplay/chart/KessaSong.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using engine::Decimal;
using game::Zorvik::KessaSong;

namespace {

// Parses chart texts into a KessaSong and checks the values it exposes, the link between the model
// and the parsed records under dataRoot, and the errors raised when construction fails. The first
// two tests share TwoSections, which mixes fractional, negative and large lane codes, an entry
// with a fourth value, and times out of order. BuildError constructs a song only to return the
// message of the exception.
const char* const TwoSections = R"({"song": {"song": "Bopeebo", "player1": "bf", "player2": "dad",
    "speed": 2.5, "bpm": 150, "notes": [
      {"mustHitSection": false, "sectionNotes": [[5000, 1, 0], [4000, 1.9, 0], [5000, 2, 750, 3]]},
      {"mustHitSection": true, "sectionNotes": [[4000, -1.9, 0.5], [6000, 12, 0]]}]}})";

std::string BuildError(const std::string& text) {
    try {
        KessaSong song(text);
    } catch (const std::exception& error) {
        return error.what();
    }
    // Reached only when nothing was thrown, so a chart that builds against expectation shows up as
    // a mismatch with the expected message.
    return "(built)";
}

}  // namespace

TEST(KessaSong, BuildsOneNotePerEntryInChartOrder) {
    const KessaSong song(TwoSections);
    EXPECT_EQ(song.SongName(), "Bopeebo");
    // The chart says 2.5; speed is held as a whole number and the fraction is dropped.
    EXPECT_EQ(song.Speed(), 2);
    EXPECT_EQ(song.Bpm(), 150);
    // The chart has no needsVoices key, so this checks the default.
    EXPECT_FALSE(song.NeedVoices());
    EXPECT_EQ(song.Player1(), "bf");
    EXPECT_EQ(song.Player2(), "dad");
    ASSERT_EQ(song.Sections.size(), 2U);
    EXPECT_FALSE(song.Sections[0].MustHitSection());
    EXPECT_TRUE(song.Sections[1].MustHitSection());

    struct Expected {
        std::size_t section;
        std::size_t note;
        const char* time;
        KessaSong::NoteType type;
        const char* length;
    };
    // Lane codes lose their fraction toward zero: 1.9 becomes 1 (Down) and -1.9 becomes -1, not
    // -2. Codes -1 and 12 are kept as they are, with no range check at this stage, and 4000 stays
    // behind 5000 because nothing is sorted.
    const Expected notes[] = {
        {0, 0, "5000", KessaSong::NoteType::Down, "0"},
        {0, 1, "4000", KessaSong::NoteType::Down, "0"},
        {0, 2, "5000", KessaSong::NoteType::Up, "750"},
        {1, 0, "4000", static_cast<KessaSong::NoteType>(-1), "0.5"},
        {1, 1, "6000", static_cast<KessaSong::NoteType>(12), "0"},
    };
    for (const auto& e : notes) {
        const auto& note = *song.Sections[e.section].Notes.at(e.note);
        EXPECT_EQ(note.Time.ToString(), e.time) << e.section << "/" << e.note;
        EXPECT_EQ(note.Type, e.type) << e.section << "/" << e.note;
        EXPECT_EQ(note.Length.ToString(), e.length) << e.section << "/" << e.note;
    }
    EXPECT_EQ(song.Sections[0].Notes.size(), 3U);
    const auto entry = song.Sections[0].Notes[1]->ConvertToNote();
    ASSERT_EQ(entry.size(), 3U);
    // The converted entry carries the cut code 1, not the 1.9 of the chart text.
    EXPECT_EQ(entry[1].ToString(), "1");
}

TEST(KessaSong, PropertiesAndSectionsWorkOnTheParsedRecords) {
    KessaSong song(TwoSections);
    song.SetBpm(99);
    song.SetSongName("Other");
    song.SetNeedVoices(true);
    song.SetSpeed(3);
    song.SetPlayer1("pico");
    song.SetPlayer2(std::nullopt);
    EXPECT_EQ(song.dataRoot.song->Bpm, 99);
    EXPECT_EQ(song.dataRoot.song->SongSong, "Other");
    EXPECT_TRUE(song.dataRoot.song->NeedsVoices);
    EXPECT_EQ(song.dataRoot.song->Speed, 3);
    EXPECT_EQ(song.dataRoot.song->Player1, "pico");
    EXPECT_FALSE(song.dataRoot.song->Player2);
    song.Sections[0].SetMustHitSection(true);
    EXPECT_TRUE(song.dataRoot.song->Notes->at(0)->MustHitSection);
    // Both sides are pointers, so this proves that the section works on the parsed record itself
    // and that edits reach dataRoot without a copy step.
    EXPECT_EQ(song.Sections[1].dataNote, song.dataRoot.song->Notes->at(1));
}

TEST(KessaSong, ChartsThatCannotBeBuiltRaiseTheirMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Section and entry numbers in the messages count from zero. The code 2147483648 is one more
    // than the largest 32-bit integer, 2147483647, so it is the smallest positive whole code that
    // must fail.
    const Case cases[] = {
        {R"({"song": {"notes": [{"sectionNotes": []}, null]}})", "Song Root is null."},
        {R"({"bpm": 150})", "Chart has no \"song\"."},
        {R"({"song": {"bpm": 150}})", "Chart has no \"song\".\"notes\"."},
        {R"({"song": {"notes": [{"mustHitSection": true}]}})", "Section 0: \"sectionNotes\" is missing."},
        {R"({"song": {"notes": [{"sectionNotes": []}, {"sectionNotes": [[4000, 1, 0], [4000, 1]]}]}})",
         "Section 1: Index was out of range: note entry 1 has only 2 of time, lane code and hold length."},
        {R"({"song": {"notes": [{"sectionNotes": [[4000, 2147483648, 0]]}]}})",
         "Section 0: Lane code of note entry 0: Value is too large or too small for a 32-bit integer."},
        {R"({"bpm": 150.5, "song": {"notes": []}})", "Unreadable chart: bpm must be a 32-bit integer, not 150.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildError(c.text), c.message) << c.text;
    }
    EXPECT_THROW(KessaSong(R"({"song": {"notes": [{"sectionNotes": [[4000]]}]}})"), std::out_of_range);
    // -3e9 lies below the 32-bit minimum of -2147483648, which covers the lower end of the range.
    EXPECT_THROW(KessaSong(R"({"song": {"notes": [{"sectionNotes": [[0, -3e9, 0]]}]}})"), std::overflow_error);
}
