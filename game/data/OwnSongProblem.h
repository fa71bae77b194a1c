// Why a folder of the player's songs cannot be played, kept as a translatable text.
#pragma once

#include "game/ui/TextPattern.h"

#include <string>
#include <vector>

namespace game {

struct OwnSongProblem {
    // The key of the language files; empty when there is no problem.
    std::string key;
    // The text in English, with "{0}" where the argument goes (a file or folder name).
    std::string english;
    std::vector<std::string> arguments;

    bool empty() const { return key.empty(); }
    std::string English() const { return TextPattern::Fill(english, arguments); }
};

}  // namespace game
