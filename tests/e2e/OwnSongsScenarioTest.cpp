// Runs the real game binary with song folders of the player's own in the data folder: one made of
// a built-in song's generated files, one whose audio is not audio, one link leading out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScenarioFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace scenario_test;

class OwnSongsScenarioTest : public GameScenarioTest {
protected:
    OwnSongsScenarioTest() {
        const fs::path built = BuiltAssets() / "songs";
        const fs::path songs = dir_.path() / "songs";
        // Starlight under another title, without its easy chart.
        const fs::path tune = songs / "Own Tune";
        fs::create_directories(tune);
        fs::copy_file(built / "Starlight/Starlight_Inst.ogg", tune / "Own Tune_Inst.ogg");
        fs::copy_file(built / "Starlight/starlight.json", tune / "own tune.json");
        fs::copy_file(built / "Starlight/starlight-hard.json", tune / "own tune-hard.json");
        fs::create_directories(songs / "Broken");
        testing_support::WriteFile(songs / "Broken/Broken_Inst.ogg", "not audio at all");
        fs::copy_file(built / "Starlight/starlight.json", songs / "Broken/broken.json");
        fs::create_directory_symlink(fs::canonical(built / "Neon Rush"), songs / "Linked");
    }
};

TEST_F(OwnSongsScenarioTest, TheTabListsEveryFolderAndTheGoodOnePlaysToAResult) {
    const Outcome run = Run(Fixture("own_songs.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 4u);

    const json& tab = run.lines[0];
    // The strip at its end: the last built-in tab, then the player's.
    EXPECT_TRUE(Has(tab["buttons"], "DEEP SPACE")) << tab.dump();
    EXPECT_TRUE(Has(tab["buttons"], "MY SONGS")) << tab.dump();
    EXPECT_EQ(tab["cards"], json::parse(R"([{"name": "OWN TUNE", "problem": null},
                                            {"name": "BROKEN", "problem": "Broken_Inst.ogg does not decode"},
                                            {"name": "LINKED", "problem": "a link, not a folder"}])"));
    EXPECT_FALSE(Has(tab["buttons"], "EASY")) << "the folder has no easy chart: " << tab.dump();
    EXPECT_TRUE(Has(tab["buttons"], "HARD"));

    const json& result = run.lines[1];
    EXPECT_EQ(result["song"], "Own Tune");
    EXPECT_EQ(result["difficulty"], "normal");
    EXPECT_EQ(result["lastResult"]["won"], true) << result.dump();
    const int coins = run.lines[2]["coins"];
    EXPECT_GT(coins, 0);

    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], coins);
    const json* own = SceneNamed(save, "my_songs_own_tune");
    ASSERT_NE(own, nullptr) << save["scenes"].dump();
    EXPECT_EQ((*own)["isUnlocked"], true);
    EXPECT_GT((*own)["bestRatings"][1].get<int>(), 0);
    const json* builtIn = SceneNamed(save, "originals_starlight");
    EXPECT_TRUE(!builtIn || (*builtIn)["bestRatings"][1] == 0) << "the built-in song's record is its own";
}

}  // namespace
