// Typed keys, deletion, persistence, corrupt files and saves that fail or are killed.
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/UnreadableFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
constexpr const char* kStringDefault = "default";

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

struct Expected {
    bool has;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
};

void ExpectKey(PreferenceStore& store, const std::string& key, const Expected& expected) {
    EXPECT_EQ(store.HasKey(key), expected.has);
    EXPECT_EQ(store.GetInt(key, kIntDefault), expected.asInt);
    EXPECT_EQ(Bits(store.GetFloat(key, kFloatDefault)), Bits(expected.asFloat));
    EXPECT_EQ(store.GetString(key, kStringDefault), expected.asString);
}

// Runs the body in a forked child and returns its wait status.
int RunInChild(const std::function<void()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(PreferenceStore, TypedValuesDefaultsAndWrongTypesInMemoryAndAfterReload) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> set;
        Expected expected;
    };
    const Expected nothing{false, kIntDefault, kFloatDefault, kStringDefault};
    const std::vector<Case> cases = {
        {"never set", [](PreferenceStore&) {}, nothing},
        {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, {true, 42, kFloatDefault, kStringDefault}},
        {"smallest int", [](PreferenceStore& s) { s.SetInt("k", std::numeric_limits<std::int32_t>::min()); },
         {true, std::numeric_limits<std::int32_t>::min(), kFloatDefault, kStringDefault}},
        {"largest int", [](PreferenceStore& s) { s.SetInt("k", std::numeric_limits<std::int32_t>::max()); },
         {true, std::numeric_limits<std::int32_t>::max(), kFloatDefault, kStringDefault}},
        {"float", [](PreferenceStore& s) { s.SetFloat("k", 0.1f); }, {true, kIntDefault, 0.1f, kStringDefault}},
        {"integral float stays a float", [](PreferenceStore& s) { s.SetFloat("k", 3.0f); },
         {true, kIntDefault, 3.0f, kStringDefault}},
        {"text", [](PreferenceStore& s) { s.SetString("k", "zh-Hans"); }, {true, kIntDefault, kFloatDefault, "zh-Hans"}},
        {"numeric text stays text", [](PreferenceStore& s) { s.SetString("k", "12"); },
         {true, kIntDefault, kFloatDefault, "12"}},
        {"empty text is a value", [](PreferenceStore& s) { s.SetString("k", ""); }, {true, kIntDefault, kFloatDefault, ""}},
        {"text with quotes and non-ASCII", [](PreferenceStore& s) { s.SetString("k", "\"中国\"\n\\"); },
         {true, kIntDefault, kFloatDefault, "\"中国\"\n\\"}},
        {"another type replaces", [](PreferenceStore& s) { s.SetInt("k", 1); s.SetString("k", "x"); },
         {true, kIntDefault, kFloatDefault, "x"}},
        {"last set wins", [](PreferenceStore& s) { s.SetFloat("k", 1.5f); s.SetInt("k", 2); },
         {true, 2, kFloatDefault, kStringDefault}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PreferenceStore store(dir / "preferences.json");
        c.set(store);
        ExpectKey(store, "k", c.expected);
        ASSERT_TRUE(store.Save());

        PreferenceStore reloaded(dir / "preferences.json");
        ExpectKey(reloaded, "k", c.expected);
    }
}

TEST(PreferenceStore, FloatsComeBackBitForBit) {
    std::vector<float> values = {0.1f,
                                 -0.0f,
                                 1.0f / 3.0f,
                                 16777216.0f,
                                 123456.789f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    std::mt19937 random(1234);
    while (values.size() < 5000) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(value)) values.push_back(value);
    }
    TempDir dir;
    PreferenceStore store(dir / "preferences.json");
    for (std::size_t i = 0; i < values.size(); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());

    PreferenceStore reloaded(dir / "preferences.json");
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(Bits(reloaded.GetFloat("f" + std::to_string(i))), Bits(values[i])) << values[i];
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    // Readable where it can be.
    EXPECT_NE(ReadFile(dir / "preferences.json").find("\"f0\": 0.1,"), std::string::npos);
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    TempDir dir;
    const fs::path file = dir / "preferences.json";
    {
        PreferenceStore store(file);
        store.SetInt("isRated", 1);
        store.SetInt("winToShow", 3);
        store.SetString("localize", "en");
        store.DeleteKey("winToShow");
        store.DeleteKey("never-set");
        EXPECT_FALSE(store.HasKey("winToShow"));
        EXPECT_EQ(store.GetInt("winToShow", 9), 9);
        EXPECT_TRUE(store.HasKey("isRated"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("winToShow"));
        EXPECT_EQ(store.GetString("localize"), "en");
    }
    {
        // Deleting before the file was ever read must not let its keys come back.
        PreferenceStore store(file);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("isRated"));
        EXPECT_FALSE(store.HasKey("localize"));
        store.SetInt("lastClaimIndex", -1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("isRated"));
    EXPECT_FALSE(store.HasKey("localize"));
    EXPECT_EQ(store.GetInt("lastClaimIndex"), -1);
}

// Starting empty must not cost the player the keys that file held: it stays beside the
// new one for the player or a tool to recover.
TEST(PreferenceStore, CorruptFileIsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
    const std::vector<std::string> contents = {
        "",
        "{\"ints\": {\"a\": 1}",
        "[1, 2]",
        "{\"ints\": [1]}",
        "{\"ints\": {\"a\": \"1\"}}",
        "{\"ints\": {\"a\": 1.5}}",
        "{\"ints\": {\"a\": 2147483648}}",
        "{\"ints\": {\"a\": -2147483649}}",
        "{\"floats\": {\"a\": 1e300}}",
        "{\"floats\": {\"a\": \"nan\"}}",
        "{\"strings\": {\"a\": 5}}",
        "{\"ints\": {\"a\": 1}, \"strings\": {\"a\": \"x\"}}",
        std::string("\xff\xfe{}", 4),
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        TempDir dir;
        const fs::path file = dir / "preferences.json";
        WriteFile(file, content);
        LogCapture log;

        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("b", 2);
        const std::vector<fs::path> kept = engine::UnreadableFile::TakeKept();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].parent_path(), dir.path());
        EXPECT_EQ(kept[0].filename().string().rfind("preferences.json.unreadable-", 0), 0u) << kept[0];
        EXPECT_EQ(ReadFile(kept[0]), content);
        const std::string warning = "[PreferenceStore] Could not read " + file.string() + ", kept it as " +
                                    kept[0].filename().string() + " and started empty";
        EXPECT_EQ(log.Count(LogLevel::Warning, warning), 1);

        ASSERT_TRUE(store.Save());
        PreferenceStore reloaded(file);
        EXPECT_FALSE(reloaded.HasKey("a"));
        EXPECT_EQ(reloaded.GetInt("b"), 2);
        EXPECT_EQ(ReadFile(kept[0]), content);
        EXPECT_EQ(log.Count(LogLevel::Warning, "[PreferenceStore]"), 1);
    }
}

TEST(PreferenceStore, HandWrittenFileWithMissingSectionsLoads) {
    TempDir dir;
    WriteFile(dir / "preferences.json", "{\"floats\": {\"volume\": 1, \"pitch\": \"-Infinity\"}, \"extra\": true}");
    LogCapture log;
    PreferenceStore store(dir / "preferences.json");
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    EXPECT_EQ(store.GetFloat("pitch"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.entries().empty());
}

TEST(PreferenceStore, MissingFileIsAnEmptyStoreWithoutWarning) {
    TempDir dir;
    LogCapture log;
    PreferenceStore store(dir / "preferences.json");
    EXPECT_FALSE(store.HasKey("GraphicManager"));
    EXPECT_EQ(store.GetInt("GraphicManager", -1), -1);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(fs::exists(dir / "preferences.json"));
}

TEST(PreferenceStore, FailedSaveReportsItKeepsTheOldFileAndTheKeysForALaterSave) {
    TempDir dir;
    const fs::path file = dir / "preferences.json";
    PreferenceStore store(file);
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadFile(file);

    // The folder goes away under the store, then comes back.
    fs::rename(dir.path(), dir.path().string() + "-away");
    store.SetInt("coins", 6);
    LogCapture log;
    auto result = store.Save();
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[PreferenceStore] Save failed: cannot write " + file.string()));
    fs::rename(dir.path().string() + "-away", dir.path());
    EXPECT_EQ(ReadFile(file), saved);

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 6);
}

TEST(PreferenceStore, SaveIntoAFolderInTheFilesPlaceFails) {
    TempDir dir;
    fs::create_directory(dir / "preferences.json");
    LogCapture log;
    PreferenceStore store(dir / "preferences.json");
    store.SetInt("coins", 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Is a directory"));
    auto result = store.Save();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, std::errc::is_a_directory);
    EXPECT_EQ(log.Count(LogLevel::Error, "[PreferenceStore] Save failed"), 1);
    EXPECT_TRUE(fs::is_directory(dir / "preferences.json"));
}

TEST(PreferenceStore, SaveKilledMidWriteLeavesTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "preferences.json";
    {
        PreferenceStore store(file);
        store.SetInt("coins", 5);
        store.SetString("localize", "en");
        ASSERT_TRUE(store.Save());
    }
    const std::string saved = ReadFile(file);
    auto enlarge = [](PreferenceStore& store) {
        store.SetInt("coins", 999);
        for (int i = 0; i < 8000; ++i) store.SetString("key-" + std::to_string(i), std::string(120, 'v'));
    };
    TempDir probeDir;
    PreferenceStore probe(probeDir / "preferences.json");
    probe.SetString("localize", "en");
    enlarge(probe);
    ASSERT_TRUE(probe.Save());
    const auto fullSize = fs::file_size(probeDir / "preferences.json");

    int status = RunInChild([&] {
        PreferenceStore store(file);
        enlarge(store);
        store.SetWriteProgress([](std::size_t written, std::size_t total) {
            if (written >= total / 2) ::kill(::getpid(), SIGKILL);
        });
        store.Save();
    });

    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(ReadFile(file), saved);
    // The child died with a half-written temporary beside the file.
    std::vector<fs::path> temporaries;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename() != "preferences.json") temporaries.push_back(entry.path());
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_GE(fs::file_size(temporaries[0]), fullSize / 2);
    EXPECT_LT(fs::file_size(temporaries[0]), fullSize);

    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("localize"), "en");
    EXPECT_FALSE(store.HasKey("key-0"));
}

TEST(PreferenceStore, BrokenUtf8InOneTextDoesNotStopTheSave) {
    TempDir dir;
    PreferenceStore store(dir / "preferences.json");
    store.SetString("name", "a\xff");
    store.SetInt("coins", 7);
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(dir / "preferences.json");
    EXPECT_EQ(reloaded.GetInt("coins"), 7);
    EXPECT_EQ(reloaded.GetString("name"), "a\xEF\xBF\xBD");
}
