// Transitions, nested notifications, forced Idle and level analytics of the state machine.
#include "game/flow/GameStateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/LevelContext.h"
#include "game/services/RecordingAnalytics.h"
#include "tests/game/support/FlowState.h"
#include "tests/game/support/GameFixture.h"

using game::GameState;
using game::GameStateManager;
using game::StateDelegate;

namespace {

// Checks the state machine by recording its notifications and the analytics it sends. A static
// operation stores its data, changes the state, calls the subscribers of OnStateChanged in the
// order they were added, and for some states reports the level afterwards. The fixture subscribes
// first and turns what it hears into Change values, so subscribers added inside a test come after
// it. State, data, subscribers and the analytics gateway are static, so they are shared between
// the calls of a test.
struct Change {
    GameState current;
    GameState last;
    std::string data;
    bool operator==(const Change&) const = default;
};

// GoogleTest finds this function by its argument type and uses it to print a Change when a
// comparison fails.
void PrintTo(const Change& c, std::ostream* os) {
    *os << game::ToString(c.current) << "<-" << game::ToString(c.last) << " " << c.data;
}

// Data that is present must be a std::string, or any_cast throws.
std::string Text(const std::any& data) {
    if (!data.has_value()) return "null";
    return std::any_cast<std::string>(data);
}

class GameStateManagerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        analytics_ = std::make_shared<game::RecordingAnalytics>();
        game::AnalyticsGateway::instance = analytics_;
        // A fixed level id lets the analytics test compare the whole parameter list.
        game::LevelContext::currentLevelId = [] { return std::string("song-7"); };
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        Subscribe(this, [this](GameState c, GameState l, const std::any& d) { changes_.push_back({c, l, Text(d)}); });
    }

    template <class F>
    void Subscribe(const void* owner, F handler) {
        // New delegates go to the end of the list, and the nested and throwing tests depend on
        // that order.
        GameStateManager::OnStateChanged.Add(StateDelegate(owner, std::move(handler)));
    }

    testing_support::ForgottenState<testing_support::ForgetFlowState> forgotten_;
    std::vector<Change> changes_;
    std::shared_ptr<game::RecordingAnalytics> analytics_;
};

TEST_F(GameStateManagerTest, EveryOperationEntersItsState) {
    // Neighbouring rows name different states, so all 18 operations are real changes. None can
    // close the list because UpgradeRoom comes before it.
    const std::vector<std::pair<std::function<void()>, GameState>> cases = {
        {[] { GameStateManager::LoadMain(); }, GameState::LoadMain},
        {[] { GameStateManager::Idle(); }, GameState::Idle},
        {[] { GameStateManager::LoadGame(); }, GameState::LoadGame},
        {[] { GameStateManager::Init(); }, GameState::Init},
        {[] { GameStateManager::Ready(); }, GameState::Ready},
        {[] { GameStateManager::Play(); }, GameState::Play},
        {[] { GameStateManager::Pause(); }, GameState::Pause},
        {[] { GameStateManager::RebornContinue(); }, GameState::RebornContinue},
        {[] { GameStateManager::RebornCheckPoint(); }, GameState::RebornCheckPoint},
        {[] { GameStateManager::WaitGameOver(); }, GameState::WaitGameOver},
        {[] { GameStateManager::GameOver(); }, GameState::GameOver},
        {[] { GameStateManager::WaitComplete(); }, GameState::WaitComplete},
        {[] { GameStateManager::Complete(); }, GameState::Complete},
        {[] { GameStateManager::Restart(); }, GameState::Restart},
        {[] { GameStateManager::Next(); }, GameState::Next},
        {[] { GameStateManager::GotoShop(); }, GameState::InShop},
        {[] { GameStateManager::GotoUpgradeRoom(); }, GameState::UpgradeRoom},
        {[] { GameStateManager::None(); }, GameState::None},
    };
    GameState previous = GameState::None;
    for (const auto& [operation, target] : cases) {
        operation();
        EXPECT_EQ(GameStateManager::CurrentState(), target) << game::ToString(target);
        // The last state must be the target of the row before, starting from None.
        EXPECT_EQ(GameStateManager::LastState(), previous) << game::ToString(target);
        previous = target;
    }
    EXPECT_EQ(changes_.size(), cases.size());
}

TEST_F(GameStateManagerTest, SameStateNotifiesNobodyButReplacesTheData) {
    GameStateManager::Play(std::string("first"));
    GameStateManager::Play(std::string("second"));
    EXPECT_EQ(changes_, (std::vector<Change>{{GameState::Play, GameState::None, "first"}}));
    // The data is replaced even though the state stayed the same, so stateChangedData can be newer
    // than what subscribers were last told.
    EXPECT_EQ(Text(GameStateManager::stateChangedData), "second");
}

TEST_F(GameStateManagerTest, ForcedIdleWhileIdleNotifiesTwice) {
    GameStateManager::Idle(std::string("before"));
    changes_.clear();
    GameStateManager::Idle(std::string("now"), true);
    // Forcing Idle while idle passes through None, so subscribers see a real change. The step to
    // None still carries the old data, and the new data arrives with Idle.
    EXPECT_EQ(changes_, (std::vector<Change>{{GameState::None, GameState::Idle, "before"},
                                             {GameState::Idle, GameState::None, "now"}}));
}

TEST_F(GameStateManagerTest, NestedChangeRunsFirstAndLaterSubscribersSeeTheOuterChange) {
    int nested = 0;
    Subscribe(&nested, [&nested](GameState c, GameState, const std::any&) {
        // The counter limits this to a single nested change, made while the outer notification is
        // still going through the list.
        if (c == GameState::WaitComplete && nested++ == 0) GameStateManager::Complete(std::string("result"));
    });
    std::vector<Change> third;
    Subscribe(&third, [&third](GameState c, GameState l, const std::any& d) { third.push_back({c, l, Text(d)}); });

    GameStateManager::WaitComplete(std::string("wait"));
    const Change outer{GameState::WaitComplete, GameState::None, "wait"};
    const Change inner{GameState::Complete, GameState::WaitComplete, "result"};
    EXPECT_EQ(changes_, (std::vector<Change>{outer, inner}));
    // The third subscriber stands behind the one that nests. The whole inner change reaches it
    // first, and then the outer call goes on with its original arguments, although the current
    // state is already Complete. A subscriber can therefore receive changes out of order and
    // should not take the last one it heard as the current state.
    EXPECT_EQ(third, (std::vector<Change>{inner, outer}));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
}

TEST_F(GameStateManagerTest, LevelAnalyticsFollowTheSubscribersEvenWithoutAChange) {
    using Call = game::RecordingAnalytics::Call;
    const std::vector<game::AnalyticsParameter> level{{"level", std::string("song-7")}};
    std::vector<Call> expected;
    // LoadGame appears twice on purpose: the second call changes nothing, yet level_start is sent
    // again. Four operations give eight analytics calls but three state changes.
    for (const auto& [operation, name] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[] { GameStateManager::LoadGame(); }, "level_start"},
             {[] { GameStateManager::LoadGame(); }, "level_start"},
             {[] { GameStateManager::GameOver(); }, "level_failed"},
             {[] { GameStateManager::Complete(); }, "level_passed"}}) {
        operation();
        // An operation sends two calls in this order: an attribution without parameters, then an
        // event with the level id.
        expected.push_back({Call::Kind::Attribution, name, {}});
        expected.push_back({Call::Kind::Event, name, level});
    }
    EXPECT_EQ(analytics_->calls, expected);
    EXPECT_EQ(changes_.size(), 3u);
}

TEST_F(GameStateManagerTest, WithoutAManagerNothingChangesButTheDataWaits) {
    // Removes the manager but leaves the subscribers in place, so an empty changes_ means that
    // nobody was notified.
    engine::Object::DestroyImmediate(*GameStateManager::instance);
    GameStateManager::Ready(std::string("kept"));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_TRUE(changes_.empty());

    engine::GameObject::Create("again").AddComponent<GameStateManager>();
    GameStateManager::Idle(std::string("new"), true);
    // The state is None here, so a forced Idle gives one notification rather than the two seen
    // when already idle. The earlier "kept" data is not delivered with it.
    EXPECT_EQ(changes_, (std::vector<Change>{{GameState::Idle, GameState::None, "new"}}));
    GameStateManager::Idle(std::string("x"));
}

TEST_F(GameStateManagerTest, ThrowingSubscriberStopsTheRestAfterTheStateChanged) {
    // Drops the fixture's subscriber, so that the throwing one comes first and the recording one
    // after it.
    GameStateManager::OnStateChanged.Clear();
    Subscribe(this, [](GameState, GameState, const std::any&) { throw std::runtime_error("bad"); });
    Subscribe(&changes_, [this](GameState c, GameState l, const std::any& d) { changes_.push_back({c, l, Text(d)}); });
    EXPECT_THROW(GameStateManager::Init(), std::runtime_error);
    // The state is set before the subscribers are called and is not rolled back when one throws.
    // The exception reaches the caller of Init, and later subscribers miss the change.
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Init);
    EXPECT_TRUE(changes_.empty());
}

}  // namespace
