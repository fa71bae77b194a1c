// The Firebase platform stand-in's shared part: options, the dependency check, background work.
#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>

#include "sdk/firebase/FirebaseOptions.h"

namespace sdk {

enum class DependencyStatus { Available, UnavailablePermission };

std::string_view DependencyStatusName(DependencyStatus status);

class FirebaseApp {
public:
    // Takes effect for the services made after it (see Dispose).
    static void Configure(FirebaseOptions options);
    static const FirebaseOptions& Options();
    static std::filesystem::path DataFolder();

    // Checks that the services can keep their state (the data folder is there and writable);
    // the handler runs on the main thread in a later frame.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult);
    // A check has answered Available since the last Dispose.
    static bool IsAvailable();

    // Runs `work` on a worker thread; the action it returns runs on the main thread of the
    // application running at the call, in a later frame. The stop token is raised by Dispose.
    using BackgroundWork = std::function<std::function<void()>(std::stop_token)>;
    static void RunInBackground(BackgroundWork work);
    // Some background work has not finished: a host that steps frames faster than real time
    // gives the workers time with it.
    static bool IsWorking();
    // The action on the main thread of the running application, in a later frame.
    static void PostToMainThread(std::function<void()> action);

    // Stops and waits for the background work and forgets the services' instances; completions
    // still queued then find no service and do nothing. Call before the application ends.
    static void Dispose();
};

}  // namespace sdk
