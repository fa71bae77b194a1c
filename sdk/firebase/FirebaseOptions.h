// What the Firebase stand-ins are told before they start: where they keep their state and their server.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace sdk {

struct FirebaseOptions {
    // Empty: the application's data folder.
    std::filesystem::path dataFolder;
    // The address the remote configuration is fetched from; empty: there is no server, and
    // a fetch fails at once.
    std::string remoteConfigUrl;
    // How long a fetch may take on its worker before it is given up.
    std::chrono::milliseconds fetchTimeout{60'000};
};

}  // namespace sdk
