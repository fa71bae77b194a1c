// Exact decimal arithmetic on a 96-bit mantissa, with wide intermediates where scales meet.
#include "engine/numeric/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Little-endian 32-bit limbs. 256 bits hold a mantissa aligned to any other scale
// (96 + 93 bits) and a mantissa shifted left for float rounding (96 + 121 bits).
using Wide = std::array<std::uint32_t, 8>;

// The arguments run from the least significant limb up, and the upper five limbs stay zero, which
// is the state Fits96 tests for.
constexpr Wide MakeWide(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi) {
    Wide w{};
    w[0] = lo;
    w[1] = mid;
    w[2] = hi;
    return w;
}

Wide MakeWide(std::uint64_t value) {
    return MakeWide(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32), 0);
}

bool IsWideZero(const Wide& a) {
    return std::all_of(a.begin(), a.end(), [](std::uint32_t limb) { return limb == 0; });
}

bool Fits96(const Wide& a) {
    return std::all_of(a.begin() + 3, a.end(), [](std::uint32_t limb) { return limb == 0; });
}

int BitLength(const Wide& a) {
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        // The zero test also guards __builtin_clz, whose result is undefined for 0. With only a[1]
        // = 1 the length is 32 + 32 - 31 = 33.
        if (a[i] != 0) return i * 32 + 32 - __builtin_clz(a[i]);
    }
    return 0;
}

bool Bit(const Wide& a, int i) { return (a[i / 32] >> (i % 32)) & 1U; }

int Compare(const Wide& a, const Wide& b) {
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a = a * factor + addend
void MulAdd(Wide& a, std::uint32_t factor, std::uint32_t addend = 0) {
    // The largest product plus carry still fits 64 bits, so no carry is lost between limbs. A
    // carry out of the top limb is dropped, so callers must keep the result below 2^256.
    std::uint64_t carry = addend;
    for (auto& limb : a) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
}

void AddOne(Wide& a) {
    for (auto& limb : a) {
        // A limb that wraps to 0 passes the carry on; any other result ends it.
        if (++limb != 0) return;
    }
}

// a -= b, with a >= b
void Subtract(Wide& a, const Wide& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::int64_t difference = static_cast<std::int64_t>(a[i]) - b[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        // A negative difference takes 2^32 from the next limb: 0 - 1 gives -1, stored as
        // 0xFFFFFFFF with borrow 1.
        a[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
}

// Returns the remainder.
std::uint32_t DivideSmall(Wide& a, std::uint32_t divisor) {
    // Works from the top limb down, as in long division by hand. The remainder stays below the
    // divisor, so each partial quotient fits 32 bits. The divisor must not be zero.
    std::uint64_t remainder = 0;
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        const std::uint64_t current = (remainder << 32) | a[i];
        a[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

void ShiftLeft(Wide& a, int bits) {
    if (bits <= 0) return;
    const int limbs = bits / 32;
    const int rest = bits % 32;
    // Goes from the top limb down because the shift is done in place: every limb is read from its
    // own position or a lower one, which has not been overwritten yet.
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        const int from = i - limbs;
        std::uint32_t value = from >= 0 ? a[from] << rest : 0;
        // With rest == 0 the other half would be shifted by 32, which is undefined for a 32-bit
        // value, so whole-limb shifts skip it.
        if (rest != 0 && from - 1 >= 0) value |= a[from - 1] >> (32 - rest);
        a[i] = value;
    }
}

void ShiftRight(Wide& a, int bits) {
    if (bits <= 0) return;
    const int limbs = bits / 32;
    const int rest = bits % 32;
    const int size = static_cast<int>(a.size());
    // The reverse order of ShiftLeft, for the same reason: sources lie at or above the limb being
    // written.
    for (int i = 0; i < size; ++i) {
        const int from = i + limbs;
        std::uint32_t value = from < size ? a[from] >> rest : 0;
        if (rest != 0 && from + 1 < size) value |= a[from + 1] << (32 - rest);
        a[i] = value;
    }
}

bool AnyBitBelow(const Wide& a, int bit) {
    for (int i = 0; i < bit; ++i) {
        if (Bit(a, i)) return true;
    }
    return false;
}

// Binary long division; the operands here stay far below 2^255, so the running
// remainder never overflows when shifted.
void DivMod(const Wide& numerator, const Wide& divisor, Wide& quotient, Wide& remainder) {
    // The outputs are cleared first, so neither may be the same object as an input. The divisor
    // must be non-zero: the division operators check theirs, and powers of ten are never zero.
    quotient = {};
    remainder = {};
    for (int i = BitLength(numerator) - 1; i >= 0; --i) {
        // Brings down the next numerator bit. The remainder was below the divisor, so after
        // doubling at most one subtraction is needed, and that subtraction is the quotient bit.
        ShiftLeft(remainder, 1);
        remainder[0] |= Bit(numerator, i) ? 1U : 0U;
        if (Compare(remainder, divisor) >= 0) {
            Subtract(remainder, divisor);
            quotient[i / 32] |= 1U << (i % 32);
        }
    }
}

// The table is built once, on first use. The exponent is not checked and must lie in 0..MaxScale,
// which holds for a Decimal's scale.
const Wide& PowerOfTen(int exponent) {
    static const std::array<Wide, Decimal::MaxScale + 1> powers = [] {
        std::array<Wide, Decimal::MaxScale + 1> table{};
        table[0][0] = 1;
        for (std::size_t i = 1; i < table.size(); ++i) {
            table[i] = table[i - 1];
            MulAdd(table[i], 10);
        }
        return table;
    }();
    return powers[exponent];
}

// 10^0 … 10^19, the powers that fit 64 bits.
constexpr std::array<std::uint64_t, 20> SmallPowersOfTen = [] {
    std::array<std::uint64_t, 20> table{};
    table[0] = 1;
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * 10;
    return table;
}();

void MulPowerOfTen(Wide& a, int exponent) {
    // 10^9 is the largest power of ten that fits a 32-bit factor, so an exponent of 20 takes two
    // big steps and two small ones. Zero or a negative exponent leaves the value unchanged.
    for (; exponent >= 9; exponent -= 9) MulAdd(a, 1'000'000'000U);
    for (; exponent > 0; --exponent) MulAdd(a, 10);
}

// Half-to-even rounding of a value m + fraction, where the fraction is told by its
// first dropped digit and whether anything non-zero follows it.
bool RoundsUp(std::uint32_t nextDigit, bool sticky, bool odd) {
    // The odd flag belongs to the last kept digit: 2.5 stays 2, 3.5 becomes 4, and 2.51 becomes 3
    // because sticky shows it is past the half.
    return nextDigit > 5 || (nextDigit == 5 && (sticky || odd));
}

[[noreturn]] void ThrowDecimalOverflow() {
    throw std::overflow_error("Value is too large or too small for a Decimal.");
}

// A mantissa rounded up to 2^96 no longer fits; one digit less gives 2^96 / 10,
// rounded to even.
constexpr Wide TenthOfTwoTo96 = MakeWide(0x9999999AU, 0x99999999U, 0x19999999U);

}  // namespace

// Zero never carries a sign here, whatever the caller passes. Comparison relies on this, since it
// decides by sign before looking at the magnitudes.
Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative) noexcept
    : lo_(lo), mid_(mid), hi_(hi), scale_(static_cast<std::uint8_t>(scale)),
      negative_(negative && (lo | mid | hi) != 0) {}

// The magnitude is formed in unsigned arithmetic because negating the smallest int64 would
// overflow; 0 - 2^63 wraps to 2^63, the right magnitude.
Decimal::Decimal(std::int64_t value) noexcept
    : Decimal(FromUnsigned(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value))) {
    negative_ = value < 0;
}

Decimal Decimal::FromUnsigned(std::uint64_t value) noexcept {
    return Decimal(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32), 0, 0, false);
}

// Accepts an optional sign, digits with an optional point, and an optional exponent, with no
// spaces around them. Digits on one side of the point suffice, so "5." and ".5" are both valid.
// Malformed text throws invalid_argument and a value too large throws overflow_error, while one
// too small rounds towards zero.
Decimal Decimal::Parse(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < size && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const auto isDigit = [&](std::size_t at) { return at < size && text[at] >= '0' && text[at] <= '9'; };
    const std::size_t intStart = i;
    while (isDigit(i)) ++i;
    const std::size_t intEnd = i;
    std::size_t fracStart = i;
    std::size_t fracEnd = i;
    if (i < size && text[i] == '.') {
        fracStart = ++i;
        while (isDigit(i)) ++i;
        fracEnd = i;
    }
    if (intStart == intEnd && fracStart == fracEnd) {
        throw std::invalid_argument("Not a number: \"" + std::string(text) + "\"");
    }
    // Exponents this large make any non-zero value overflow or vanish; clamping keeps
    // the arithmetic below free of overflow.
    constexpr long long ExponentClamp = 1'000'000;
    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (!isDigit(i)) throw std::invalid_argument("Not a number: \"" + std::string(text) + "\"");
        for (; isDigit(i); ++i) exponent = std::min(ExponentClamp, exponent * 10 + (text[i] - '0'));
        if (negativeExponent) exponent = -exponent;
    }
    if (i != size) throw std::invalid_argument("Not a number: \"" + std::string(text) + "\"");

    // The integer and fraction digits read as one run, leading zeros dropped:
    // value = digits × 10^-scale.
    const std::size_t intCount = intEnd - intStart;
    const std::size_t allCount = intCount + (fracEnd - fracStart);
    const auto digitAt = [&](std::size_t at) -> std::uint32_t {
        const char c = at < intCount ? text[intStart + at] : text[fracStart + at - intCount];
        return static_cast<std::uint32_t>(c - '0');
    };
    std::size_t first = 0;
    while (first < allCount && digitAt(first) == 0) ++first;
    const long long count = static_cast<long long>(allCount - first);
    // An exponent moves the point: "12.5e1" has digits 125 and scale 1 - 1 = 0. A negative scale
    // means zeros are still to be appended, which happens at the end.
    long long scale = static_cast<long long>(fracEnd - fracStart) - exponent;

    // A zero keeps as much of its written scale as is allowed, so "0.00" has scale 2, and a minus
    // sign is dropped.
    if (count == 0) return Decimal(0, 0, 0, static_cast<int>(std::clamp<long long>(scale, 0, MaxScale)), false);

    long long keep = count;
    if (scale > MaxScale) {
        // Digits beyond MaxScale places can't be kept. keep may reach 0, where the first digit
        // still decides the rounding, or go below 0, where the value is under a tenth of the
        // smallest step and becomes zero.
        keep -= scale - MaxScale;
        scale = MaxScale;
    }
    constexpr long long MaxDigits = 29;
    if (keep > MaxDigits) {
        scale -= keep - MaxDigits;
        keep = MaxDigits;
    }
    const auto accumulate = [&](long long digits) {
        Wide m{};
        // Nineteen digits fit 64 bits, so short numbers avoid the wide multiplication.
        if (digits <= 19) {
            std::uint64_t small = 0;
            for (long long k = 0; k < digits; ++k) small = small * 10 + digitAt(first + static_cast<std::size_t>(k));
            return MakeWide(small);
        }
        for (long long k = 0; k < digits; ++k) MulAdd(m, 10, digitAt(first + static_cast<std::size_t>(k)));
        return m;
    };
    Wide mantissa = accumulate(std::max(keep, 0LL));
    // Some 29-digit numbers exceed 96 bits, but 28 digits always fit, so dropping one digit is
    // enough. 7.9228162514264337593543950336 keeps 28 digits and its last 6 rounds the result up
    // to 7.922816251426433759354395034.
    if (!Fits96(mantissa)) {
        --keep;
        --scale;
        mantissa = accumulate(keep);
    }
    // The mantissa was cut from the original digits, so rounding happens once, from the first
    // dropped digit and everything after it. Rounding an already rounded value could tip a near
    // half the wrong way.
    if (keep < count && keep >= 0) {
        bool sticky = false;
        for (long long k = keep + 1; k < count && !sticky; ++k) sticky = digitAt(first + static_cast<std::size_t>(k)) != 0;
        if (RoundsUp(digitAt(first + static_cast<std::size_t>(keep)), sticky, mantissa[0] & 1U)) {
            AddOne(mantissa);
            if (!Fits96(mantissa)) {
                mantissa = TenthOfTwoTo96;
                --scale;
            }
        }
    }
    if (scale < 0) {
        // A negative scale after dropping digits means integer digits were lost, so the value is
        // beyond the range. Without dropped digits, zeros are appended: "12e3" becomes 12000 with
        // scale 0. The limit on -scale also keeps the multiplication within 256 bits.
        if (keep < count || -scale > MaxScale) ThrowDecimalOverflow();
        MulPowerOfTen(mantissa, static_cast<int>(-scale));
        if (!Fits96(mantissa)) ThrowDecimalOverflow();
        scale = 0;
    }
    return Decimal(mantissa[0], mantissa[1], mantissa[2], static_cast<int>(scale), negative);
}

// Keeps seven significant decimal digits, not the exact binary value, so 0.1F becomes 0.1 and
// 16777216.0F becomes 16777220. NaN, infinities and magnitudes from 2^96 up throw.
Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) ThrowDecimalOverflow();
    if (value == 0.0F) return Decimal();
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude >= 7.9228162514264337593543950335e28) ThrowDecimalOverflow();
    const auto powerOfTen = [](int exponent) {
        double p = 1.0;
        for (int k = 0; k < std::abs(exponent); ++k) p *= 10.0;
        return p;
    };
    // Seven significant digits: scaled lies in [10^6, 10^7).
    int power = 6 - static_cast<int>(std::floor(std::log10(magnitude)));
    std::uint64_t digits = 0;
    for (;;) {
        const double scaled = power >= 0 ? magnitude * powerOfTen(power) : magnitude / powerOfTen(power);
        digits = static_cast<std::uint64_t>(scaled);
        const double fraction = scaled - static_cast<double>(digits);
        if (fraction > 0.5 || (fraction == 0.5 && (digits & 1U) != 0)) ++digits;
        if (digits >= 10'000'000U) {
            --power;
        } else if (digits < 1'000'000U) {
            ++power;
        } else {
            break;
        }
    }
    // Very small values have more places than a Decimal can hold. Digits leave from the right,
    // next holding the latest one and sticky any non-zero one before it: dropping three from
    // 1234567 leaves 1234 with next 5 and sticky set, so the result is 1235.
    if (power > MaxScale) {
        bool sticky = false;
        std::uint32_t next = 0;
        for (; power > MaxScale; --power) {
            sticky = sticky || next != 0;
            next = static_cast<std::uint32_t>(digits % 10);
            digits /= 10;
        }
        if (RoundsUp(next, sticky, digits & 1U)) ++digits;
    }
    if (digits == 0) return Decimal();
    Wide mantissa = MakeWide(digits);
    if (power < 0) {
        MulPowerOfTen(mantissa, -power);
        power = 0;
    }
    // Strips trailing zeros from the fraction only: 0.5F arrives as 5000000 with power 7 and ends
    // as 5 with scale 1. Zeros of the integer part stay, because the scale can't go below 0.
    while (power > 0) {
        Wide tenth = mantissa;
        if (DivideSmall(tenth, 10) != 0) break;
        mantissa = tenth;
        --power;
    }
    return Decimal(mantissa[0], mantissa[1], mantissa[2], power, value < 0.0F);
}

namespace {

Wide Aligned(const Wide& mantissa, int fromScale, int toScale) {
    Wide aligned = mantissa;
    // The target scale must not be the smaller one; MulPowerOfTen would then leave the mantissa
    // unscaled.
    MulPowerOfTen(aligned, toScale - fromScale);
    return aligned;
}

}  // namespace

bool operator==(const Decimal& a, const Decimal& b) noexcept { return (a <=> b) == 0; }

namespace {

// Magnitudes compared without wide arithmetic when both fit 64 bits once aligned.
std::optional<int> CompareSmall(std::uint64_t a, int aScale, std::uint64_t b, int bScale) {
    // The value with fewer places is multiplied up: 1.5 against 1.25 compares 150 with 125. Both
    // are copies, so an overflowing product spoils nothing and the caller falls back to the wide
    // comparison.
    std::uint64_t& lower = aScale < bScale ? a : b;
    const int difference = std::abs(aScale - bScale);
    if (difference >= static_cast<int>(SmallPowersOfTen.size()) ||
        __builtin_mul_overflow(lower, SmallPowersOfTen[difference], &lower)) {
        return std::nullopt;
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// Orders by value and not by representation, so 1.0 and 1.00 are equal.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
    if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    std::optional<int> small;
    if (a.hi_ == 0 && b.hi_ == 0) {
        small = CompareSmall((static_cast<std::uint64_t>(a.mid_) << 32) | a.lo_, a.scale_,
                             (static_cast<std::uint64_t>(b.mid_) << 32) | b.lo_, b.scale_);
    }
    const int scale = std::max(a.scale_, b.scale_);
    const int magnitude = small ? *small
                                : Compare(Aligned(MakeWide(a.lo_, a.mid_, a.hi_), a.scale_, scale),
                                          Aligned(MakeWide(b.lo_, b.mid_, b.hi_), b.scale_, scale));
    // For two negative numbers the larger magnitude is the smaller value.
    const int signedOrder = a.negative_ ? -magnitude : magnitude;
    return signedOrder < 0 ? std::strong_ordering::less
         : signedOrder > 0 ? std::strong_ordering::greater
                           : std::strong_ordering::equal;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw std::domain_error("Attempted to divide by zero.");
    int scale = a.scale_ - b.scale_;
    Wide numerator = MakeWide(a.lo_, a.mid_, a.hi_);
    const Wide divisor = MakeWide(b.lo_, b.mid_, b.hi_);
    // A dividend with fewer places than the divisor is scaled up so that the result scale starts
    // at 0: 1 / 0.25 divides 100 by 25 and gives 4.
    if (scale < 0) {
        MulPowerOfTen(numerator, -scale);
        scale = 0;
    }
    Wide quotient{};
    Wide remainder{};
    DivMod(numerator, divisor, quotient, remainder);
    if (!Fits96(quotient)) ThrowDecimalOverflow();
    // More digits while the quotient is inexact and still fits.
    while (!IsWideZero(remainder) && scale < Decimal::MaxScale) {
        // Each round produces one decimal digit. The remainder is below the divisor, so ten times
        // it yields a digit of 0..9. For 1.0 / 4 the first quotient is 2 with remainder 2 at scale
        // 1; one round gives digit 5, hence 0.25.
        Wide nextRemainder = remainder;
        MulAdd(nextRemainder, 10);
        std::uint32_t digit = 0;
        while (Compare(nextRemainder, divisor) >= 0) {
            Subtract(nextRemainder, divisor);
            ++digit;
        }
        Wide nextQuotient = quotient;
        MulAdd(nextQuotient, 10, digit);
        // Leaves before storing the new pair, so quotient and remainder still match and the
        // rounding below sees the true rest.
        if (!Fits96(nextQuotient)) break;
        quotient = nextQuotient;
        remainder = nextRemainder;
        ++scale;
    }
    if (!IsWideZero(remainder)) {
        Wide twice = remainder;
        MulAdd(twice, 2);
        // Compares the rest with half the divisor without losing a bit. An exact half goes to the
        // even quotient, as in RoundsUp.
        const int half = Compare(twice, divisor);
        if (half > 0 || (half == 0 && (quotient[0] & 1U) != 0)) {
            AddOne(quotient);
            if (!Fits96(quotient)) {
                // Rounding up to 2^96 can be saved by giving up one fraction digit; at scale 0
                // there is none to give.
                if (scale == 0) ThrowDecimalOverflow();
                quotient = TenthOfTwoTo96;
                --scale;
            }
        }
    }
    return Decimal(quotient[0], quotient[1], quotient[2], scale, a.negative_ != b.negative_);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw std::domain_error("Attempted to divide by zero.");
    const int scale = std::max(a.scale_, b.scale_);
    Wide quotient{};
    Wide remainder{};
    DivMod(Aligned(MakeWide(a.lo_, a.mid_, a.hi_), a.scale_, scale),
           Aligned(MakeWide(b.lo_, b.mid_, b.hi_), b.scale_, scale), quotient, remainder);
    // |remainder| < min(|a|, |b|) at the larger scale, so it fits 96 bits.
    return Decimal(remainder[0], remainder[1], remainder[2], scale, a.negative_);
}

float Decimal::ToFloat() const noexcept {
    if (IsZero()) return 0.0F;
    constexpr std::uint32_t ExactFloatLimit = 1U << 24;
    // Integers up to 2^24 are exact in a float, so they need no division.
    if (scale_ == 0 && hi_ == 0 && mid_ == 0 && lo_ <= ExactFloatLimit) {
        const float exact = static_cast<float>(lo_);
        return negative_ ? -exact : exact;
    }
    // Quotient with at least 26 bits (24 kept, a round bit, one spare), the rest sticky.
    Wide numerator = MakeWide(lo_, mid_, hi_);
    const Wide& divisor = PowerOfTen(scale_);
    // Scales the numerator by a power of two so the quotient gets 26 or 27 bits, or more when no
    // shift is needed. For 0.1 the shift is 29, and 2^29 / 10 gives 53687091 with remainder 2.
    const int shift = std::max(0, 26 + BitLength(divisor) - BitLength(numerator));
    ShiftLeft(numerator, shift);
    Wide quotient{};
    Wide remainder{};
    DivMod(numerator, divisor, quotient, remainder);
    // At least two bits are dropped, so drop - 1 is a valid bit position. In the 0.1 example drop
    // is 2, the kept 13421772 rounds up to 13421773, and the result is 13421773 × 2^-27.
    const int drop = BitLength(quotient) - 24;
    const bool roundBit = Bit(quotient, drop - 1);
    const bool sticky = !IsWideZero(remainder) || AnyBitBelow(quotient, drop - 1);
    ShiftRight(quotient, drop);
    std::uint32_t kept = quotient[0];
    // A carry to 2^24 does no harm: that is still exact as a float, and ldexp only changes the
    // exponent.
    if (roundBit && (sticky || (kept & 1U) != 0)) ++kept;
    const float result = std::ldexp(static_cast<float>(kept), drop - shift);
    return negative_ ? -result : result;
}

namespace {

// |integer part| of the mantissa at the scale, if it is at most limit.
bool IntegerPart(const Wide& mantissa, int scale, std::uint64_t limit, std::uint64_t& out) {
    if (mantissa[2] == 0) {
        const std::uint64_t small = (static_cast<std::uint64_t>(mantissa[1]) << 32) | mantissa[0];
        // From scale 20 on, the divisor exceeds any 64-bit mantissa, so the integer part is 0 and
        // the table is not read past its end.
        out = scale < static_cast<int>(SmallPowersOfTen.size()) ? small / SmallPowersOfTen[scale] : 0;
        return out <= limit;
    }
    Wide quotient{};
    Wide remainder{};
    DivMod(mantissa, PowerOfTen(scale), quotient, remainder);
    if (Compare(quotient, MakeWide(limit)) > 0) return false;
    out = (static_cast<std::uint64_t>(quotient[1]) << 32) | quotient[0];
    return true;
}

}  // namespace

std::int64_t Decimal::ToInt64() const {
    constexpr std::uint64_t MaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
    // The fraction is cut off towards zero before the range check. A negative value may be one
    // larger in magnitude, which admits -2^63; the unsigned subtraction below then negates it
    // without signed overflow.
    if (!IntegerPart(MakeWide(lo_, mid_, hi_), scale_, MaxMagnitude + (negative_ ? 1 : 0), magnitude)) {
        throw std::overflow_error("Value is too large or too small for a 64-bit integer.");
    }
    return negative_ ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::int32_t Decimal::ToInt32() const {
    constexpr std::uint64_t MaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    std::uint64_t magnitude = 0;
    if (!IntegerPart(MakeWide(lo_, mid_, hi_), scale_, MaxMagnitude + (negative_ ? 1 : 0), magnitude)) {
        throw std::overflow_error("Value is too large or too small for a 32-bit integer.");
    }
    // Negated as 64 bits, since the magnitude may be 2^31, which a positive int32 can't hold.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative_ ? -value : value);
}

std::string Decimal::ToString() const {
    Wide rest = MakeWide(lo_, mid_, hi_);
    std::string digits;
    // Digits come out last first and are reversed below. The body runs at least once, so zero
    // yields "0".
    do {
        digits.push_back(static_cast<char>('0' + DivideSmall(rest, 10)));
    } while (!IsWideZero(rest));
    while (digits.size() <= static_cast<std::size_t>(scale_)) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    // The padding above left at least one digit before the point: mantissa 5 at scale 2 is padded
    // to 005 and printed as 0.05. Trailing zeros are kept, so 150 at scale 2 prints as 1.50.
    if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
    return negative_ ? "-" + digits : digits;
}

}  // namespace engine
