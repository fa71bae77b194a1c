// Guarded setters of the player record: balances with their totals, flags, offers and dates.
#include "game/data/UserData.h"

#include "game/ui/UIToast.h"

#include <cstdlib>
#include <limits>

namespace game {

namespace {

// Totals and changes are summed in 64 bits and held at the 32-bit limit, so a long
// career or a negative balance never wraps them around.
std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // A total of 2,147,483,647 that gains 10 stays at 2,147,483,647.
    return static_cast<std::int32_t>(value > kMax ? kMax : value < kMin ? kMin : value);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

engine::DateTime UserData::NoDate() { return engine::DateTime(1999, 1, 1); }

// A missing text and one that does not parse both give the same fallback date, so callers need no
// separate check.
engine::DateTime UserData::ReadDate(const std::optional<std::string>& text) {
    if (!text) return NoDate();
    return engine::DateTime::Parse(*text).value_or(NoDate());
}

engine::DateTime UserData::LastTimeUpdate() const { return ReadDate(lastTimeUpdate); }
void UserData::set_LastTimeUpdate(engine::DateTime value) { lastTimeUpdate = value.ToString(); }
engine::DateTime UserData::FistTimeOpen() const { return ReadDate(fistTimeOpen); }
void UserData::set_FistTimeOpen(engine::DateTime value) { fistTimeOpen = value.ToString(); }

void UserData::set_isRemovedAds(bool value) {
    // Writing the value already held sends no property and calls no subscriber.
    if (value == _isRemovedAds) return;
    // Stored before the notification, so a subscriber that reads the flag back sees the new value.
    _isRemovedAds = value;
    SetUserProperty("is_removed_ads", BoolText(value));
    OnRemovedAdsChanged.Invoke(value);
}

void UserData::set_isVIP(bool value) {
    if (value == _isVip) return;
    _isVip = value;
    // SetUserProperty lower-cases the title, so this goes out as "is_vip".
    SetUserProperty("is_VIP", BoolText(value));
    OnVIPChanged.Invoke(value);
}

// Not const because it repairs the stored field as well as the result; 2.0 itself is already out
// of range and becomes 1.
float UserData::scaleCoin() {
    // Written so that NaN also counts as out of range.
    if (!(_scaleCoin >= 1.0f && _scaleCoin < 2.0f)) _scaleCoin = 1.0f;
    return _scaleCoin;
}

void UserData::set_scaleCoin(float value) { _scaleCoin = value; }

std::int64_t UserData::limitedDateTime() {
    const engine::DateTime now = engine::DateTime::Now();
    // The cut is written back to the field, so later reads keep the shortened end instead of
    // moving it a minute ahead each time.
    if (_limitedDateTime > now.AddDays(30).Ticks()) _limitedDateTime = now.AddMinutes(1).Ticks();
    return _limitedDateTime;
}

void UserData::set_limitedDateTime(std::int64_t value) {
    if (value > 0) _limitedDateTime = value;
}

void UserData::ChangeBalance(std::int32_t& balance, std::int32_t& earn, std::int32_t& spend,
                             const engine::SubscriberList<int, int>& subscribers, std::int32_t value) {
    if (value == balance) return;
    // Widened before subtracting: going from -2,000,000,000 to 2,000,000,000 is a change that does
    // not fit in 32 bits.
    const std::int64_t change = static_cast<std::int64_t>(value) - balance;
    if (change < 0) {
        // The change is negative here, so subtracting it raises the total: a balance going from
        // 100 to 70 adds 30 to spend.
        spend = Saturated(static_cast<std::int64_t>(spend) - change);
    } else {
        earn = Saturated(static_cast<std::int64_t>(earn) + change);
    }
    // Set before the subscribers run; for 100 to 70 they receive (30, 70).
    balance = value;
    subscribers.Invoke(Saturated(std::llabs(change)), value);
}

void UserData::set_totalCoin(std::int32_t value) {
    // Tests the balance held so far, not the new value: with 2,000,000,000 coins stored, a write
    // of 50 leaves 100 and clears both totals.
    if (coin >= kCorruptCoin) {
        UIToast::ShowError("Don't do that!");
        coin = kCoinAfterCorruption;
        totalCoinEarn = 0;
        totalCoinSpend = 0;
        return;
    }
    ChangeBalance(coin, totalCoinEarn, totalCoinSpend, OnCoinChanged, value);
}

void UserData::set_totalDiamond(std::int32_t value) {
    ChangeBalance(diamond, totalDiamondEarn, totalDiamondSpend, OnDiamondChanged, value);
}

void UserData::set_totalStar(std::int32_t value) { ChangeBalance(star, totalStarEarn, totalStarSpend, OnStarChanged, value); }

void UserData::set_TotalPurchased(std::int32_t value) {
    if (value > 0) totalPurchased = value;
}

}  // namespace game
