// The platform's options, dependency check and background workers.
#include "sdk/firebase/FirebaseApp.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/AppPaths.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace sdk {

namespace {

struct Worker {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

struct Platform {
    FirebaseOptions options;
    bool available = false;
    std::mutex workersMutex;
    std::vector<Worker> workers;
};

Platform& State() {
    static Platform platform;
    return platform;
}

bool FolderUsable(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    }
    return "Unknown";
}

void FirebaseApp::Configure(FirebaseOptions options) { State().options = std::move(options); }

const FirebaseOptions& FirebaseApp::Options() { return State().options; }

std::filesystem::path FirebaseApp::DataFolder() {
    const FirebaseOptions& options = State().options;
    return options.dataFolder.empty() ? engine::AppPaths::DataFolder() : options.dataFolder;
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult) {
    const DependencyStatus status =
        FolderUsable(DataFolder()) ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
    PostToMainThread([status, onResult = std::move(onResult)] {
        if (status == DependencyStatus::Available) State().available = true;
        if (onResult) onResult(status);
    });
}

bool FirebaseApp::IsAvailable() { return State().available; }

void FirebaseApp::RunInBackground(BackgroundWork work) {
    engine::MainThreadQueue& queue = engine::Application::Require().mainThreadQueue();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([work = std::move(work), done, &queue](std::stop_token stop) {
        std::function<void()> completion = work(stop);
        if (!stop.stop_requested()) queue.Enqueue(std::move(completion));
        *done = true;
    });
    Platform& platform = State();
    std::vector<Worker> finished;
    std::lock_guard lock(platform.workersMutex);
    std::erase_if(platform.workers, [&finished](Worker& worker) {
        if (!*worker.done) return false;
        finished.push_back(std::move(worker));
        return true;
    });
    platform.workers.push_back({std::move(thread), std::move(done)});
}

bool FirebaseApp::IsWorking() {
    Platform& platform = State();
    std::lock_guard lock(platform.workersMutex);
    return std::any_of(platform.workers.begin(), platform.workers.end(), [](const Worker& worker) { return !*worker.done; });
}

void FirebaseApp::PostToMainThread(std::function<void()> action) {
    engine::Application::Require().mainThreadQueue().Enqueue(std::move(action));
}

void FirebaseApp::Dispose() {
    Platform& platform = State();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(platform.workersMutex);
        workers.swap(platform.workers);
    }
    for (Worker& worker : workers) worker.thread.request_stop();
    workers.clear();
    platform.available = false;
    FirebaseRemoteConfig::Release();
    FirebaseMessaging::Release();
}

}  // namespace sdk
