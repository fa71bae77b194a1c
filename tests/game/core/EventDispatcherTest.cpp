// Delivery order, snapshot semantics and shutdown behaviour of the event bus.
#include "game/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/support/GameFixture.h"

using game::DispatcherType;
using game::EventCallback;
using game::EventDispatcher;
using game::EventID;

namespace {

// Registers callbacks that append a letter to a shared log, posts events and compares the log, so
// one string shows who was called, how often and in which order. Each callback carries an owner
// address besides its function, and removal finds it by that identity. Registrations sit in three
// tables, run in the order early, normal, late. The application's shutdown ends the bus.
class EventDispatcherTest : public testing_support::GameTest {
protected:
    // Instance() returns null once the application has quit, so this must not be used after that.
    EventDispatcher& bus() { return *EventDispatcher::Instance(); }

    // A new, distinct callback that appends `tag` to the log.
    EventCallback Writer(const std::string& tag) {
        // The address of the stored tag is the callback's identity. A deque keeps its elements in
        // place when it grows, so identities stay distinct and valid even for equal tags; a copy
        // of the callback keeps the same one.
        return EventCallback(&tags_.emplace_back(tag), [this, tag](const std::any&) { log_ += tag; });
    }

    std::string log_;
    std::deque<std::string> tags_;
};

// The posted names differ from the registered ones but have the same enumerator values, and the
// bus tells events apart by value.
TEST_F(EventDispatcherTest, SharedValuesReachListenersOfBothNames) {
    bus().RegisterListener(EventID::OnUIGuileBuff, Writer("g"), DispatcherType::Normal);
    bus().RegisterListener(EventID::OnSpamMoney, Writer("m"), DispatcherType::Normal);
    bus().PostEvent(EventID::OnUIChangeBuff);
    bus().PostEvent(EventID::OnSniperTarget);
    EXPECT_EQ(log_, "gm");
}

// Registered in reverse, so the order comes from the tables: E and L from early, N from normal, L
// from late. The removal then takes L out of both of its tables and leaves "EN".
TEST_F(EventDispatcherTest, TablesRunEarlyNormalLateAndDuplicatesAreCalledTwice) {
    const auto late = Writer("L");
    bus().RegisterListener(EventID::OnGameReady, late, DispatcherType::Late);
    bus().RegisterListener(EventID::OnGameReady, Writer("N"), DispatcherType::Normal);
    bus().RegisterListener(EventID::OnGameReady, Writer("E"), DispatcherType::Early);
    bus().RegisterListener(EventID::OnGameReady, late, DispatcherType::Early);
    bus().PostEvent(EventID::OnGameReady, 3);
    EXPECT_EQ(log_, "ELNL");

    log_.clear();
    bus().RemoveListener(EventID::OnGameReady, late);
    bus().PostEvent(EventID::OnGameReady, 2);
    EXPECT_EQ(log_, "EN");
}

// Within one table a removal takes a single entry: the first post writes two letters, the second
// one more.
TEST_F(EventDispatcherTest, OneRemovalTakesOneOfTwoRegistrations) {
    const auto w = Writer("w");
    bus().RegisterListener(EventID::OnNoteHited, w, DispatcherType::Normal);
    bus().RegisterListener(EventID::OnNoteHited, w, DispatcherType::Normal);
    bus().PostEvent(EventID::OnNoteHited);
    bus().RemoveListener(EventID::OnNoteHited, w);
    bus().PostEvent(EventID::OnNoteHited);
    EXPECT_EQ(log_, "www");
}

TEST_F(EventDispatcherTest, EmptiedEntryIsPrunedAndRegistrationWorksAgain) {
    const auto w = Writer("w");
    bus().RegisterListener(EventID::OnInit, w, DispatcherType::Normal);
    bus().RemoveListener(EventID::OnInit, w);
    bus().PostEvent(EventID::OnInit);
    // Removing a callback that is no longer registered has no effect.
    bus().RemoveListener(EventID::OnInit, w);
    bus().RegisterListener(EventID::OnInit, w, DispatcherType::Normal);
    bus().PostEvent(EventID::OnInit);
    EXPECT_EQ(log_, "w");
}

TEST_F(EventDispatcherTest, TypeOutsideTheThreeRegistersNothing) {
    for (int type : {-1, 3, 99}) bus().RegisterListener(EventID::OnInit, Writer("x"), static_cast<DispatcherType>(type));
    bus().PostEvent(EventID::OnInit);
    EXPECT_EQ(log_, "");
}

TEST_F(EventDispatcherTest, PayloadPassesThroughAndNoneIsEmpty) {
    // Starts with a value, so an empty result proves that the callback ran and received an empty
    // payload.
    std::any seen = 1;
    const EventCallback keep(this, [&seen](const std::any& payload) { seen = payload; });
    bus().RegisterListener(EventID::OnGameReady, keep, DispatcherType::Normal);
    bus().PostEvent(EventID::OnGameReady, 2);
    EXPECT_EQ(std::any_cast<int>(seen), 2);
    game::PostEvent(host(), EventID::OnGameReady);
    EXPECT_FALSE(seen.has_value());
}

// Each table is copied when its turn comes. During the first post the early table is already
// copied, so "s" waits, while the normal table is copied later and includes "n": "en". On the
// second post the callback has removed itself, which gives "sn".
TEST_F(EventDispatcherTest, ChangesDuringAPostFollowTheTableSnapshots) {
    const auto normal = Writer("n");
    const auto sameTable = Writer("s");
    // A placeholder first, because the real callback refers to self in order to remove itself.
    EventCallback self(this, [](const std::any&) {});
    self = EventCallback(this, [&](const std::any&) {
        log_ += "e";
        bus().RemoveListener(EventID::OnInit, self);
        bus().RegisterListener(EventID::OnInit, sameTable, DispatcherType::Early);
        bus().RegisterListener(EventID::OnInit, normal, DispatcherType::Normal);
    });
    bus().RegisterListener(EventID::OnInit, self, DispatcherType::Early);
    bus().PostEvent(EventID::OnInit);
    EXPECT_EQ(log_, "en");
    log_.clear();
    bus().PostEvent(EventID::OnInit);
    EXPECT_EQ(log_, "sn");
}

// The exception leaves PostEvent at once, so the normal table is not reached and nothing is
// logged.
TEST_F(EventDispatcherTest, ThrowingCallbackStopsThePostAndReachesThePoster) {
    bus().RegisterListener(EventID::OnInit, EventCallback(this, [](const std::any&) { throw std::runtime_error("x"); }),
                           DispatcherType::Early);
    bus().RegisterListener(EventID::OnInit, Writer("n"), DispatcherType::Normal);
    EXPECT_THROW(bus().PostEvent(EventID::OnInit), std::runtime_error);
    EXPECT_EQ(log_, "");
}

TEST_F(EventDispatcherTest, AfterShutdownTheBusIsGoneForGood) {
    game::RegisterListener(host(), EventID::OnInit, Writer("w"));
    app().Quit();
    engine::LogCapture logs;
    // Two calls must give two warnings, and the lookup below shows that neither created a new bus
    // object.
    EXPECT_EQ(EventDispatcher::Instance(), nullptr);
    EXPECT_EQ(EventDispatcher::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("EventDispatcher"), nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning,
                         "[Singleton] Singleton was already destroyed by quiting game. Returning null"),
              2);
}

}  // namespace
