// A daily-login reward's status kept in the preference store under the reward's name.
#include "game/data/RewardData.h"

#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using engine::AppPaths;
using engine::Preferences;
using game::RewardData;
using game::RewardStatus;
using testing_support::TempDir;

namespace {

// Checks that RewardData keeps its status in the preference store and not in the object. Each test
// gets a temporary data folder, and the store is reset on both sides so that no values pass
// between tests. Named makes rewards whose name serves as the key.
class RewardDataTest : public ::testing::Test {
protected:
    RewardDataTest() {
        AppPaths::SetDataFolder(dir_.path());
        Preferences::Reset();
    }
    ~RewardDataTest() override {
        AppPaths::SetDataFolder({});
        Preferences::Reset();
    }

    static RewardData Named(const std::string& name) {
        RewardData reward;
        reward.name = name;
        return reward;
    }

private:
    TempDir dir_;
};

}  // namespace

TEST_F(RewardDataTest, StartsWithTheAuthoredDefaults) {
    RewardData reward;
    EXPECT_EQ(reward.id, "default");
    EXPECT_EQ(reward.name, "");
    EXPECT_EQ(reward.value, 500);
    EXPECT_EQ(reward.status(), RewardStatus::NotTime);
}

TEST_F(RewardDataTest, StatusIsSavedAtOnceUnderTheName) {
    RewardData day2 = Named("day2");
    day2.set_status(RewardStatus::CanClaim);
    // CanClaim is stored as the number 1, so the order of the enum's values is part of the saved
    // format.
    EXPECT_EQ(Preferences::GetInt("day2"), 1);

    // Dropping the unsaved store shows the status already reached the file.
    Preferences::Reset();
    EXPECT_EQ(Named("day2").status(), RewardStatus::CanClaim);
    EXPECT_EQ(Named("day3").status(), RewardStatus::NotTime);
}

TEST_F(RewardDataTest, StatusFollowsTheStoreWhenItChanges) {
    RewardData day1 = Named("day1");
    day1.set_status(RewardStatus::IsClaimed);
    // Changes the store behind the object's back: a status cached by set_status would still say
    // IsClaimed, while the stored 0 means NotTime.
    Preferences::SetInt("day1", 0);
    EXPECT_EQ(day1.status(), RewardStatus::NotTime);
}

TEST_F(RewardDataTest, RewardsWithoutANameShareOneKey) {
    RewardData first;
    RewardData second;
    // Both names are empty, so what one writes the other reads.
    first.set_status(RewardStatus::IsClaimed);
    EXPECT_EQ(second.status(), RewardStatus::IsClaimed);
}
