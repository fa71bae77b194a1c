// Shows notifications through the desktop's notification service (libnotify, loaded at run time).
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// The service is reached on a worker thread, so a slow or missing service never holds up a frame.
// Without the library or a running service a notification is logged as not shown, nothing more.
class DesktopNotifier {
public:
    static constexpr std::string_view kLibrary = "libnotify.so.4";

    struct Notification {
        std::string title;
        std::string body;
        // A name of the icon theme, or empty.
        std::string icon;
    };

    explicit DesktopNotifier(std::string appName);
    // Delivers what is queued, then stops.
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void Show(Notification notification);
    // Until every queued notification has been shown or has failed.
    void WaitIdle();

private:
    class Library;

    void Run(std::stop_token stop);

    std::string appName_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Notification> queue_;
    bool busy_ = false;
    std::jthread worker_;
};

}  // namespace engine
