// A folder of the player's songs is playable only with an instrumental, a chart and audio that
// decodes, all plain files inside it; otherwise it says why.
#include "game/data/OwnSongFolder.h"

#include "engine/core/Log.h"
#include "tests/game/data/OwnSongFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using game::OwnSongFolder;
using testing_support::Chart;
using testing_support::ToneOgg;
using testing_support::WriteFile;

// Builds one folder per table row, reads it with OwnSongFolder::Read and compares the reported
// problem with the expected text. Each row's make function writes real or damaged files, and may
// place files in a neighbouring folder to link to. Further tests cover where the singers' names
// come from, folder names that lead elsewhere, and the chart file names.
struct FolderCase {
    const char* what;
    // Fills <songs>/Folder; `outside` is a folder beside the songs folder.
    std::function<void(const fs::path& folder, const fs::path& outside)> make;
    // Empty means the folder must be playable; only then are the title and the charts compared.
    std::string problem;
    // The slots are easy, normal and hard, in the same order as the index taken by ChartFile.
    std::array<bool, 3> charts{};
};

void Ogg(const fs::path& file) { WriteFile(file, ToneOgg()); }

// Each row breaks a single rule where it can, so the expected message points at that rule. Rows
// that are refused leave charts at its default, since it is not compared for them.
const FolderCase kCases[] = {
    {"the normal chart and the instrumental",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "", {false, true, false}},
    {"every chart and the vocals",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         Ogg(f / "Tune_Voices.ogg");
         for (const char* chart : {"tune-easy.json", "tune.json", "tune-hard.json"}) WriteFile(f / chart, Chart("bf", "volt"));
     },
     "", {true, true, true}},
    {"only the hard chart",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         WriteFile(f / "tune-hard.json", Chart("bf", "volt"));
     },
     "", {false, false, true}},
    {"no instrumental", [](const fs::path& f, const fs::path&) { WriteFile(f / "tune.json", Chart("bf", "volt")); },
     "no instrumental <Title>_Inst.ogg"},
    {"vocals without an instrumental",
     [](const fs::path& f, const fs::path&) {
         // Vocals cannot stand in for the instrumental, even with a good chart beside them.
         Ogg(f / "Tune_Voices.ogg");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "no instrumental <Title>_Inst.ogg"},
    {"two instrumentals",
     [](const fs::path& f, const fs::path&) {
         // No chart is written either, yet the expected message is about the instrumentals, so
         // that check has to come before the one for charts.
         Ogg(f / "Tune_Inst.ogg");
         Ogg(f / "Other_Inst.ogg");
     },
     "more than one *_Inst.ogg"},
    {"no chart", [](const fs::path& f, const fs::path&) { Ogg(f / "Tune_Inst.ogg"); }, "no chart tune.json"},
    {"a chart named after another title",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         // The chart name derives from the instrumental's title, Tune, so other.json does not
         // count even though its content is valid.
         WriteFile(f / "other.json", Chart("bf", "volt"));
     },
     "no chart tune.json"},
    {"a chart that does not parse",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         WriteFile(f / "tune.json", "{\"song\": {\"notes\": [");
     },
     "tune.json is not a chart"},
    {"a good normal chart but a broken easy one",
     [](const fs::path& f, const fs::path&) {
         // One unreadable chart refuses the whole folder; the good normal chart does not rescue
         // it.
         Ogg(f / "Tune_Inst.ogg");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
         WriteFile(f / "tune-easy.json", "not json");
     },
     "tune-easy.json is not a chart"},
    {"an instrumental that is no audio",
     [](const fs::path& f, const fs::path&) {
         WriteFile(f / "Tune_Inst.ogg", "this is not an ogg file");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "Tune_Inst.ogg does not decode"},
    {"an instrumental cut short",
     [](const fs::path& f, const fs::path&) {
         // The first half of a real OGG still begins correctly, so looking at the opening bytes
         // alone would not catch this.
         const std::string ogg = ToneOgg();
         WriteFile(f / "Tune_Inst.ogg", ogg.substr(0, ogg.size() / 2));
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "Tune_Inst.ogg does not decode"},
    {"vocals that do not decode",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         // Vocals may be absent, but once the file exists it has to decode, and an empty file does
         // not.
         WriteFile(f / "Tune_Voices.ogg", "");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "Tune_Voices.ogg does not decode"},
    {"an instrumental linked from outside",
     [](const fs::path& f, const fs::path& outside) {
         // The link's target is a good OGG, so the refusal comes from the link itself and not from
         // the audio.
         Ogg(outside / "Tune_Inst.ogg");
         fs::create_symlink(outside / "Tune_Inst.ogg", f / "Tune_Inst.ogg");
         WriteFile(f / "tune.json", Chart("bf", "volt"));
     },
     "Tune_Inst.ogg is not a plain file"},
    {"a chart linked from outside",
     [](const fs::path& f, const fs::path& outside) {
         Ogg(f / "Tune_Inst.ogg");
         // The target is again valid, so that a reader which followed the link would wrongly
         // accept the folder.
         WriteFile(outside / "tune.json", Chart("bf", "volt"));
         fs::create_symlink(outside / "tune.json", f / "tune.json");
     },
     "tune.json is not a plain file"},
    {"a folder in the chart's place",
     [](const fs::path& f, const fs::path&) {
         Ogg(f / "Tune_Inst.ogg");
         // The chart's name exists but as a directory, which is reported differently from a
         // missing chart.
         fs::create_directory(f / "tune.json");
     },
     "tune.json is not a plain file"},
};

class OwnSongFolderTest : public ::testing::Test {
protected:
    fs::path songs() const { return root_ / "songs"; }
    fs::path outside() const { return root_ / "outside"; }

    void SetUp() override {
        fs::create_directories(songs());
        fs::create_directories(outside());
    }

    const testing_support::TempDir root_;
    engine::LogCapture log_;
};

TEST_F(OwnSongFolderTest, FoldersAreSongsOrSayWhyNot) {
    for (const FolderCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // All rows share the same folder names. A leftover Tune_Inst.ogg would hide a missing
        // instrumental in a later row and make create_symlink throw because the name is taken.
        fs::remove_all(songs() / "Folder");
        fs::remove_all(outside());
        fs::create_directories(songs() / "Folder");
        fs::create_directories(outside());
        c.make(songs() / "Folder", outside());

        const OwnSongFolder folder = OwnSongFolder::Read(songs(), "Folder");
        EXPECT_EQ(folder.name, "Folder");
        EXPECT_EQ(folder.problem.English(), c.problem);
        EXPECT_EQ(folder.playable(), c.problem.empty());
        // A row with a problem promises nothing about title or charts, so they are left unchecked.
        if (folder.playable()) {
            EXPECT_EQ(folder.title, "Tune");
            EXPECT_EQ(folder.charts, c.charts);
        }
    }
}

TEST_F(OwnSongFolderTest, TheSingersComeFromTheNormalChartFirst) {
    const fs::path folder = songs() / "Folder";
    fs::create_directories(folder);
    Ogg(folder / "Tune_Inst.ogg");
    // Easy is the first chart slot, so different names in it show that the normal chart is
    // preferred over slot order. The names also come back in lower case: "NITRO" becomes "nitro".
    WriteFile(folder / "tune-easy.json", Chart("Easy Player", "Easy Foe"));
    WriteFile(folder / "tune.json", Chart("Luna", "NITRO"));
    const OwnSongFolder song = OwnSongFolder::Read(songs(), "Folder");
    ASSERT_TRUE(song.playable()) << song.problem.English();
    EXPECT_EQ(song.playerName, "luna");
    EXPECT_EQ(song.enemyName, "nitro");
}

TEST_F(OwnSongFolderTest, NothingLeadsOutOfTheSongsFolder) {
    // The folder outside is a complete song, so nothing but the link can be the reason for
    // refusing it.
    testing_support::WriteSongFolder(outside(), "Elsewhere", "Tune");
    fs::create_directory_symlink(outside() / "Elsewhere", songs() / "Linked");
    EXPECT_EQ(OwnSongFolder::Read(songs(), "Linked").problem.English(), "a link, not a folder");
    // "../outside/Elsewhere" would reach that complete song, and an empty name would join to the
    // songs folder itself. These are refused for the name, before their content matters.
    for (const char* name : {"..", ".", "../outside/Elsewhere", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OwnSongFolder::Read(songs(), name).problem.English(), "not a plain folder name");
    }
    // The name is plain here, so the refusal rests on what it refers to and has a message of its
    // own.
    WriteFile(songs() / "loose.ogg", ToneOgg());
    EXPECT_EQ(OwnSongFolder::Read(songs(), "loose.ogg").problem.English(), "not a folder");
}

TEST(OwnSongChartFile, FollowsTheCommandLineLayout) {
    // The title is lowered with its space kept; easy and hard add a suffix, while normal has none.
    EXPECT_EQ(OwnSongFolder::ChartFile("Neon Rush", 0), "neon rush-easy.json");
    EXPECT_EQ(OwnSongFolder::ChartFile("Neon Rush", 1), "neon rush.json");
    EXPECT_EQ(OwnSongFolder::ChartFile("Neon Rush", 2), "neon rush-hard.json");
}

}  // namespace
