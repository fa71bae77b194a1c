// libnotify through dlopen: its few entry points, called from one worker thread only.
#include "engine/platform/DesktopNotifier.h"

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Shows desktop notifications without making the caller wait for the service. Show() queues a
// notification and wakes the worker, which takes them one at a time, passes each to libnotify and
// logs the outcome. The library is loaded on the worker at the first notification; if that fails,
// notifications are logged as not shown. One mutex guards the queue and the busy flag, and one
// condition variable signals both new work and finished work.
constexpr std::string_view kTag = "[Notification] ";

// GLib's public error record.
struct GError {
    // The library fills this record, so the order and types of the fields must match GLib's.
    std::uint32_t domain;
    int code;
    char* message;
};

std::string DlError() {
    // Reading the error also clears it, so it has to be fetched once, straight after the failed
    // call.
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

class DesktopNotifier::Library {
public:
    // Nothing, with the reason logged, when the library or one of its entry points is missing.
    static std::unique_ptr<Library> Open(const std::string& appName) {
        void* handle = dlopen(std::string(kLibrary).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Log::Warning(std::string(kTag) + std::string(kLibrary) + " is not available: " + DlError());
            return nullptr;
        }
        // From here the object owns the handle, so the early returns below also unload the
        // library.
        auto library = std::make_unique<Library>(handle);
        if (!library->Bind()) return nullptr;
        if (!library->init_(appName.c_str())) {
            Log::Warning(std::string(kTag) + "notify_init failed");
            return nullptr;
        }
        return library;
    }

    explicit Library(void* handle) : handle_(handle) {}
    ~Library() {
        // The pointers are null if Bind stopped early. The shutdown call must come before dlclose,
        // which may unmap its code.
        if (uninit_ && isInitted_ && isInitted_()) uninit_();
        dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The service's refusal, or nothing when it took the notification.
    std::optional<std::string> Show(const Notification& notification) {
        void* shown = new_(notification.title.c_str(), notification.body.c_str(),
                           notification.icon.empty() ? nullptr : notification.icon.c_str());
        if (!shown) return "notify_notification_new failed";
        // GLib expects the error pointer to be null before the call.
        GError* error = nullptr;
        const bool ok = show_(shown, &error) != 0;
        unref_(shown);
        if (ok) return std::nullopt;
        // Copies the message, because freeing the error releases its text.
        std::string reason = error && error->message ? error->message : "the service refused it";
        if (error) errorFree_(error);
        return reason;
    }

private:

    template <class Fn>
    bool Symbol(Fn& target, const char* name) {
        // The signature comes from the member passed in and nothing checks it against the library,
        // so the declarations below must match the real functions.
        target = reinterpret_cast<Fn>(dlsym(handle_, name));
        if (!target) Log::Warning(std::string(kTag) + std::string(kLibrary) + " lacks " + name + ": " + DlError());
        return target != nullptr;
    }

    bool Bind() {
        // Stops at the first missing name, leaving the later pointers null. The two GLib functions
        // are found through the same handle because dlsym also searches a library's dependencies.
        return Symbol(init_, "notify_init") && Symbol(uninit_, "notify_uninit") &&
               Symbol(isInitted_, "notify_is_initted") && Symbol(new_, "notify_notification_new") &&
               Symbol(show_, "notify_notification_show") && Symbol(unref_, "g_object_unref") &&
               Symbol(errorFree_, "g_error_free");
    }

    void* handle_;
    int (*init_)(const char*) = nullptr;
    void (*uninit_)() = nullptr;
    int (*isInitted_)() = nullptr;
    void* (*new_)(const char*, const char*, const char*) = nullptr;
    int (*show_)(void*, GError**) = nullptr;
    void (*unref_)(void*) = nullptr;
    void (*errorFree_)(GError*) = nullptr;
};

// Run may start before this constructor returns, so the members it uses must be declared ahead of
// worker_.
DesktopNotifier::DesktopNotifier(std::string appName)
    : appName_(std::move(appName)), worker_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

DesktopNotifier::~DesktopNotifier() {
    // Blocks until the queued notifications have been handled; the stop request then ends the
    // worker's wait on an empty queue.
    WaitIdle();
    worker_.request_stop();
}

void DesktopNotifier::Show(Notification notification) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(notification));
    }
    // Threads in WaitIdle wait on the same condition, so waking just one could miss the worker.
    changed_.notify_all();
}

void DesktopNotifier::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last notification may have been taken but still be on its
    // way to the service.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DesktopNotifier::Run(std::stop_token stop) {
    std::unique_ptr<Library> library;
    bool opened = false;
    while (true) {
        Notification next;
        {
            std::unique_lock lock(mutex_);
            // Gives false only when a stop is requested and the queue is empty, so queued entries
            // are still handled after a stop.
            if (!changed_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            next = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitIdle cannot see an empty queue and an
            // idle worker in between.
            busy_ = true;
        }
        if (!opened) {
            library = Library::Open(appName_);
            // Remembered apart from the pointer, so a failed load is not tried again for each
            // notification.
            opened = true;
        }
        const std::optional<std::string> refused =
            library ? library->Show(next) : std::optional<std::string>("no notification library");
        if (refused)
            Log::Warning(std::string(kTag) + "not shown (" + *refused + "): " + next.title);
        else
            Log::Info(std::string(kTag) + "shown: " + next.title);
        {
            const std::lock_guard lock(mutex_);
            busy_ = false;
        }
        // Wakes WaitIdle, which rechecks the queue and the flag.
        changed_.notify_all();
    }
}

}  // namespace engine
