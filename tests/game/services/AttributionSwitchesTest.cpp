// The GameAnalytics switch and the tracking-permission step, each recorded under its service.
#include "game/services/ATTHelper.h"
#include "game/services/GameAnalyticsHelper.h"

#include "engine/core/GameObject.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Both tests set off one service step and then read the event log back through Lines(), where they
// expect one line under that service's name. The first acts by adding a component, the second by
// resuming a routine by hand.
class AttributionSwitchesTest : public services_test::ServicesTest {};

}  // namespace

TEST_F(AttributionSwitchesTest, GameAnalyticsIsSwitchedOffWhenItsHelperWakes) {
    engine::GameObject& service = engine::GameObject::Create("GameAnalytics");
    // AddComponent alone has to switch the service object off, since no frame is stepped before
    // the checks.
    engine::GameObject::Create("GameAnalyticsHelper").AddComponent<game::GameAnalyticsHelper>(service);
    EXPECT_FALSE(service.activeSelf());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["service"], "gameanalytics");
    EXPECT_EQ(lines[0]["name"], "switched_off");
}

TEST_F(AttributionSwitchesTest, TheTrackingPermissionStepTakesOneFrame) {
    engine::Routine check = game::ATTHelper::DOCheckATT();
    // Resume gives true while the routine is suspended and false once it has ended.
    EXPECT_TRUE(check.Resume()) << "waits for the next frame";
    EXPECT_FALSE(check.Resume());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["service"], "att");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"status":"not_required"})");
}
