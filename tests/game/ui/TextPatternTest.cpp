// Numbered places in the language files' texts: filled in any order, left alone when they name no argument.
#include "game/ui/TextPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::TextPattern;

TEST(TextPattern, FillsEachNumberedPlaceAndNothingElse) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* filled;
    } cases[] = {
        {"BUY {0}", {"500"}, "BUY 500"},
        {"{0}/{1}", {"1", "3"}, "1/3"},
        {"{1} → {0} → {1}", {"a", "b"}, "b → a → b"},
        {"{0}で購入", {"500"}, "500で購入"},
        {"X{0} {2}", {"2"}, "X2 {2}"},
        {"{} {x} {0", {"7"}, "{} {x} {0"},
        {"{{0}}", {"7"}, "{7}"},
        {"{0}", {"{1}"}, "{1}"},
        {"{0010}", {"a"}, "{0010}"},
        {"", {"7"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextPattern::Fill(c.pattern, c.arguments), c.filled) << c.pattern;
}

}  // namespace
