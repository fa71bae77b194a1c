// Numbers as the game's log lines write them.
#pragma once

#include <string>

namespace game {

class NumberText {
public:
    // The shortest text that reads back as the same float ("125", "0.5").
    static std::string Float(float value);
    static std::string Double(double value);
};

}  // namespace game
