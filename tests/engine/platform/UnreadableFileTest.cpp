// An unreadable file moves aside under a time-stamped name; the three newest copies stay; each is told once.
#include "engine/platform/UnreadableFile.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::DateTime;
using engine::UnreadableFile;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class UnreadableFileTest : public testing::Test {
protected:
    UnreadableFileTest() { UnreadableFile::TakeKept(); }
    ~UnreadableFileTest() override { UnreadableFile::TakeKept(); }

    TempDir dir_;
};

}  // namespace

TEST_F(UnreadableFileTest, TheFileMovesAsideUnderItsUtcTimeAndIsReportedOnce) {
    const fs::path file = dir_ / "GameData.gd";
    WriteFile(file, "broken bytes");

    const auto kept = UnreadableFile::KeepAside(file, DateTime(2026, 3, 1, 9, 5, 7));

    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, dir_ / "GameData.gd.unreadable-20260301T090507");
    EXPECT_EQ(ReadFile(*kept), "broken bytes");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(UnreadableFile::TakeKept(), std::vector<fs::path>{*kept});
    EXPECT_TRUE(UnreadableFile::TakeKept().empty());
}

TEST_F(UnreadableFileTest, OnlyTheThreeNewestCopiesOfEachFileStay) {
    const fs::path file = dir_ / "GameData.gd";
    WriteFile(dir_ / "preferences.json.unreadable-20200101T000000", "other file");
    for (int day = 1; day <= 5; ++day) {
        WriteFile(file, "save of day " + std::to_string(day));
        ASSERT_TRUE(UnreadableFile::KeepAside(file, DateTime(2026, 3, day)));
    }
    EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"GameData.gd.unreadable-20260303T000000",
                                                            "GameData.gd.unreadable-20260304T000000",
                                                            "GameData.gd.unreadable-20260305T000000",
                                                            "preferences.json.unreadable-20200101T000000"}));
    EXPECT_EQ(ReadFile(dir_ / "GameData.gd.unreadable-20260305T000000"), "save of day 5");
    EXPECT_EQ(UnreadableFile::TakeKept().size(), 5u);
}

// Two failures within one second must not put the second copy over the first.
TEST_F(UnreadableFileTest, ASecondCopyWithinTheSameSecondGetsItsOwnName) {
    const fs::path file = dir_ / "preferences.json";
    const DateTime now(2026, 3, 1, 12, 0, 0);
    WriteFile(file, "first");
    const auto first = UnreadableFile::KeepAside(file, now);
    WriteFile(file, "second");
    const auto second = UnreadableFile::KeepAside(file, now);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(ReadFile(*first), "first");
    EXPECT_EQ(ReadFile(*second), "second");
}

TEST_F(UnreadableFileTest, AMissingFileIsNotKept) {
    engine::LogCapture log;
    EXPECT_EQ(UnreadableFile::KeepAside(dir_ / "GameData.gd", DateTime(2026, 3, 1)), std::nullopt);
    EXPECT_TRUE(UnreadableFile::TakeKept().empty());
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}
