// Data and resources folders follow overrides in order; plain names cannot leave a folder.
#include "engine/platform/AppPaths.h"

#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using engine::AppPaths;
using engine::IsPlainFileName;
using testing_support::ScopedVariable;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// The folder overrides are static state shared by the whole process. Tests that set them use this
// fixture, so that a later test does not inherit a path into a temporary folder that is gone.
class AppPathsTest : public ::testing::Test {
protected:
    // An empty path withdraws an override. Cleaning up here rather than at the end of a test
    // covers the case where a fatal assertion leaves the test early.
    void TearDown() override {
        AppPaths::SetDataFolder({});
        AppPaths::SetAssetsFolder({});
    }
};

}  // namespace

// Just "." and ".." are special, so three dots are an ordinary name. The backslash is refused
// along with the slash.
TEST(IsPlainFileName, RefusesNamesThatCouldLeaveTheFolder) {
    // The name with an embedded null is built with its length; without it the string would stop at
    // the null and become the plain name "a".
    const std::vector<std::pair<std::string, bool>> cases = {
        {"GameData.gd", true},
        {"song_Inst.ogg", true},
        {".hidden", true},
        {"...", true},
        {"name with spaces", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"../up", false},
        {"dir/", false},
        {"a\\b", false},
        {"..\\up", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, plain] : cases) EXPECT_EQ(IsPlainFileName(name), plain) << '"' << name << '"';
}

TEST_F(AppPathsTest, DataFolderTakesTheFirstSettingThatIsGivenAndIsCreated) {
    struct Case {
        const char* name;
        // nullopt stands for a variable that is not set and "" for one set to nothing. Both must
        // fall through to the next choice.
        std::optional<std::string> gameDataDir, xdgDataHome;
        std::string expected;  // below the temporary folder
    };
    const std::vector<Case> cases = {
        {"game variable first", "game", "xdg", "game"},
        {"XDG folder next", std::nullopt, "xdg", "xdg/rhythm-duel"},
        {"empty game variable is unset", "", "xdg", "xdg/rhythm-duel"},
        {"relative XDG folder is ignored", std::nullopt, "relative", "home/.local/share/rhythm-duel"},
        {"home last", std::nullopt, std::nullopt, "home/.local/share/rhythm-duel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Turns a case's short name into an absolute path below the temporary folder. Unset, empty
        // and "relative" values pass through untouched, because those cases test the raw value.
        auto inside = [&](const std::optional<std::string>& v) {
            return v && !v->empty() && *v != "relative" ? std::optional((dir / *v).string()) : v;
        };
        // These guards are declared after the folder and are therefore destroyed before it. HOME
        // is redirected too, so the fallback cases do not create folders in the real home.
        ScopedVariable game(AppPaths::kDataFolderVariable, inside(c.gameDataDir));
        ScopedVariable xdg("XDG_DATA_HOME", inside(c.xdgDataHome));
        ScopedVariable home("HOME", (dir / "home").string());
        AppPaths::SetDataFolder({});

        EXPECT_EQ(AppPaths::DataFolder(), dir / c.expected);
        // The lookup creates the missing parents as well, such as home/.local/share, since nothing
        // here made them.
        EXPECT_TRUE(fs::is_directory(dir / c.expected));
    }
}

TEST_F(AppPathsTest, DataFolderSetForTheProcessWinsAndIsCreatedOnFirstUse) {
    TempDir dir;
    ScopedVariable game(AppPaths::kDataFolderVariable, (dir / "from-env").string());
    AppPaths::SetDataFolder(dir / "set" / "nested");
    // Setting the folder just records it; the first lookup below creates it.
    EXPECT_FALSE(fs::exists(dir / "set"));
    EXPECT_EQ(AppPaths::DataFolder(), dir / "set" / "nested");
    EXPECT_TRUE(fs::is_directory(dir / "set" / "nested"));
    // The losing choice must not leave an empty folder behind.
    EXPECT_FALSE(fs::exists(dir / "from-env"));

    // Withdrawing the override works on the next lookup, so an earlier answer must not be
    // remembered past this call.
    AppPaths::SetDataFolder({});
    EXPECT_EQ(AppPaths::DataFolder(), dir / "from-env");
}

TEST_F(AppPathsTest, AssetsFolderFromSettingOrVariableOrAboveTheExecutable) {
    TempDir dir;
    {
        // The inner block ends this guard before the variable is unset for the second half of the
        // test.
        ScopedVariable assets(AppPaths::kAssetsFolderVariable, (dir / "env-assets").string());
        EXPECT_EQ(AppPaths::AssetsFolder(), dir / "env-assets");
        AppPaths::SetAssetsFolder(dir / "set-assets");
        EXPECT_EQ(AppPaths::AssetsFolder(), dir / "set-assets");
    }

    ScopedVariable assets(AppPaths::kAssetsFolderVariable, std::nullopt);
    AppPaths::SetAssetsFolder({});
    // With no override and no variable the search starts from the executable, so this part needs a
    // folder named assets somewhere above the test binary.
    const fs::path found = AppPaths::AssetsFolder();
    // On Linux this link leads to the running binary.
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(found.filename(), "assets");
    EXPECT_TRUE(fs::is_directory(found));
    // The added slash makes the prefix end at a whole folder name, so /a/build does not count as
    // being above /a/builder/test.
    EXPECT_TRUE(executable.string().starts_with(found.parent_path().string() + "/"))
        << found << " is not above " << executable;
}
