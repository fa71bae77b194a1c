// The "song" record's constructor and loading a chart file into records.
#include "game/gameplay/chart/Root.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

using game::Zorvik::Json::Song;
using testing_support::TempDir;
using testing_support::WriteFile;

// Checks the song record when filled by its constructor and when loaded from a file, including the
// failures of loading.
TEST(Song, ConstructorFillsTheNamedFieldsOnly) {
    // The opponent comes first: "dad" lands in Player2 and "bf" in Player1.
    const Song song("dad", "bf", 2, true, "Fresh", 120);
    EXPECT_EQ(song.Player2, "dad");
    EXPECT_EQ(song.Player1, "bf");
    EXPECT_EQ(song.Speed, 2);
    EXPECT_TRUE(song.NeedsVoices);
    EXPECT_EQ(song.SongSong, "Fresh");
    EXPECT_EQ(song.Bpm, 120);
    EXPECT_FALSE(song.Notes);
    EXPECT_EQ(song.Sections, 0);
}

TEST(Song, LoadSongReadsAFileIntoRecords) {
    TempDir dir;
    WriteFile(dir / "chart.json", R"({"song": {"song": "Edge Case", "speed": 2.5, "notes": [{}, null]}, "bpm": 150})");
    const auto root = Song::LoadSong(dir / "chart.json");
    ASSERT_TRUE(root.song);
    EXPECT_EQ(root.song->SongSong, "Edge Case");
    // A fractional speed is cut to 2, whereas the fractional bpm in bad.json below makes the load
    // fail.
    EXPECT_EQ(root.song->Speed, 2);
    EXPECT_EQ(root.bpm, 150);
    // The null section still counts, so code that walks Notes can meet a null element.
    EXPECT_EQ(root.song->Notes->size(), 2U);
    EXPECT_THROW(Song::LoadSong(dir / "none.json"), std::runtime_error);
    WriteFile(dir / "bad.json", R"({"bpm": 150.5})");
    EXPECT_THROW(Song::LoadSong(dir / "bad.json"), std::runtime_error);
}
