// The battle's buffs: switched on by their events, counted down only in play, all off when the song ends.
#include "game/gameplay/BuffManager.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

namespace {

using game::BuffEventData;
using game::BuffManager;
using game::EventID;
using game::GameState;
using game::GameStateManager;

// Grants buffs by posting their events and follows them through the three events BuffManager sends
// out, which the fixture stores in heard_ in the order they arrive. The manager holds two buffs,
// shield and speed, and the fixture has already walked the game state to Play, where buff time
// runs. The tests then step frames, at 60 to the second, or change the state, the time scale or
// the song's pause to see when a buff goes on counting, stands still or ends.
class BuffManagerTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    // Keeps the event beside its data, because the data names the buff but not whether it was
    // switched on, updated or switched off.
    struct Heard {
        EventID event;
        BuffEventData data;
    };

    BuffManagerTest() {
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        engine::GameObject& object = engine::GameObject::Create("BuffManager");
        // The manager takes up its buffs when it is enabled, so it stays inactive until the list
        // is filled; a buff added later would not be listened to.
        object.SetActive(false);
        manager_ = &object.AddComponent<BuffManager>();
        for (EventID id : {EventID::OnUIShieldBuff, EventID::OnUISpeedBuff}) {
            game::BuffItem buff;
            // Only the event is set; the duration stays at the item's default, which the first
            // update reports as 3.0.
            buff.eventOn = id;
            manager_->buffes.push_back(buff);
        }
        object.SetActive(true);
        // The listeners belong to the host, not to the manager, so they go on hearing when a test
        // disables the manager, and an empty list then means nothing was sent.
        for (EventID id : {EventID::OnBuffActive, EventID::OnBuffUpdate, EventID::OnBuffDeActive})
            game::RegisterListener(host(), id, {this, [this, id](const std::any& data) {
                                                    heard_.push_back({id, std::any_cast<BuffEventData>(data)});
                                                }});
        app().Step();
        // Goes through the states in the order of a real battle, since buffs are counted down in
        // Play only.
        GameStateManager::LoadGame();
        GameStateManager::Init();
        GameStateManager::Ready(false);
        GameStateManager::Play(false);
    }

    // As a buff button does once its advert has been watched.
    static void Grant(EventID id) { game::EventDispatcher::Instance()->PostEvent(id, id); }

    int Count(EventID event, EventID buff) const {
        int count = 0;
        // Each comparison adds 0 or 1; the first field of the data is the buff the event is about.
        for (const Heard& heard : heard_) count += heard.event == event && std::get<0>(heard.data) == buff;
        return count;
    }

    BuffManager* manager_ = nullptr;
    std::vector<Heard> heard_;
};

TEST_F(BuffManagerTest, AThreeSecondBuffAnnouncesEachFrameOfPlayThenSwitchesOff) {
    Grant(EventID::OnUIShieldBuff);
    // Checked without a step: the event is handled inside the post, so the buff is on as soon as
    // Grant returns.
    ASSERT_TRUE(manager_->IsActive(EventID::OnUIShieldBuff));
    EXPECT_FALSE(manager_->IsActive(EventID::OnUISpeedBuff));
    // 200 frames are 3.33 s, enough for the three seconds to run out with some to spare.
    app().Step(200);

    EXPECT_FALSE(manager_->IsActive(EventID::OnUIShieldBuff));
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(heard_.front().event, EventID::OnBuffActive);
    EXPECT_EQ(heard_.front().data, (BuffEventData{EventID::OnUIShieldBuff, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(heard_.back().event, EventID::OnBuffDeActive);
    EXPECT_EQ(heard_.back().data, (BuffEventData{EventID::OnUIShieldBuff, 0.0f, 0.0f, 0.0f}));
    const int updates = Count(EventID::OnBuffUpdate, EventID::OnUIShieldBuff);
    // Three seconds at 60 frames a second are 180 updates. One more is allowed, because adding
    // 1/60 over and over in floats can end just below 3.
    EXPECT_GE(updates, 180);
    EXPECT_LE(updates, 181);
    EXPECT_EQ(Count(EventID::OnBuffDeActive, EventID::OnUIShieldBuff), 1);
    EXPECT_EQ(Count(EventID::OnBuffUpdate, EventID::OnUISpeedBuff), 0);

    // Index 0 is the activation, so index 1 is the first update. It reports progress 0, as the
    // frame's time is not yet counted in it.
    const auto& first = heard_[1].data;
    EXPECT_EQ(first, (BuffEventData{EventID::OnUIShieldBuff, 0.0f, 3.0f, 0.0f}));
    // The last entry is the switch-off, so the one before it is the final update. The 180th update
    // reports about 179/180, or 0.994: close to the end, but below 1.
    const auto& last = heard_[heard_.size() - 2].data;
    EXPECT_LT(std::get<1>(last), 1.0f);
    EXPECT_GT(std::get<1>(last), 0.99f);
}

TEST_F(BuffManagerTest, GrantingARunningBuffStartsItsTimeAgain) {
    Grant(EventID::OnUIShieldBuff);
    app().Step(120);
    Grant(EventID::OnUIShieldBuff);
    EXPECT_FLOAT_EQ(manager_->buffes[0].elapsed, 0.0f);
    // 120 and 170 frames make 4.83 s since the first grant but 2.83 s since the second, so only a
    // restarted buff is still on. The 20 frames after that bring it to 3.17 s.
    app().Step(170);
    EXPECT_TRUE(manager_->IsActive(EventID::OnUIShieldBuff)) << "a full three seconds from the second grant";
    app().Step(20);
    EXPECT_FALSE(manager_->IsActive(EventID::OnUIShieldBuff));
}

TEST_F(BuffManagerTest, TheTimeStandsStillOutsidePlayAndWhileTheSongIsPaused) {
    Grant(EventID::OnUIShieldBuff);
    app().Step(60);
    // One second of the three has passed; each way of stopping the time below must leave this
    // value unchanged.
    const float elapsed = manager_->buffes[0].elapsed;

    GameStateManager::Pause();
    app().Step(60);
    EXPECT_FLOAT_EQ(manager_->buffes[0].elapsed, elapsed) << "outside Play";
    // Back in Play, so that the time scale alone is what stops the buff in the next part.
    GameStateManager::Play(false);

    engine::Time::SetTimeScale(0.0f);
    app().Step(60);
    EXPECT_FLOAT_EQ(manager_->buffes[0].elapsed, elapsed) << "with the game stopped";
    // Normal speed again, so that the song's pause is the only thing left to hold the time.
    engine::Time::SetTimeScale(1.0f);

    // An advert's end restarts game time under the pause popup it opened.
    game::Song& song = engine::GameObject::Create("Song").AddComponent<game::Song>();
    // The song is created only here; the parts above show the buff counting and stopping with no
    // song present.
    song._isSongPause = true;
    app().Step(60);
    EXPECT_FLOAT_EQ(manager_->buffes[0].elapsed, elapsed) << "with the song paused";
    EXPECT_TRUE(manager_->IsActive(EventID::OnUIShieldBuff));
}

TEST_F(BuffManagerTest, TheEndOfTheSongOrLeavingTheBattleSwitchesEveryBuffOff) {
    struct Case {
        GameState state;
        bool endsBuffs;
    };
    // GameOver is entered straight from Play, without the WaitGameOver before it, to show that it
    // is the waiting state and not the result that ends the buffs.
    const Case cases[] = {{GameState::WaitGameOver, true}, {GameState::WaitComplete, true}, {GameState::Idle, true},
                          {GameState::Pause, false},       {GameState::GameOver, false}};
    for (const Case& c : cases) {
        GameStateManager::Play(false);
        Grant(EventID::OnUIShieldBuff);
        Grant(EventID::OnUISpeedBuff);
        // Drops the activations just heard, so the counts below see only what the state change
        // sent.
        heard_.clear();
        switch (c.state) {
            case GameState::WaitGameOver: GameStateManager::WaitGameOver(); break;
            case GameState::WaitComplete: GameStateManager::WaitComplete(); break;
            case GameState::Idle: GameStateManager::Idle(); break;
            case GameState::Pause: GameStateManager::Pause(); break;
            default: GameStateManager::GameOver(); break;
        }
        const char* name = game::ToString(c.state).data();
        EXPECT_EQ(manager_->IsActive(EventID::OnUIShieldBuff), !c.endsBuffs) << name;
        EXPECT_EQ(manager_->IsActive(EventID::OnUISpeedBuff), !c.endsBuffs) << name;
        EXPECT_EQ(Count(EventID::OnBuffDeActive, EventID::OnUIShieldBuff), c.endsBuffs ? 1 : 0) << name;
        EXPECT_EQ(Count(EventID::OnBuffDeActive, EventID::OnUISpeedBuff), c.endsBuffs ? 1 : 0) << name;
        // The rows that end nothing leave both buffs running; they are switched off by hand so
        // that the next row starts with none.
        for (auto& buff : manager_->buffes) buff.Deactive();
    }
}

TEST_F(BuffManagerTest, OnlyTheBuffsTheBattleOffersCanBeSwitchedOn) {
    Grant(EventID::OnUITimeBuff);
    EXPECT_FALSE(manager_->IsActive(EventID::OnUITimeBuff));
    // Nothing is heard because no handler exists for that event; asking the manager directly, as
    // below, is an error instead of being ignored.
    EXPECT_TRUE(heard_.empty()) << "the manager does not listen to buffs it does not hold";
    try {
        manager_->DoActive(EventID::OnUITimeBuff);
        // Reached only if DoActive returns normally; FAIL then records the failure and leaves the
        // test.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot found buff 'OnUITimeBuff'");
    }
}

TEST_F(BuffManagerTest, ADisabledManagerNoLongerHearsItsBuffs) {
    manager_->gameObject().SetActive(false);
    Grant(EventID::OnUIShieldBuff);
    // A state that would end running buffs is entered too, so both kinds of input are tried on the
    // disabled manager.
    GameStateManager::Idle();
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
