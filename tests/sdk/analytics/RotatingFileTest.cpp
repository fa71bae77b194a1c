// Rotation keeps a bounded number of older files, each within the limit, and drops the oldest.
#include "sdk/analytics/RotatingFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

using sdk::RotatingFile;
using testing_support::ReadFile;
using testing_support::TempDir;

TEST(RotatingFile, OlderLinesMoveDownTheNumberedFilesAndTheOldestIsDropped) {
    TempDir dir;
    const auto file = dir / "log.jsonl";
    {
        // Two lines of four bytes ("aaa\n") fit the limit of 8.
        RotatingFile log(file, 8, 2);
        for (const char* line : {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg"}) log.Append(line);
    }
    EXPECT_EQ(RotatingFile::RotatedPath(file, 1), dir / "log.1.jsonl");
    EXPECT_EQ(ReadFile(file), "ggg\n");
    EXPECT_EQ(ReadFile(dir / "log.1.jsonl"), "eee\nfff\n");
    EXPECT_EQ(ReadFile(dir / "log.2.jsonl"), "ccc\nddd\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "log.3.jsonl"));
}

TEST(RotatingFile, ALineLongerThanTheLimitGetsAFileOfItsOwn) {
    TempDir dir;
    const auto file = dir / "log.jsonl";
    RotatingFile log(file, 8, 3);
    log.Append("a");
    log.Append("much longer than eight");
    log.Append("b");
    EXPECT_EQ(ReadFile(dir / "log.2.jsonl"), "a\n");
    EXPECT_EQ(ReadFile(dir / "log.1.jsonl"), "much longer than eight\n");
    EXPECT_EQ(ReadFile(file), "b\n");
}

TEST(RotatingFile, AReopenedFileCountsWhatItAlreadyHolds) {
    TempDir dir;
    const auto file = dir / "log.jsonl";
    RotatingFile(file, 8, 1).Append("aaa");
    RotatingFile reopened(file, 8, 1);
    reopened.Append("bbb");
    reopened.Append("ccc");
    EXPECT_EQ(ReadFile(dir / "log.1.jsonl"), "aaa\nbbb\n");
    EXPECT_EQ(ReadFile(file), "ccc\n");
}
