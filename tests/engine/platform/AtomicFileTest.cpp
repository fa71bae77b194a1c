// Atomic writes replace the whole file or leave the old one; reads return all bytes or why not.
#include "engine/platform/AtomicFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <vector>

using engine::AtomicFile;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Since 31 and 251 share no factor, the bytes repeat after 251 positions. Content that is lost or
// shifted by a distance that is not a multiple of 251 therefore shows up in a comparison.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    return bytes;
}

// Hidden files are listed too, so a temporary with a leading dot cannot go unnoticed.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
    return found;
}

// Makes writes past a size fail with EFBIG, the way a full disk fails part-way.
class FileSizeLimit {
public:
    // The limit applies to the whole process, so an object of this class should live just around
    // the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process. With it ignored, the write call returns an
        // error that the code under test can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowering the soft limit alone leaves the hard limit in place, so an ordinary user may
        // raise it again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so that the signal is still ignored for as long as the low limit
    // holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the saved limit and handler back a second time, at some unrelated moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace

// The old file is three chunks long and the new content is shorter, so writing over it in place
// without cutting the rest would leave old bytes at the end.
TEST(AtomicFile, WriteReplacesWholeContentAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path target = dir / "data.bin";
    WriteFile(target, std::string(3 * AtomicFile::kChunkSize, 'x'));

    const std::string bytes = Pattern(2 * AtomicFile::kChunkSize + 17);
    std::vector<std::size_t> progress;
    auto result = AtomicFile::Write(target, bytes, [&](std::size_t written, std::size_t total) {
        EXPECT_EQ(total, bytes.size());
        progress.push_back(written);
    });

    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(ReadFile(target), bytes);
    // Progress counts bytes written so far, not the size of the last piece. The final 17 bytes do
    // not fill a chunk but still get a report, which equals the total.
    EXPECT_EQ(progress, (std::vector<std::size_t>{AtomicFile::kChunkSize, 2 * AtomicFile::kChunkSize, bytes.size()}));
    EXPECT_EQ(Entries(dir.path()), std::vector<fs::path>{"data.bin"});

    // Empty content is a valid write: the file stays and has size zero.
    ASSERT_TRUE(AtomicFile::Write(target, ""));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST(AtomicFile, WriteThatCannotHappenReportsWhyAndChangesNothing) {
    struct Case {
        const char* name;
        // Puts the obstacle into the fresh folder and returns the path to write to.
        std::function<fs::path(const fs::path& dir)> prepare;
        std::errc expected;
    };
    const std::vector<Case> cases = {
        {"folder in the target's place",
         [](const fs::path& dir) {
             fs::create_directories(dir / "target" / "inside");
             return dir / "target";
         },
         std::errc::is_a_directory},
        {"missing folder", [](const fs::path& dir) { return dir / "missing" / "target"; },
         std::errc::no_such_file_or_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path target = c.prepare(dir.path());
        // Listed after the obstacle is in place, so the later comparison shows just what the
        // failed write left behind.
        const auto before = Entries(dir.path());

        auto result = AtomicFile::Write(target, "new bytes");

        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.expected);
        EXPECT_NE(result.message.find(target.string()), std::string::npos) << result.message;
        EXPECT_EQ(Entries(dir.path()), before);
    }
}

TEST(AtomicFile, WriteFailingPartWayKeepsTheOldFileAndRemovesTheTemporary) {
    TempDir dir;
    const fs::path target = dir / "save.dat";
    WriteFile(target, "old content");

    // Declared outside the block so that the result outlives the limit and the checks, with their
    // own output, run at normal limits.
    engine::FileWriteResult result;
    {
        // One and a half chunks let the first chunk through and stop the second, so the failure
        // comes when the temporary already holds data.
        FileSizeLimit limit(AtomicFile::kChunkSize + AtomicFile::kChunkSize / 2);
        result = AtomicFile::Write(target, Pattern(4 * AtomicFile::kChunkSize));
    }

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, std::errc::file_too_large);
    EXPECT_NE(result.message.find("write failed"), std::string::npos) << result.message;
    EXPECT_EQ(ReadFile(target), "old content");
    EXPECT_EQ(Entries(dir.path()), std::vector<fs::path>{"save.dat"});
}

// Five bytes beyond three chunks make the last read a short one, which must neither be dropped nor
// padded.
TEST(AtomicFile, ReadReturnsEveryByteOrTheReason) {
    TempDir dir;
    const std::string bytes = Pattern(3 * AtomicFile::kChunkSize + 5);
    WriteFile(dir / "big.bin", bytes);
    WriteFile(dir / "empty.bin", "");

    auto big = AtomicFile::Read(dir / "big.bin");
    ASSERT_TRUE(big) << big.message;
    EXPECT_EQ(big.bytes, bytes);

    // An empty file is a success with no bytes, which callers have to tell apart from a failure.
    auto empty = AtomicFile::Read(dir / "empty.bin");
    ASSERT_TRUE(empty) << empty.message;
    EXPECT_TRUE(empty.bytes.empty());

    auto missing = AtomicFile::Read(dir / "missing.bin");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
    EXPECT_NE(missing.message.find("missing.bin"), std::string::npos);

    // On Linux a folder can be opened for reading and the error comes with the first read, so
    // failures after a successful open must be reported too.
    auto folder = AtomicFile::Read(dir.path());
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.error, std::errc::is_a_directory);
}

// A save killed mid-write leaves its temporary; the writer's id in the name lets a later start remove it.
TEST(AtomicFile, TheTemporaryNamesItsWriter) {
    TempDir dir;
    std::vector<fs::path> seen;
    // The listing is taken from inside the progress callback, when the bytes are written but the
    // temporary has not yet taken the target's name. Exactly one entry is expected, as the target
    // does not exist yet.
    const auto written = AtomicFile::Write(dir / "GameData.gd", Pattern(10), [&](std::size_t, std::size_t) {
        seen = Entries(dir.path());
    });
    ASSERT_TRUE(written) << written.message;
    ASSERT_EQ(seen.size(), 1u);
    const std::string name = seen[0].string();
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind(".GameData.gd.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
    const std::regex pattern{std::string(AtomicFile::kTemporaryPattern)};
    // The match keeps iterators into the searched string, so the names are held in variables that
    // outlive it.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(name, match, pattern)) << name;
    EXPECT_EQ(match[1].str(), std::to_string(::getpid()));

    // A name without a process id matches as well but leaves the first group unset. Code that
    // reads the id has to check the group before using it.
    const std::string older = ".GameData.gd.tmp-Ab3xYz";
    ASSERT_TRUE(std::regex_match(older, match, pattern));
    EXPECT_FALSE(match[1].matched);
    // These miss the pattern because the leading dot is absent or the random ending has three
    // characters instead of six.
    for (const char* other : {"GameData.gd", "GameData.gd.tmp-12-Ab3xYz", ".GameData.gd.tmp-12-Ab3"})
        EXPECT_FALSE(std::regex_match(other, pattern)) << other;
}
