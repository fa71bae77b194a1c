// Conversions: nearest float, integers cut toward zero, floats read to seven digits.
#include "engine/numeric/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

using engine::Decimal;

// From 2^24 upwards floats are 2 apart, so 16777217 is a tie and goes to 16777216. Adding
// 0.000000000000001 must tip it to 16777218. A double cannot hold that small excess, so a
// conversion that went through double would see a tie again and round the wrong way.
TEST(DecimalConversion, ToFloatGivesTheNearestFloatTiesToEven) {
    // strtof rounds correctly, so it is the reference for every text.
    for (const char* text : {"5000.50", "0.1", "3000.0000001", "2999.9999999", "-2.5", "16777217", "16777219",
                             "16777217.000000000000001", "-16777216.999999999999", "0.3000000119209289550781250001",
                             "79228162514264337593543950335", "0.0000000000000000000000000001",
                             "1234567.891", "0.0000000000000000000000000015", "3.4028234e20"}) {
        EXPECT_EQ(Decimal::Parse(text).ToFloat(), std::strtof(text, nullptr)) << text;
    }
    EXPECT_EQ(Decimal().ToFloat(), 0.0F);
    // -0.0F equals 0.0F in a comparison, so the sign bit has to be tested by itself.
    EXPECT_FALSE(std::signbit(Decimal::Parse("-0.0").ToFloat()));
}

// The fraction is cut before the range is checked. That is why 2147483647.9 still fits and
// 2147483648 does not.
TEST(DecimalConversion, ToIntegerCutsTowardZeroAndFailsWhenItDoesNotFit) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"1.9", 1}, {"-1.9", -1}, {"0.9999", 0}, {"-0.5", 0}, {"7", 7},
        {"2147483647.9", 2147483647}, {"-2147483648.5", -2147483648}, {"5e0", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::Parse(c.text).ToInt32(), c.value) << c.text;
    }
    EXPECT_THROW(Decimal::Parse("2147483648").ToInt32(), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("-2147483649").ToInt32(), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("1e20").ToInt32(), std::overflow_error);
    // The lowest 64-bit integer has a magnitude one larger than the highest, so both ends are
    // tested, with a fraction that has to be cut first.
    EXPECT_EQ(Decimal::Parse("-9223372036854775808.7").ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decimal::Parse("9223372036854775807.7").ToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(Decimal::Parse("9223372036854775808").ToInt64(), std::overflow_error);
}

// Digits past the seventh are rounded away: 123456789.0F is stored as 123456792 and reads as
// 123456800. Scale 28 then limits small values, so 1e-30F becomes 0, and 2.5e-28F is a tie at the
// last place that goes to the even 2.
TEST(DecimalConversion, FromFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* printed;
    };
    const Case cases[] = {
        {0.1F, "0.1"},          {1.0F, "1"},           {100.0F, "100"},
        {3.14159274F, "3.141593"}, {-2.5F, "-2.5"},    {1.5e10F, "15000000000"},
        {123456789.0F, "123456800"}, {1e-30F, "0"},    {0.0F, "0"},
        {2.5e-28F, "0.0000000000000000000000000002"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.printed) << c.value;
    }
    // NaN and the infinities have no decimal value and raise the same error as a finite float that
    // is too large, such as 1e29F.
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(1e29F), std::overflow_error);
}
