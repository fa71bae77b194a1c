// The roulette's reports: order and pace, the value kept by a stop, a restart from sector 0.
#include "game/screens/result/RouletteController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/game/support/ResultState.h"
#include "tests/game/ui/TweenedGameTest.h"

namespace {

// Runs a roulette of eight sectors on simulated time and records each value it reports through its
// callback. A run reports sector 0 at once and then one sector every 0.2 s, until it is stopped,
// disabled or started anew. The tests compare the recorded list, the wheel's angle and the running
// flag.
class RouletteControllerTest : public testing_support::TweenedGameTest {
protected:
    RouletteControllerTest() {
        auto& object = engine::GameObject::Create("Roulette");
        roulette_ = &object.AddComponent<game::RouletteController>();
        roulette_->wheel.Reset(&engine::GameObject::Create("Wheel", object.transform()).transform());
        // Eight different values, so each report tells which sector it came from.
        roulette_->bonusValue = {2, 3, 4, 5, 6, 7, 8, 9};
        app().Step();
    }
    void Start() {
        roulette_->DoRouletteAnim([this](std::int32_t value) { reported_.push_back(value); });
    }

    testing_support::ForgottenState<testing_support::ForgetResultState> forgotten_;
    game::RouletteController* roulette_ = nullptr;
    std::vector<std::int32_t> reported_;
};

TEST_F(RouletteControllerTest, ReportsEverySectorInOrderEveryFifthOfASecondAndCyclesOn) {
    Start();
    EXPECT_EQ(reported_, (std::vector<std::int32_t>{2})) << "the first value at once";
    // Eight sectors of 45 degrees each: half of one, 22.5, puts the wheel in the middle of sector
    // 0.
    EXPECT_FLOAT_EQ(roulette_->wheel->localRotation(), -22.5f);
    StepSeconds(1.6);
    // 1.6 s / 0.2 s = 8 further reports after the first, so the ninth entry is sector 0 again.
    EXPECT_EQ(reported_, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 2}));
    EXPECT_TRUE(roulette_->isRunning);
}

TEST_F(RouletteControllerTest, AStopHalfWayKeepsTheLastReportedValueAndTheWheelWhereItIs) {
    Start();
    StepSeconds(0.5);
    // Reports fall at 0, 0.2 and 0.4 s, so 4 is the last one before the stop.
    ASSERT_EQ(reported_.back(), 4);
    const float angle = roulette_->wheel->localRotation();
    roulette_->StopRoulette();
    StepSeconds(1.0);
    EXPECT_EQ(reported_.back(), 4);
    EXPECT_FALSE(roulette_->isRunning);
    EXPECT_FLOAT_EQ(roulette_->wheel->localRotation(), angle);
}

TEST_F(RouletteControllerTest, StoppingARouletteThatDoesNotRunDoesNothing) {
    roulette_->StopRoulette();
    roulette_->Deactivate();
    EXPECT_FALSE(roulette_->isRunning);
    EXPECT_TRUE(reported_.empty());
}

TEST_F(RouletteControllerTest, ANewRunStartsAgainFromSectorZero) {
    Start();
    StepSeconds(0.5);
    reported_.clear();
    Start();
    EXPECT_EQ(reported_, (std::vector<std::int32_t>{2}));
    EXPECT_FLOAT_EQ(roulette_->wheel->localRotation(), -22.5f);
    StepSeconds(0.25);
    // The first run is not stopped by hand. Its next report was due at 0.6 s, 0.1 s into the new
    // run, and would show up here as an extra value.
    EXPECT_EQ(reported_, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(RouletteControllerTest, DisablingTheRouletteStopsIt) {
    Start();
    roulette_->gameObject().SetActive(false);
    StepSeconds(0.5);
    EXPECT_EQ(reported_, (std::vector<std::int32_t>{2}));
    EXPECT_FALSE(roulette_->isRunning);
}

}  // namespace
