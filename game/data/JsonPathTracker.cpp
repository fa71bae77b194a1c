// Path bookkeeping over the parser's events.
#include "game/data/JsonPathTracker.h"

namespace game {

using nlohmann::json;

// Keeps a stack with one level for each open object or array while the parser reports its events,
// and Path joins the levels into the current position. The callback holds a pointer to the
// tracker, which must therefore outlive the parse and not move during it.
json::parser_callback_t JsonPathTracker::Callback() {
    return [this](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: Enter(false); break;
            case json::parse_event_t::array_start: Enter(true); break;
            case json::parse_event_t::key:
                if (!levels_.empty() && parsed.is_string()) levels_.back().key = parsed.get<std::string>();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                Leave();
                // Leave has uncovered the parent, so this advances the array that held the
                // finished container.
                NextElement();
                break;
            case json::parse_event_t::value: NextElement(); break;
        }
        return true;
    };
}

std::string JsonPathTracker::Path() const {
    std::string path;
    for (const Level& level : levels_) {
        // An object at key "songs", an array at index 3 and an object at key "unlockPrice" give
        // "songs[3].unlockPrice".
        if (level.isArray) {
            path += "[" + std::to_string(level.index) + "]";
        } else if (!level.key.empty()) {
            path += (path.empty() ? "" : ".") + level.key;
        }
    }
    return path;
}

void JsonPathTracker::Enter(bool isArray) { levels_.push_back({isArray, {}, 0}); }

void JsonPathTracker::Leave() {
    if (!levels_.empty()) levels_.pop_back();
}

void JsonPathTracker::NextElement() {
    if (!levels_.empty() && levels_.back().isArray) ++levels_.back().index;
}

}  // namespace game
