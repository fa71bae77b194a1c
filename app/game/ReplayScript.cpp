// Parsing of replay scripts, strict so that a typo never turns into a silent miss.
#include "app/game/ReplayScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game {

// Turns script text into a time-ordered event list: Load reads a file whole and hands its text to
// Parse, which takes one event from each line that still has words once its comment is cut. The
// first malformed line throws and no script is returned, so callers never hold half a performance.
// Sorting by time at the end lets the file list events in any order, and a replay can then walk
// them with a single forward index.
ReplayScript ReplayScript::Parse(const std::string& text) {
    ReplayScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string ms, lane, action, extra;
        if (!(words >> ms)) continue;
        const auto fail = [&] { throw std::runtime_error("input line " + std::to_string(number) + ": expected \"<ms> <lane 0-3> down|up\""); };
        if (!(words >> lane >> action) || (words >> extra)) fail();
        Event event;
        std::size_t used = 0;
        try {
            // Plain decimals only: no sign, exponent, infinity or NaN.
            if (ms.find_first_not_of("0123456789.") != std::string::npos || ms.front() == '.' ||
                std::count(ms.begin(), ms.end(), '.') > 1)
                fail();
            event.ms = std::stod(ms, &used);
            if (used != ms.size()) fail();
            event.lane = std::stoi(lane, &used);
            if (used != lane.size() || event.lane < 0 || event.lane > 3) fail();
        } catch (const std::logic_error&) {
            // std::stod and std::stoi report bad or out-of-range numbers as logic_error, which
            // becomes the line's own message here. The runtime_error from fail is not a
            // logic_error, so it passes through untouched.
            fail();
        }
        if (action != "down" && action != "up") fail();
        event.down = action == "down";
        script.events_.push_back(event);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) { return a.ms < b.ms; });
    return script;
}

ReplayScript ReplayScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace game
