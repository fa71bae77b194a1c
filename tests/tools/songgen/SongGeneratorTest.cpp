// Writing a song folder: the file names the game looks for, and the same bytes on every run.
#include "tools/songgen/SongGenerator.h"

#include "tests/support/TempDir.h"
#include "tools/songgen/SongStyle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using game::songgen::SongGenerator;
using game::songgen::SongStyle;
using testing_support::ReadFile;
using testing_support::TempDir;

// The tests generate real song folders in temporary directories and look at the names and bytes on
// disk. Style picks a built-in song by its exact title and throws when there is none, so a renamed
// song fails with a clear message. Short limits the length for all of them, and FilesIn lists what
// a folder really holds.
const SongStyle& Style(const std::string& title) {
    for (const SongStyle& style : SongStyle::Catalogue())
        if (style.title == title) return style;
    throw std::invalid_argument("no built-in song " + title);
}

// A directory is listed in no fixed order; the set sorts the names so that they can be compared
// directly.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

SongGenerator::Options Short() {
    SongGenerator::Options options;
    options.maxSeconds = 20.0;
    return options;
}

}  // namespace

TEST(SongGenerator, WritesBothTracksAndThreeChartsUnderTheTitle) {
    TempDir out;
    const auto result = SongGenerator::Generate(Style("Neon Rush"), out.path(), Short());
    const auto folder = out / "songs" / "Neon Rush";
    // Comparing the whole set also catches extra files, such as a temporary one left beside the
    // results.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"Neon Rush_Inst.ogg", "Neon Rush_Voices.ogg", "neon rush.json",
                                                       "neon rush-easy.json", "neon rush-hard.json"}));
    EXPECT_EQ(result.files.size(), 5U);
    for (const auto& file : result.files) EXPECT_EQ(file.parent_path(), folder);
    EXPECT_LE(result.seconds, 20.0);
    EXPECT_GT(result.notes[0], 0U);
}

TEST(SongGenerator, SameSeedSameBytes) {
    // Two separate folders, so the second run cannot find or reuse anything from the first.
    TempDir first, second;
    const auto a = SongGenerator::Generate(Style("Starlight"), first.path(), Short());
    const auto b = SongGenerator::Generate(Style("Starlight"), second.path(), Short());
    // The loop indexes both lists by the first one's size, so unequal sizes must end the test
    // here.
    ASSERT_EQ(a.files.size(), b.files.size());
    for (std::size_t i = 0; i < a.files.size(); ++i) {
        EXPECT_EQ(a.files[i].filename(), b.files[i].filename());
        const std::string bytes = ReadFile(a.files[i]);
        // Two empty files would compare as equal and prove nothing.
        EXPECT_FALSE(bytes.empty()) << a.files[i];
        // Comparing inside EXPECT_TRUE keeps the binary contents of the files out of the failure
        // message.
        EXPECT_TRUE(bytes == ReadFile(b.files[i])) << a.files[i].filename() << " differs between runs";
    }
}

TEST(SongGenerator, RewritingAFolderReplacesItsFilesWholeAndLeavesNoPartsBehind) {
    TempDir out;
    SongGenerator::Generate(Style("Midnight Drive"), out.path(), Short());
    const auto folder = out / "songs" / "Midnight Drive";
    // Plants a recognisable text over one chart, so the check after the second run can tell a
    // rewritten file from one left alone.
    testing_support::WriteFile(folder / "midnight drive.json", "stale");
    SongGenerator::Generate(Style("Midnight Drive"), out.path(), Short());
    EXPECT_NE(ReadFile(folder / "midnight drive.json"), "stale");
    EXPECT_EQ(FilesIn(folder).size(), 5U);
}
