// The plan made when the game leaves, cancelled when it returns, kept in the data folder, and the
// due notifications handed over while the game stays away.
#include "game/notifications/NotifiManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/WallClock.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/NotificationState.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogCapture;
using game::NotifiManager;
using game::NotiItem;
using game::NotiSchedule;

// Follows a notification plan through leaving, staying away and returning, with the data folder
// pointed at a temporary directory. Make builds a manager with one item due in two minutes and a
// deliver function that records titles. Tests then drive the application's focus, pause and
// frames, and move the wall clock instead of waiting. They compare the plan in memory with the
// file that keeps it. Hooks, the IsInit flag and a leftover file must be set up before Make,
// because the manager acts on them once its object is active.
class NotifiManagerTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetNotificationState> forgotten_;

protected:
    NotifiManagerTest() { engine::AppPaths::SetDataFolder(data_.path()); }
    ~NotifiManagerTest() override { engine::AppPaths::SetDataFolder({}); }

    // One item due in two minutes, with a choice of two titles.
    NotifiManager& Make(bool initialised = true) {
        NotifiManager::IsInit = initialised;
        engine::GameObject& object = engine::GameObject::Create("NotifiManager");
        // The object stays inactive while the component is added and filled, so the manager does
        // not wake before it has its items and its deliver function.
        object.SetActive(false);
        auto& manager = object.AddComponent<NotifiManager>();
        NotiItem item;
        item.id = "soon";
        item.titles = {"Come back", "We miss you"};
        item.descriptions = {"One more song?"};
        item.fireInMinute = 2;
        manager.notiItems = {item};
        manager.deliver = [this](const NotiSchedule::Entry& entry) { delivered_.push_back(entry.title); };
        object.SetActive(true);
        return manager;
    }
    std::filesystem::path File() const { return data_ / std::string(NotiSchedule::kFileName); }

    testing_support::TempDir data_;
    std::vector<std::string> delivered_;
};

TEST_F(NotifiManagerTest, LeavingPlansOneNotificationPerItemAndKeepsThePlan) {
    LogCapture log;
    NotifiManager& manager = Make();
    app().SetFocus(false);
    ASSERT_EQ(manager.schedule().entries().size(), 1u);
    const auto& entry = manager.schedule().entries()[0];
    // The title is picked from the item's two, so either one is right; the single description
    // leaves no choice.
    EXPECT_TRUE(entry.title == "Come back" || entry.title == "We miss you") << entry.title;
    EXPECT_EQ(entry.text, "One more song?");
    EXPECT_EQ(entry.channel, "default");
    EXPECT_TRUE(log.Contains("Create Noti " + NotifiManager::FormatFireTime(entry.fireTime) + " " + entry.title));
    // Reading the file back and comparing whole entries shows that nothing of the plan is lost on
    // disk.
    EXPECT_EQ(NotiSchedule::Load(File()).entries(), manager.schedule().entries());
}

TEST_F(NotifiManagerTest, ComingBackCancelsThePlanAndRemovesTheFile) {
    NotifiManager& manager = Make();
    app().SetPaused(true);
    // Without this check the last expectation would also pass if pausing had never written a file.
    ASSERT_TRUE(std::filesystem::exists(File()));
    app().SetPaused(false);
    EXPECT_TRUE(manager.schedule().entries().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotifiManagerTest, ShowsOnlyTheDueOnesWhileAway) {
    Make();
    app().SetFocus(false);
    app().Step();
    EXPECT_TRUE(delivered_.empty()) << "not due for two minutes";
    // Three minutes is past the two-minute due time. The first step after it delivers the
    // notification, and the second proves that it is not delivered again.
    engine::WallClock::Move(engine::TimeSpan::FromMinutes(3));
    app().Step();
    app().Step();
    ASSERT_EQ(delivered_.size(), 1u) << "shown once";
    ASSERT_EQ(NotifiManager::delivered.size(), 1u) << "and kept in the run's record";
    EXPECT_EQ(NotifiManager::delivered[0].title, delivered_[0]);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is left to plan";
}

TEST_F(NotifiManagerTest, ThePlanOfARunThatEndedAwayIsDroppedAtStart) {
    NotiSchedule stale(File());
    // The entry is long overdue, and still the start drops it together with its file. It has to be
    // saved before Make, as the manager clears the old plan when it starts.
    stale.Add({"old", "Old", "text", engine::DateTime(2020, 1, 1), "", "", "", "default"});
    ASSERT_TRUE(stale.Save());
    NotifiManager& manager = Make();
    EXPECT_TRUE(manager.schedule().entries().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotifiManagerTest, TheDebugFlagAddsATestNotificationInFifteenSeconds) {
    // Set before Make so that the manager sees the flag from its start. The test notification
    // comes after the authored item, hence index 1.
    NotifiManager::isDebugMode = [] { return true; };
    NotifiManager& manager = Make();
    app().SetFocus(false);
    ASSERT_EQ(manager.schedule().entries().size(), 2u);
    EXPECT_EQ(manager.schedule().entries()[1].title, "Test");
}

TEST_F(NotifiManagerTest, OnIos15NothingIsInitialisedAndEveryOperationSaysSo) {
    LogCapture log;
    NotifiManager::operatingSystem = [] { return std::string("iOS 15.0.0"); };
    NotifiManager& manager = Make(false);
    host().StartCoroutine(NotifiManager::DOInit());
    // Gives the coroutine two frames to reach its log line.
    app().Step(2);
    EXPECT_TRUE(log.Contains("Not INIT on iOS 15.0.0"));
    EXPECT_FALSE(NotifiManager::IsInit);
    manager.CreateAll();
    manager.CancelAll();
    manager.Cancel("soon");
    EXPECT_FALSE(manager.GetLast().has_value());
    // One warning for each of the four calls above: CreateAll, CancelAll, Cancel and GetLast.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, NotifiManager::kNotInit), 4);
    EXPECT_TRUE(manager.schedule().entries().empty());
}

TEST_F(NotifiManagerTest, AScheduleFileThatIsNotOneReadsAsEmpty) {
    // This is valid JSON of the wrong shape, since the id is a number. Loading has to end in an
    // empty schedule and a warning, not in an exception.
    testing_support::WriteFile(File(), "{\"notifications\": [{\"id\": 3}]}");
    LogCapture log;
    EXPECT_TRUE(NotiSchedule::Load(File()).entries().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a schedule"));
}

TEST_F(NotifiManagerTest, TheAuthoredItemsLoad) {
    // Reads the item file from the source tree instead of the temporary folder, so an authored
    // item without a title fails here.
    const auto items = NotifiManager::LoadItems(testing_support::SourceDir() / "assets" / NotifiManager::kItemsFile);
    ASSERT_FALSE(items.empty());
    for (const NotiItem& item : items) EXPECT_FALSE(item.titles.empty()) << item.id;
}

}  // namespace
