// Save files: written whole through a codec, read back, refused names, every log line.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "tests/support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using game::FileExtend;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// Saves a small record through FileExtend::SaveData and LoadData with a codec made for the test,
// then looks at the file, the returned value and the log. The fixture points the engine's data
// folder at a fresh temporary folder, so each test starts without saves. Save and Load fix the
// template arguments, which leaves the tests to deal in names and Progress values. The codec can
// fail on demand in either direction, and that is how the error paths are reached without damaging
// the disk.
struct Progress {
    std::string name;
    bool operator==(const Progress&) const = default;
};

// Stands in for the save codec: "P:" + name, "null" for a null root, anything else is malformed.
struct TestCodec {
    static std::string Encode(const Progress& data) {
        // One reserved name makes encoding throw, so a save can be broken after a good one has
        // been written.
        if (data.name == "unencodable") throw std::runtime_error("cannot encode");
        return "P:" + data.name;
    }
    static std::optional<Progress> Decode(std::string_view bytes) {
        // Null and malformed input take different ways out: nullopt means there is no data and no
        // error, while the throw below must end up in the log.
        if (bytes == "null") return std::nullopt;
        if (!bytes.starts_with("P:")) throw std::runtime_error("root is not a Progress");
        // Skips the two characters of the prefix, so "P:short" gives "short" and a bare "P:" gives
        // an empty name.
        return Progress{std::string(bytes.substr(2))};
    }
};

// Stops the build here, with a short message, if the codec no longer meets what SaveData and
// LoadData ask for.
static_assert(game::SaveCodec<TestCodec, Progress>);

class FileExtendSaveDataTest : public ::testing::Test {
protected:
    // The data folder is a process-wide setting. data_ is already built when this body runs, so
    // its path can be used.
    FileExtendSaveDataTest() { engine::AppPaths::SetDataFolder(data_.path()); }
    // Runs before the members are destroyed, so the setting is cleared while the folder it names
    // still belongs to data_.
    ~FileExtendSaveDataTest() override { engine::AppPaths::SetDataFolder({}); }

    static bool Save(const std::string& name, const Progress& data) {
        return FileExtend::SaveData<Progress, TestCodec>(name, data);
    }
    static std::optional<Progress> Load(const std::string& name) {
        return FileExtend::LoadData<Progress, TestCodec>(name);
    }

    const TempDir data_;
    LogCapture log_;
};

}  // namespace

TEST_F(FileExtendSaveDataTest, SavesUnderGdAndLoadsBack) {
    // FileNameToPath adds no extension; the ".gd" seen below comes from saving.
    EXPECT_EQ(FileExtend::FileNameToPath("GameData"), data_ / "GameData");
    ASSERT_TRUE(Save("GameData", {"long progress record"}));
    EXPECT_EQ(ReadFile(data_ / "GameData.gd"), "P:long progress record");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[SaveData] Done: GameData"));
    EXPECT_EQ(Load("GameData"), Progress{"long progress record"});
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[LoadData] Done: GameData"));
}

// Writing over the old file without shortening it would leave the old tail behind a shorter save.
TEST_F(FileExtendSaveDataTest, AShorterSaveLeavesNoOldTail) {
    ASSERT_TRUE(Save("GameData", {"a much longer first save"}));
    ASSERT_TRUE(Save("GameData", {"short"}));
    EXPECT_EQ(ReadFile(data_ / "GameData.gd"), "P:short");
    EXPECT_EQ(Load("GameData"), Progress{"short"});
}

TEST_F(FileExtendSaveDataTest, MissingNullAndBrokenFilesGiveNothing) {
    EXPECT_EQ(Load("GameData"), std::nullopt);
    // A save that was never written is a normal case and logs a warning, not an error.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[LoadData] Error GameData NOT found"));

    WriteFile(data_ / "Empty.gd", "null");
    EXPECT_EQ(Load("Empty"), std::nullopt);
    // A null root is neither a success nor a failure: no "Done" line and no exception line may
    // appear.
    EXPECT_FALSE(log_.Contains("[LoadData] Done: Empty"));
    EXPECT_FALSE(log_.Contains("Exception"));

    WriteFile(data_ / "Other.gd", "X:something else");
    EXPECT_EQ(Load("Other"), std::nullopt);
    // The codec's own message follows the file name in the log, so the wording thrown by Decode
    // matters here.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LoadData]: Exception: Other root is not a Progress"));
}

TEST_F(FileExtendSaveDataTest, AFailedSaveKeepsTheOldFileAndRaisesNothing) {
    ASSERT_TRUE(Save("GameData", {"kept"}));
    // The exception must stay inside SaveData and come back as false, with the earlier file
    // untouched.
    EXPECT_FALSE(Save("GameData", {"unencodable"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[SaveData] Exception: GameData cannot encode"));
    EXPECT_EQ(ReadFile(data_ / "GameData.gd"), "P:kept");
}

TEST_F(FileExtendSaveDataTest, NamesThatLeaveTheDataFolderAreRefused) {
    const TempDir outside;
    WriteFile(outside / "victim.gd", "P:outside");
    const std::string escaping[] = {"../victim", (outside / "victim").string(), "sub/GameData", "sub\\GameData",
                                    "", ".."};
    for (const std::string& name : escaping) {
        SCOPED_TRACE(name);
        // Needed for the checks below to mean anything: for the empty name the expected text is
        // the bare prefix, which a line left by an earlier name would satisfy.
        log_.Clear();
        EXPECT_FALSE(Save(name, {"overwritten"}));
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "[SaveData] Exception: " + name));
        EXPECT_EQ(Load(name), std::nullopt);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LoadData]: Exception: " + name));
        // Deleting is tried with the same names; the victim file read after the loop shows that
        // neither saving nor deleting reached it.
        FileExtend::DeleteData(name);
    }
    EXPECT_EQ(ReadFile(outside / "victim.gd"), "P:outside");
}

TEST_F(FileExtendSaveDataTest, DeleteDataRemovesTheSaveFile) {
    ASSERT_TRUE(Save("GameData", {"gone soon"}));
    FileExtend::DeleteData("GameData");
    EXPECT_FALSE(std::filesystem::exists(data_ / "GameData.gd"));
    // Deleting what is already gone, by save name or by path, must be silent; the log check below
    // covers both this call and the next.
    FileExtend::DeleteData("GameData");
    FileExtend::DeleteFile(data_ / "never-there");
    EXPECT_FALSE(log_.Contains("Delete"));
}

TEST_F(FileExtendSaveDataTest, DeleteFileLogsWhatStopsIt) {
    // A folder with something in it cannot be removed by a plain delete, which gives a dependable
    // failure. The inner folder must survive, so DeleteFile may not delete recursively.
    std::filesystem::create_directories(data_ / "full" / "inside");
    FileExtend::DeleteFile(data_ / "full");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[WWWWHeper] + Delete: "));
    EXPECT_TRUE(std::filesystem::exists(data_ / "full" / "inside"));
}
