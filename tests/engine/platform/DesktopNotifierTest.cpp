// With no notification service to reach, a notification is logged as not shown and the game goes on.
#include "engine/platform/DesktopNotifier.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ScopedVariable.h"

namespace {

// Points the session bus at nothing for one test, with no display to reach one through.
struct NoSessionBus {
    testing_support::ScopedVariable bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/notification-test-bus"};
    testing_support::ScopedVariable display{"DISPLAY", nullptr};
};

TEST(DesktopNotifier, WithoutAServiceEveryNotificationIsLoggedAsNotShown) {
    NoSessionBus noBus;
    engine::LogCapture log;
    {
        engine::DesktopNotifier notifier("Rhythm Duel test");
        notifier.Show({"First", "body", ""});
        notifier.Show({"Second", "body", "audio-x-generic"});
        notifier.WaitIdle();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Notification] not shown")) << "first";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Notification] not shown"), 2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[Notification] shown"));
}

TEST(DesktopNotifier, StopsAtOnceWhenNothingWasShown) {
    engine::DesktopNotifier notifier("Rhythm Duel test");
    notifier.WaitIdle();
}

}  // namespace
