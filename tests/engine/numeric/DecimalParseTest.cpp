// Decimal text: the written scale is kept, extra digits round half to even, overflow fails.
#include "engine/numeric/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Decimal;

// An exponent moves the point and so changes the scale: 1.50e1 keeps one decimal and prints 15.0.
// The scale does not go below zero, so 1e3 is written out as 1000. A zero loses its minus sign but
// keeps its decimals.
TEST(DecimalParse, KeepsTheTextsOwnScaleAndRoundsExtraDigitsToEven) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // In the row of 28 nines and a half, the 29 digits together exceed 96 bits, so the decimal is
    // dropped. That is a tie on an odd 9, which rounds up and carries through to
    // 10000000000000000000000000000.
    const Case cases[] = {
        {"5000.50", "5000.50"},
        {"3000.0000001", "3000.0000001"},
        {"-1.9", "-1.9"},
        {"1e3", "1000"},
        {"1.50e1", "15.0"},
        {"1E-2", "0.01"},
        {"2.5e-1", "0.25"},
        {"-0.0", "0.0"},
        {"-0", "0"},
        {"0.000", "0.000"},
        {"0e99", "0"},
        {"007.10", "7.10"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"7.9228162514264337593543950335e28", "79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        // Beyond scale 28 or beyond 96 bits the last kept digit is rounded.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
        {"1.000000000000000000000000000051", "1.0000000000000000000000000001"},
        {"9999999999999999999999999999.5", "10000000000000000000000000000"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"1e-40", "0.0000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::Parse(c.text).ToString(), c.printed) << c.text;
    }
}

// Two kinds of failure are kept apart: a well-formed number that is too large raises
// overflow_error, and text that is no number raises invalid_argument. The largest value followed
// by .5 is a tie on an odd digit, so it rounds up out of range, while .4 in the test above rounds
// down and fits.
TEST(DecimalParse, RejectsMagnitudesBeyondTheTypeAndNonNumbers) {
    for (const char* text : {"79228162514264337593543950336", "79228162514264337593543950335.5",
                             "123456789012345678901234567890.5", "1e29", "8e28", "-1e1000000"}) {
        EXPECT_THROW(Decimal::Parse(text), std::overflow_error) << text;
    }
    // The whole text has to be a number, so a trailing space or a second point is refused instead
    // of ending the number early.
    for (const char* text : {"", "-", ".", "1e", "1e+", "abc", "1.2.3", "--1", "1 ", "0x10"}) {
        EXPECT_THROW(Decimal::Parse(text), std::invalid_argument) << text;
    }
}

// Values with different scales must compare without rounding. Bringing the largest value to scale
// 28 to meet the smallest one would need far more than 96 bits, so that row fails if the
// comparison is done within the type's own width.
TEST(DecimalParse, ComparesValuesExactlyWhateverTheScale) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"5000.50", "5000.5", 0},
        {"5000.50", "5000.50000000000000000000001", -1},
        {"3000.0000001", "3000", 1},
        {"3000.0", "3000", 0},
        {"-0.0", "0", 0},
        {"-1", "0", -1},
        {"-2.5", "-2.4", -1},
        {"-3000", "-3000.0000001", 1},
        {"79228162514264337593543950335", "0.0000000000000000000000000001", 1},
        {"7922816251426433759354395033.5", "7922816251426433759354395033.4", 1},
        // Thirty digits do not fit: the last one rounds into the twenty-ninth.
        {"7922816251426433759354395033.5", "7922816251426433759354395033.49", 0},
    };
    for (const auto& c : cases) {
        const auto order = Decimal::Parse(c.a) <=> Decimal::Parse(c.b);
        // The ordering is reduced to -1, 0 or 1 so that the table can hold a plain int.
        const int got = order < 0 ? -1 : order > 0 ? 1 : 0;
        EXPECT_EQ(got, c.order) << c.a << " vs " << c.b;
        // Equality is a separate operator and has to agree with the ordering, also for 5000.50 and
        // 5000.5, whose scales differ.
        EXPECT_EQ(Decimal::Parse(c.a) == Decimal::Parse(c.b), c.order == 0) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(Decimal(3000), Decimal::Parse("3000.000"));
    EXPECT_EQ(Decimal(-7).ToString(), "-7");
    // This is the largest 64-bit unsigned value; passed through a signed integer it would come out
    // as -1.
    EXPECT_EQ(Decimal::FromUnsigned(18446744073709551615ULL).ToString(), "18446744073709551615");
}
