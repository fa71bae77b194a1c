// The sweep takes what a dead writer left under our names, and nothing that runs, is fresh or is not ours.
#include "engine/platform/LeftoverSweep.h"

#include "engine/platform/AtomicFile.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

using engine::AtomicFile;
using engine::LeftoverSweep;
using testing_support::ExitedProcessId;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// The first group captures the writer's process id, as in the pattern for temporary files, so the
// sweep can ask whether that process still runs.
constexpr const char* kFolderPattern = R"(work-(\d+)-\d+)";

// A set is used because a folder is listed in no fixed order.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Moves the file's time one minute past the age limit, so that the result does not depend on how
// fast the test runs.
void MakeOld(const fs::path& file) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - LeftoverSweep::kOwnerlessAge - std::chrono::minutes(1));
}

}  // namespace

// Two of the six go: the one whose writer has exited, although it is fresh, and the old one that
// names no writer. The one with our own id stays because we are running, the fresh one without an
// id is too young, and the last two names do not fit the pattern.
TEST(LeftoverSweep, RemovesOnlyWhatADeadWriterLeftUnderOurNames) {
    TempDir dir;
    const std::string dead = std::to_string(ExitedProcessId());
    const std::string self = std::to_string(::getpid());
    const std::string names[] = {".GameData.gd.tmp-" + dead + "-Ab3xYz", ".GameData.gd.tmp-" + self + "-Ab3xYz",
                                 ".GameData.gd.tmp-OLD123", ".GameData.gd.tmp-New123", "GameData.gd",
                                 "GameData.gd.tmp-" + dead + "-Ab3xYz"};
    for (const std::string& name : names)
        WriteFile(dir / name, "bytes");
    MakeOld(dir / ".GameData.gd.tmp-OLD123");

    EXPECT_EQ(LeftoverSweep::RemoveStale(dir.path(), AtomicFile::kTemporaryPattern), 2u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{".GameData.gd.tmp-" + self + "-Ab3xYz", ".GameData.gd.tmp-New123",
                                                         "GameData.gd", "GameData.gd.tmp-" + dead + "-Ab3xYz"}));
}

TEST(LeftoverSweep, AFolderGoesWithItsContentsButNotWhatItsLinksPointAt) {
    TempDir dir;
    TempDir elsewhere;
    WriteFile(elsewhere / "asset.png", "keep me");
    const std::string dead = std::to_string(ExitedProcessId());
    const fs::path stale = dir / ("work-" + dead + "-1");
    fs::create_directories(stale / "inner");
    WriteFile(stale / "inner" / "file", "x");
    // Both kinds of link are covered, to a file and to a folder. The sweep has to delete the links
    // themselves; following them would empty the other folder.
    fs::create_symlink(elsewhere / "asset.png", stale / "asset.png");
    fs::create_directory_symlink(elsewhere.path(), stale / "linked");
    fs::create_directory(dir / ("work-" + std::to_string(::getpid()) + "-1"));
    // The id belongs to an exited process, but the extra letter means the whole name does not
    // match, so the folder must stay.
    fs::create_directory(dir / ("work-" + dead + "-1x"));

    // The folder counts as one removal, whatever it contains.
    EXPECT_EQ(LeftoverSweep::RemoveStale(dir.path(), kFolderPattern), 1u);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(Names(dir.path()).size(), 2u);
    EXPECT_EQ(testing_support::ReadFile(elsewhere / "asset.png"), "keep me");
}

// The folder may not exist yet on a first start, so this has to return zero and not throw.
TEST(LeftoverSweep, AMissingFolderIsNothingToDo) {
    TempDir dir;
    EXPECT_EQ(LeftoverSweep::RemoveStale(dir / "absent", kFolderPattern), 0u);
}

TEST(LeftoverSweep, KnowsWhichProcessesRun) {
    EXPECT_TRUE(LeftoverSweep::IsRunning(::getpid()));
    // Process 1 usually belongs to another user. Being refused permission to signal it must still
    // count as running.
    EXPECT_TRUE(LeftoverSweep::IsRunning(1));
    EXPECT_FALSE(LeftoverSweep::IsRunning(ExitedProcessId()));
    // Zero and negative numbers are not single processes; the system's kill call takes them as
    // groups of processes, so passing them on would make them look alive.
    EXPECT_FALSE(LeftoverSweep::IsRunning(0));
    EXPECT_FALSE(LeftoverSweep::IsRunning(-1));
}
