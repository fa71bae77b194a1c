// What the remote configuration keeps in the data folder between runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "sdk/firebase/RemoteValue.h"

namespace sdk {

// {"server": digest, "fetchTime": milliseconds since 1970, "fetched": {...}, "activated": {...}}
struct RemoteConfigStore {
    using Clock = std::chrono::system_clock;

    // AddressDigest of the server the fetched values came from: they answer a fetch only from
    // the same server, and the address, which may carry a key, is not kept in the clear.
    std::string server;
    // Of the fetched values; the epoch when there are none.
    Clock::time_point fetchTime{};
    RemoteTexts fetched;
    RemoteTexts activated;

    // Nothing when the file is missing; a file that cannot be read is logged and left out.
    static std::optional<RemoteConfigStore> Load(const std::filesystem::path& file);
    // Replaces the file at once; a failure is logged and the values stay in memory.
    void Save(const std::filesystem::path& file) const;
};

}  // namespace sdk
