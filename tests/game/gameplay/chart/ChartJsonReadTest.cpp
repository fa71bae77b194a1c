// Reading chart text: default reader rules for keys, integer widths, exact note numbers and unreadable text.
#include "game/gameplay/chart/ChartJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using engine::Decimal;
using game::Zorvik::Json::ChartJson;

namespace {

// Parses small chart texts and checks the records or the error message that comes out. SongWith
// wraps a list of fields in a song object, and Unreadable turns a failed parse into its message so
// that it can be compared as a string. The tests cover rounding and range of integers, key
// matching, exact decimals, nulls and the path named in an error.
std::string SongWith(const std::string& fields) {
    return R"({"song": {"notes": [], )" + fields + "}}";
}

std::string Unreadable(const std::string& text) {
    try {
        // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from
        // it, so a syntax error that came through unconverted would fail the test.
        ChartJson::Parse(text);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Returned when the text parsed without error; it matches no expected message, so a wrongly
    // accepted text shows up.
    return "(read)";
}

}  // namespace

TEST(ChartJsonRead, SixtyFourBitFieldsRoundFractionsHalfToEven) {
    struct Case {
        const char* number;
        std::int64_t held;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The largest 64-bit value must
    // come through exactly, which a detour through double would not allow.
    const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.4999", 2}, {"2.5001", 3},
                          {"150", 150}, {"1e3", 1000}, {"-0.0", 0}, {"9223372036854775807", INT64_MAX}};
    for (const auto& c : cases) {
        const auto root = ChartJson::Parse(SongWith(std::string(R"("speed": )") + c.number + R"(, "bpm": )" +
                                                    c.number));
        EXPECT_EQ(root.song->Speed, c.held) << c.number;
        EXPECT_EQ(root.song->Bpm, c.held) << c.number;
    }
    // The notes key given here comes after the empty one that SongWith writes, and the last value
    // of a repeated key counts. The ties round as above: 150.5 to 150, 0.5 to 0, 15.5 to 16 and
    // 99.5 to 100.
    const auto section = ChartJson::Parse(SongWith(R"("bpm": 150.5, "notes": [{"typeOfSection": 0.5,
        "lengthInSteps": 15.5, "bpm": 99.5}])"));
    EXPECT_EQ(section.song->Bpm, 150);
    EXPECT_EQ(section.song->Notes->at(0)->TypeOfSection, 0);
    EXPECT_EQ(section.song->Notes->at(0)->LengthInSteps, 16);
    EXPECT_EQ(section.song->Notes->at(0)->Bpm, 100);
    // The first number is one above the 64-bit maximum, so the limit is tested right at its edge.
    for (const char* number : {"9223372036854775808", "1e19", "-1e30"}) {
        EXPECT_NE(Unreadable(SongWith(std::string(R"("speed": )") + number)).find("song.speed must be a 64-bit"),
                  std::string::npos)
            << number;
    }
}

TEST(ChartJsonRead, AFractionalNumberInAThirtyTwoBitFieldMakesTheTextUnreadable) {
    const auto root = ChartJson::Parse(R"({"song": null, "bpm": 150, "sections": -7})");
    EXPECT_EQ(root.bpm, 150);
    EXPECT_EQ(root.sections, -7);
    // The root's bpm is stricter than the song's, which rounds 150.5 to 150.
    EXPECT_EQ(Unreadable(R"({"bpm": 150.5})"), "Unreadable chart: bpm must be a 32-bit integer, not 150.5");
    // Refused for the way it is written, although its value is the whole number 100.
    EXPECT_EQ(Unreadable(R"({"sections": 1e2})"), "Unreadable chart: sections must be a 32-bit integer, not 1e2");
    EXPECT_EQ(Unreadable(R"({"bpm": 2147483648})"),
              "Unreadable chart: bpm must be a 32-bit integer, not 2147483648");
}

TEST(ChartJsonRead, UnlistedKeysAreIgnoredAndMissingOnesKeepTheirDefaults) {
    // The unknown keys hold nested data, including an inner song of the wrong type, to show that
    // skipped values are not checked or mistaken for real fields.
    const auto root = ChartJson::Parse(R"({"extra": {"deep": [1, {"song": 5}]}, "song": {
        "Bpm": 300, "notes": [{"sectionNotes": [], "colour": [[1, 2]]}], "player1": "bf", "player1": "gf"}})");
    ASSERT_TRUE(root.song);
    EXPECT_EQ(root.song->Bpm, 0) << "keys match exactly";
    EXPECT_FALSE(root.song->NeedsVoices);
    EXPECT_EQ(root.song->Speed, 0);
    EXPECT_FALSE(root.song->Player2);
    EXPECT_FALSE(root.song->SongSong);
    EXPECT_FALSE(root.song->SectionLengths);
    EXPECT_EQ(root.song->Player1, "gf") << "a repeated key keeps its last value";
    const auto& section = *root.song->Notes->at(0);
    EXPECT_FALSE(section.MustHitSection);
    // Absent is distinct from zero here: the section's tempo is optional, while the song's falls
    // back to 0.
    EXPECT_FALSE(section.Bpm);
    EXPECT_FALSE(section.ChangeBpm);
    // An empty list in the text gives a list that is present and empty, unlike a missing or null
    // one.
    EXPECT_TRUE(section.sectionNotes && section.sectionNotes->empty());
    EXPECT_FALSE(root.notes);
    EXPECT_FALSE(ChartJson::Parse("{}").song);
}

TEST(ChartJsonRead, NoteNumbersKeepTheirWrittenValueExactly) {
    // Covers a trailing zero, a small fraction, a fourth number in a note, a value above the
    // signed 64-bit range and one with more digits than can be held.
    const auto root = ChartJson::Parse(SongWith(R"("notes": [{"sectionNotes":
        [[5000.50, 1.9, 0], [3000.0000001, -2, 750, 8], [18446744073709551615, 1e3, 12345678901234567890123456789.5]]}])"));
    const auto& entries = *root.song->Notes->at(0)->sectionNotes;
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0][0].ToString(), "5000.50");
    EXPECT_EQ(entries[0][1].ToString(), "1.9");
    EXPECT_GT(entries[1][0], Decimal(3000));
    EXPECT_EQ(entries[1].size(), 4U);
    EXPECT_EQ(entries[2][0].ToString(), "18446744073709551615");
    // Compared by value, so the test does not fix how a number written with an exponent is
    // printed.
    EXPECT_EQ(entries[2][1], Decimal(1000));
    // The dropped .5 is a tie between an ending of 789 and one of 790, and the even one wins.
    EXPECT_EQ(entries[2][2].ToString(), "12345678901234567890123456790") << "29 digits, the last rounded to even";
}

TEST(ChartJsonRead, NullsLeaveReferencesEmptyAndOptionalFieldsAbsent) {
    const auto root = ChartJson::Parse(R"({"song": {"player2": null, "sectionLengths": [1.5, "a", {"b": [null]}],
        "notes": [null, {"bpm": null, "changeBPM": null, "sectionNotes": null}]}, "notes": null})");
    EXPECT_FALSE(root.song->Player2);
    ASSERT_EQ(root.song->Notes->size(), 2U);
    // A null section keeps its place in the list, so the sections after it keep their index.
    EXPECT_EQ(root.song->Notes->at(0), nullptr);
    EXPECT_FALSE(root.song->Notes->at(1)->Bpm);
    EXPECT_FALSE(root.song->Notes->at(1)->ChangeBpm);
    EXPECT_FALSE(root.song->Notes->at(1)->sectionNotes);
    // Section lengths are kept as raw JSON of any shape, so they are compared as JSON values.
    EXPECT_EQ(nlohmann::json(*root.song->SectionLengths), nlohmann::json::parse(R"([1.5, "a", {"b": [null]}])"));
}

TEST(ChartJsonRead, UnreadableTextSaysWhereAndWhy) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Messages give the path from the root with zero-based indexes, so sectionNotes[1][1] is the
    // second number of the second note. 1e29 has 30 digits, one more than the longest note number
    // accepted above. In the last case the odd section lengths pass, and the error names the later
    // field.
    const Case cases[] = {
        {"[]", "Unreadable chart: the text must be a JSON object, not an array"},
        {"null", "Unreadable chart: the text must be a JSON object, not null"},
        {SongWith(R"("player1": 5)"), "Unreadable chart: song.player1 must be a string or null, not 5"},
        {SongWith(R"("needsVoices": 1)"), "Unreadable chart: song.needsVoices must be true or false, not 1"},
        {SongWith(R"("speed": null)"), "Unreadable chart: song.speed must be a 64-bit integer, not null"},
        {SongWith(R"("notes": [{"sectionNotes": [[1, 2, 3], [4, "5", 6]]}])"),
         "Unreadable chart: song.notes[0].sectionNotes[1][1] must be a number, not a string"},
        {SongWith(R"("notes": [{}, {"sectionNotes": [null]}])"),
         "Unreadable chart: song.notes[1].sectionNotes[0] must be an array of numbers, not null"},
        {SongWith(R"("notes": [{"sectionNotes": [[1e29, 0, 0]]}])"),
         "Unreadable chart: song.notes[0].sectionNotes[0][0] is beyond the range of an exact decimal: 1e29"},
        {SongWith(R"("notes": [5])"), "Unreadable chart: song.notes[0] must be a section object or null, not 5"},
        {SongWith(R"("notes": {})"), "Unreadable chart: song.notes must be an array or null, not an object"},
        {R"({"song": []})", "Unreadable chart: song must be an object or null, not an array"},
        {R"({"song": {"sectionLengths": [[{"a": 1}], 2], "notes": [{"mustHitSection": "yes"}]}})",
         "Unreadable chart: song.notes[0].mustHitSection must be true or false, not a string"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Unreadable(c.text), c.message) << c.text;
    }
    const std::string syntax = Unreadable(R"({"song": {"notes": [}})");
    // Finding the prefix at position 0 tests how the message starts and leaves the parser's
    // further wording open. A second object after the first and an empty text count as syntax
    // errors too.
    EXPECT_EQ(syntax.rfind("Unreadable chart: parse error at line 1", 0), 0U) << syntax;
    EXPECT_EQ(Unreadable(R"({"bpm": 1} {})").rfind("Unreadable chart: parse error", 0), 0U);
    EXPECT_EQ(Unreadable("").rfind("Unreadable chart: parse error", 0), 0U);
}
