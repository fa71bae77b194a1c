// What messaging keeps in the data folder: the device's push token and its topics.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace sdk {

// {"token": "...", "topics": ["...", ...]}; the token is a credential of the push service, so
// the file is readable by its owner only.
struct MessagingState {
    std::string token;
    std::set<std::string> topics;

    // The file's state; a missing file gives an empty one, a file that cannot be read is logged
    // and gives an empty one too.
    static MessagingState Load(const std::filesystem::path& file);
    // Replaces the file at once; a failure is logged.
    void Save(const std::filesystem::path& file) const;
    // 64 hexadecimal digits from the system's random source.
    static std::string NewToken();
};

}  // namespace sdk
