// One language the menus can be shown in: its code (the language file's name) and its own name.
#pragma once

#include <string>

namespace game {

struct LocalizationCode {
    std::string code;
    std::string name;
};

}  // namespace game
