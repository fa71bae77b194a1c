// The shared store lives in the data folder and can be rebound by tests.
#include "engine/platform/Preferences.h"

#include "engine/platform/AppPaths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using engine::AppPaths;
using engine::Preferences;
using testing_support::TempDir;
namespace fs = std::filesystem;

TEST(Preferences, SharedStoreIsKeptInTheDataFolderAndResetRebindsIt) {
    TempDir first;
    AppPaths::SetDataFolder(first / "data");
    Preferences::Reset();
    EXPECT_EQ(Preferences::Store().file(), first / "data" / "preferences.json");
    Preferences::SetInt("isRated", 1);
    Preferences::SetString("localize", "vi");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(first / "data" / "preferences.json"));

    // Unsaved changes die with a reset; saved ones are read again.
    Preferences::SetInt("winToShow", 2);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("isRated"), 1);
    EXPECT_EQ(Preferences::GetString("localize"), "vi");
    EXPECT_FALSE(Preferences::HasKey("winToShow"));

    TempDir second;
    AppPaths::SetDataFolder(second.path());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("isRated"));

    AppPaths::SetDataFolder({});
    Preferences::Reset();
}
