// At start-up the leftovers of killed runs go: interrupted saves and downloads, and the resource
// folders of song-folder runs; what runs, what is complete and what is not ours stay.
#include "game/core/LeftoverFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/net/HttpRequest.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

using testing_support::ExitedProcessId;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Fills a data folder and a temp folder with a mix of leftovers and files to keep, runs
// RemoveStale once and compares the names that remain. Ownership is read from the process id
// inside a name, so the test needs both an id that has exited and its own. Comparing whole sets of
// names catches a file wrongly removed as well as one wrongly kept.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(LeftoverFiles, RemovesTheLeftoversOfKilledRunsOnly) {
    TempDir data;
    TempDir temp;
    TempDir assets;
    WriteFile(assets / "stage.png", "packaged");
    // A leftover marked with this id has no running owner, so it may go.
    const std::string dead = std::to_string(ExitedProcessId());
    const std::string self = std::to_string(::getpid());
    // Asks the download code for its part name, so the test follows the real naming for a download
    // of this process.
    const std::string livePart = engine::HttpRequest::PartFile(data / "voice.ogg").filename().string();
    // Two of the seven must go, the save temp file and the download part that carry the dead id.
    // Their counterparts with a live owner stay.
    for (const std::string& name : {std::string("GameData.gd"), std::string("song_Inst.ogg"), std::string("preferences.json"),
                                    ".GameData.gd.tmp-" + dead + "-Ab3xYz", ".preferences.json.tmp-" + self + "-Ab3xYz",
                                    "song_Inst.ogg.part-" + dead, livePart})
        WriteFile(data / name, "bytes");
    const fs::path overlay = temp / ("game-resources-" + dead + "-1");
    fs::create_directories(overlay / "command-line");
    // Removing the folder must drop the link itself and not follow it; the packaged file is read
    // at the end to prove that.
    fs::create_symlink(assets / "stage.png", overlay / "stage.png");
    fs::create_directory(temp / game::LeftoverFiles::ResourceFolderName(1));
    // Has the dead id and the same shape but another prefix, so it is not ours to delete.
    fs::create_directory(temp / ("other-program-" + dead + "-1"));

    game::LeftoverFiles::RemoveStale(data.path(), temp.path());

    EXPECT_EQ(Names(data.path()), (std::set<std::string>{"GameData.gd", "song_Inst.ogg", "preferences.json",
                                                          ".preferences.json.tmp-" + self + "-Ab3xYz", livePart}));
    EXPECT_EQ(Names(temp.path()), (std::set<std::string>{game::LeftoverFiles::ResourceFolderName(1), "other-program-" + dead + "-1"}));
    EXPECT_EQ(ReadFile(assets / "stage.png"), "packaged");
}
