// Saving the chart model: edits and the song's bpm reach the written text, with progress lines.
#include "game/gameplay/chart/ChartJson.h"
#include "game/gameplay/chart/KessaSong.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using engine::Decimal;
using engine::LogCapture;
using engine::LogLevel;
using game::Zorvik::KessaNote;
using game::Zorvik::KessaSong;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Saves an edited chart model to a temporary folder and reads the file back twice, as parsed
// records and as raw text. The records show which values were stored; the text shows how numbers
// are spelt and whether a key is there at all.
TEST(SaveSong, EverySectionGetsTheSongsBpmAndChangeBpmOnlyWhereItWas) {
    TempDir dir;
    KessaSong song(R"({"song": {"song": "S", "bpm": 140, "notes": [
        {"mustHitSection": true, "sectionNotes": [[5000.50, 1.9, 0, 7]]},
        {"bpm": 90, "changeBPM": true, "sectionNotes": [[6000, 2, 0]]},
        {"sectionNotes": []}]}, "bpm": 1})");
    song.Sections[1].Notes[0]->Length = Decimal(250);
    song.Sections[2].AddNote(std::make_shared<KessaNote>(Decimal(7000), Decimal(5), Decimal(0)));
    // The save must replace the old content whole; a leftover tail would spoil the text parsed
    // below.
    WriteFile(dir / "out.json", "an older, longer file that must not survive");
    LogCapture log;
    song.SaveSong(dir / "out.json");

    const std::string text = ReadFile(dir / "out.json");
    const auto saved = game::Zorvik::Json::ChartJson::Parse(text);
    const auto& sections = *saved.song->Notes;
    ASSERT_EQ(sections.size(), 3U);
    // The second section came with bpm 90 and the others with none; all three now carry the song's
    // 140.
    for (const auto& section : sections) EXPECT_EQ(section->Bpm, 140);
    EXPECT_FALSE(sections[0]->ChangeBpm);
    EXPECT_EQ(sections[1]->ChangeBpm, true);
    EXPECT_FALSE(sections[2]->ChangeBpm);
    // Equal first and last positions mean that the key occurs once. Both would also be equal if it
    // were absent, which the check on sections[1] rules out.
    EXPECT_EQ(text.find("\"changeBPM\""), text.rfind("\"changeBPM\""));
    // The time keeps its trailing zero, the code 1.9 is written as 1, and the fourth value 7 is
    // gone.
    EXPECT_NE(text.find("[[5000.50,1,0]]"), std::string::npos) << text;
    EXPECT_NE(text.find("[[6000,2,250]]"), std::string::npos) << text;
    EXPECT_NE(text.find("[[7000,5,0]]"), std::string::npos) << text;
    EXPECT_EQ(saved.bpm, 1);

    const char* lines[] = {"Compiling song...", "Section 0", "Compiling note 0", "Section 1", "Section 2"};
    for (const char* line : lines) EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Compiled! Saving to " + (dir / "out.json").string()));
}

TEST(SaveSong, AnUnwritablePathRaisesAnError) {
    TempDir dir;
    KessaSong song(R"({"song": {"notes": []}})");
    LogCapture log;
    // The parent folder does not exist, and saving is expected to fail rather than create it.
    EXPECT_THROW(song.SaveSong(dir / "missing-folder" / "out.json"), std::runtime_error);
}
