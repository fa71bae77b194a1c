// A recorded performance: lane presses and releases at song-clock milliseconds, read from a text file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// One event a line, "<song-clock ms> <lane 0-3> down|up", the time a plain decimal such as
// "1005" or "1005.25"; '#' starts a comment and blank lines are skipped. Events keep the
// file's order among equal times, and are judged at their own time, between frames too.
class ReplayScript {
public:
    struct Event {
        double ms = 0.0;
        int lane = 0;
        bool down = false;
    };

    // std::runtime_error naming the line for anything else.
    static ReplayScript Parse(const std::string& text);
    static ReplayScript Load(const std::filesystem::path& file);

    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

}  // namespace game
