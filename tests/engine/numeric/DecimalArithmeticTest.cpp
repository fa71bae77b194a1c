// Remainder is exact with the dividend's sign; division rounds half to even at the type's precision.
#include "engine/numeric/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Decimal;

namespace {

// Operands and results are held as text so that a check covers the printed scale as well as the
// value: "1.0" and "1" are equal as decimals but differ here.
struct Case {
    const char* a;
    const char* b;
    const char* result;
};

}  // namespace

// The remainder keeps the larger scale of the two operands, so 5 % 2.0 prints "1.0". For
// -12345.678 % 0.25 the largest multiple below the magnitude is 12345.5, which leaves 0.178 with
// the dividend's minus sign. The rows with the huge dividend have quotients too large for the
// type, so the remainder cannot be had by dividing, cutting and multiplying back.
TEST(DecimalArithmetic, RemainderIsExactAndTakesTheDividendsSign) {
    const Case cases[] = {
        {"5", "4", "1"},
        {"9", "4", "1"},
        {"-2", "4", "-2"},
        {"-6", "4", "-2"},
        {"4", "4", "0"},
        {"-4", "4", "0"},
        {"7.5", "2", "1.5"},
        {"5", "2.0", "1.0"},
        {"-12345.678", "0.25", "-0.178"},
        {"79228162514264337593543950334", "0.7", "0.4"},
        {"79228162514264337593543950334", "0.0000000000000000000000000011", "0.0000000000000000000000000007"},
        {"-7922816251426433759354395033.4", "0.0000000000000000000000000011", "-0.0000000000000000000000000004"},
        {"0.0000000000000000000000000013", "79228162514264337593543950335", "0.0000000000000000000000000013"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Decimal::Parse(c.a) % Decimal::Parse(c.b)).ToString(), c.result) << c.a << " % " << c.b;
    }
}

// An exact quotient keeps the dividend's extra scale, as in 10.00 / 2 = 5.00. Otherwise digits
// stop at scale 28 or where 96 bits run out: 5000 / 0.7 has four digits before the point and gets
// 25 after it. In the tie rows 5 / 2 = 2.5 goes to 2 and 15 / 2 = 7.5 goes to 8.
TEST(DecimalArithmetic, DivisionIsExactWhenItCanBeAndRoundsToEvenOtherwise) {
    const Case cases[] = {
        {"10", "4", "2.5"},
        {"1", "8", "0.125"},
        {"10.00", "2", "5.00"},
        {"1", "0.5", "2"},
        {"-9", "3", "-3"},
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"1", "7", "0.1428571428571428571428571429"},
        {"5000", "0.7", "7142.8571428571428571428571429"},
        {"-1234567.891", "0.0003", "-4115226303.3333333333333333333"},
        // A tie at the last place goes to the even digit.
        {"0.0000000000000000000000000005", "2", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000015", "2", "0.0000000000000000000000000008"},
        {"1", "79228162514264337593543950335", "0.0000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Decimal::Parse(c.a) / Decimal::Parse(c.b)).ToString(), c.result) << c.a << " / " << c.b;
    }
}

TEST(DecimalArithmetic, ZeroDivisorsAndOversizedQuotientsFail) {
    EXPECT_THROW(Decimal(1) / Decimal(), std::domain_error);
    // A zero written with a scale is still a zero divisor.
    EXPECT_THROW(Decimal(1) % Decimal::Parse("0.00"), std::domain_error);
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335") / Decimal::Parse("0.1"), std::overflow_error);
    // The same dividend over 1 sits exactly on the limit and must pass, so the overflow above
    // comes from the quotient and not from the size of the operand.
    EXPECT_EQ((Decimal::Parse("79228162514264337593543950335") / Decimal(1)).ToString(),
              "79228162514264337593543950335");
}
