// Case changes touch only ASCII letters, so UTF-8 text and digits pass through unchanged.
#include "engine/core/AsciiCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AsciiCase, ChangesOnlyAsciiLetters) {
    struct Case {
        std::string_view text, lower, upper;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Neon Rush", "neon rush", "NEON RUSH"},
        {"HTTPS", "https", "HTTPS"},
        {"a1-Z9_@[`{", "a1-z9_@[`{", "A1-Z9_@[`{"},
        {"Tiếng Việt", "tiếng việt", "TIếNG VIệT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLowerAscii(c.text), c.lower) << c.text;
        EXPECT_EQ(ToUpperAscii(c.text), c.upper) << c.text;
    }
}

}  // namespace
}  // namespace engine
