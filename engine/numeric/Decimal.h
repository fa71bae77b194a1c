// Exact decimal number: sign, 96-bit integer mantissa and a power-of-ten scale 0–28.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Values compare by what they are, not how they were written: 5000.50 == 5000.5,
// while the scale of the written text is kept for printing. Zero never carries a sign.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;
    explicit Decimal(std::int64_t value) noexcept;
    static Decimal FromUnsigned(std::uint64_t value) noexcept;

    // Number text such as "5000.50", "-1.9", "1e3": the scale follows the text's own
    // digits. Digits beyond what the type holds are rounded half to even.
    // Throws std::invalid_argument for text that is not a number and
    // std::overflow_error for a magnitude beyond the type.
    static Decimal Parse(std::string_view text);

    // The float rounded to seven significant digits, trailing zeros dropped, the
    // way the type converts floats. Throws std::overflow_error for NaN, infinities
    // and magnitudes beyond the type.
    static Decimal FromFloat(float value);

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept;

    // Rounded half to even to the type's precision; throws std::domain_error on a
    // zero divisor and std::overflow_error when the quotient does not fit.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // Exact; takes the sign of the dividend. Throws std::domain_error on a zero divisor.
    friend Decimal operator%(const Decimal& a, const Decimal& b);

    // The nearest 32-bit float (ties to even).
    float ToFloat() const noexcept;
    // Cut toward zero; throw std::overflow_error when the integer part does not fit.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;

    // The digits with the decimal point placed by the scale ("5000.50", "-0.001").
    std::string ToString() const;

    int Scale() const noexcept { return scale_; }
    bool IsNegative() const noexcept { return negative_; }
    bool IsZero() const noexcept { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

private:
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative) noexcept;

    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t hi_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace engine
