// Texts with numbered places, as the language files write them: "BUY {0}", "{0}/{1}".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextPattern {
public:
    // Each "{N}" becomes the N-th argument; a place without an argument, and any other brace, stays
    // as written. Arguments are put in as they are, so braces inside them are never filled.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);
};

}  // namespace game
