// UTF-8 decodes to code points; broken bytes become U+FFFD without swallowing what follows.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenSequences) {
    struct Case {
        std::string text;
        std::u32string points;
    };
    const Case cases[] = {
        {"", U""},
        {"PLAY", U"PLAY"},
        {"Ti\xE1\xBA\xBFng", U"Ti\u1EBFng"},
        {"\xD0\xA0\xD1\x83", U"\u0420\u0443"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C"},
        {"\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
        // A lone continuation byte, a truncated tail, an overlong '/', a surrogate.
        {"a\x80" "b", U"a\uFFFDb"},
        {"x\xE6\x97", U"x\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.text), c.points) << c.text;
}

}  // namespace
