// The notifications planned while the game is in the background, kept in the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace game {

class NotiSchedule {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    struct Entry {
        std::string id;
        std::string title;
        std::string text;
        engine::DateTime fireTime;
        std::string data;
        std::string iconSmall;
        std::string iconLarge;
        std::string channel;
        bool operator==(const Entry&) const = default;
    };

    explicit NotiSchedule(std::filesystem::path file);

    // The schedule the file holds; a missing or unreadable file (logged) holds none.
    static NotiSchedule Load(std::filesystem::path file);

    const std::vector<Entry>& entries() const { return entries_; }
    void Add(Entry entry);
    void Remove(const std::string& id);
    // Removes the due entries and returns them, earliest first.
    std::vector<Entry> TakeDue(engine::DateTime now);
    void Clear();
    // Writes the file at once or not at all; an empty schedule removes it. Failures are logged.
    bool Save() const;

private:
    std::filesystem::path file_;
    std::vector<Entry> entries_;
};

}  // namespace game
