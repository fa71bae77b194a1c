// Follows the parser through a JSON text, so that an error can name the field it stopped in.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The callback keeps every value; only the path of the value being read is tracked,
// written as JsonFieldReader writes it ("songs[3].unlockPrice").
class JsonPathTracker {
public:
    nlohmann::json::parser_callback_t Callback();
    // Where the parser is now; empty at the top level.
    std::string Path() const;

private:
    struct Level {
        bool isArray = false;
        std::string key;
        std::size_t index = 0;
    };

    void Enter(bool isArray);
    void Leave();
    // A whole value of the current array was read.
    void NextElement();

    std::vector<Level> levels_;
};

}  // namespace game
