// With no notification service to reach, a notification is logged as not shown and the game goes on.
#include "engine/platform/DesktopNotifier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace {

// Points the session bus at nothing for one test, and puts the old address back.
class NoSessionBus {
public:
    NoSessionBus() {
        for (auto& [name, value] : saved_)
            if (const char* old = std::getenv(name)) value = old;
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/notification-test-bus", 1);
        unsetenv("DISPLAY");
    }
    ~NoSessionBus() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
    }

private:
    std::pair<const char*, std::optional<std::string>> saved_[2] = {{"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                                                                     {"DISPLAY", std::nullopt}};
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
