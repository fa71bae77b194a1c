// The player record of the save: level, currencies, advert flags and offers, on top of the statistics.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/platform/DateTime.h"
#include "game/data/FieldVisitable.h"
#include "game/data/UserAnalysic.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Properties read as `name()` and write as `set_name(value)`, named as the record's
// properties; fields without one are public.
class UserData : public UserAnalysic, public FieldVisitable<UserData> {
public:
    // Its own walk, which includes the base's, over the one it inherits.
    using FieldVisitable<UserData>::VisitFields;

    // Callbacks take (change, current); the change is positive in both directions.
    static inline engine::SubscriberList<int, int> OnCoinChanged;
    static inline engine::SubscriberList<int, int> OnDiamondChanged;
    static inline engine::SubscriberList<int, int> OnStarChanged;
    static inline engine::SubscriberList<bool> OnVIPChanged;
    static inline engine::SubscriberList<bool> OnRemovedAdsChanged;

    // A balance this high can only come from tampering.
    static constexpr std::int32_t kCorruptCoin = 2'000'000'000;
    static constexpr std::int32_t kCoinAfterCorruption = 100;

    std::int32_t level = 0;

    // Date texts that do not parse read as 1999-01-01 00:00:00.
    engine::DateTime LastTimeUpdate() const;
    void set_LastTimeUpdate(engine::DateTime value);
    engine::DateTime FistTimeOpen() const;
    void set_FistTimeOpen(engine::DateTime value);

    bool isRemovedAds() const { return _isRemovedAds; }
    // A change is sent as the user property "is_removed_ads", then told to OnRemovedAdsChanged.
    void set_isRemovedAds(bool value);
    bool isVIP() const { return _isVip; }
    // A change is sent as the user property "is_vip", then told to OnVIPChanged.
    void set_isVIP(bool value);
    // A stored multiplier outside [1, 2) is reset to 1.
    float scaleCoin();
    void set_scaleCoin(float value);
    // Ticks; an offer ending more than 30 days from now is cut to end a minute from now.
    std::int64_t limitedDateTime();
    // Only values above 0.
    void set_limitedDateTime(std::int64_t value);

    double limitedPassTimeCountDown = 0.0;

    std::int32_t totalCoin() const { return coin; }
    // Only the coin manager writes the balance. A corrupt balance resets the coins to 100
    // (with an error toast) instead of taking the new value.
    void set_totalCoin(std::int32_t value);
    std::int32_t totalCoinEarn = 0;
    std::int32_t totalCoinSpend = 0;
    std::int32_t totalDiamond() const { return diamond; }
    void set_totalDiamond(std::int32_t value);
    std::int32_t totalDiamondEarn = 0;
    std::int32_t totalDiamondSpend = 0;
    std::int32_t totalStar() const { return star; }
    void set_totalStar(std::int32_t value);
    std::int32_t totalStarEarn = 0;
    std::int32_t totalStarSpend = 0;
    std::int32_t TotalPurchased() const { return totalPurchased; }
    // Only values above 0.
    void set_TotalPurchased(std::int32_t value);

    bool isNew = true;

private:
    friend FieldVisitable<UserData>;
    // Names every stored field, in the save's member order: the
    // record's own fields, then those of UserBase, then the private ones of UserAnalysic.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("level", self.level);
        visit("lastTimeUpdate", self.lastTimeUpdate);
        visit("fistTimeOpen", self.fistTimeOpen);
        visit("_isRemovedAds", self._isRemovedAds);
        visit("_isVip", self._isVip);
        visit("_scaleCoin", self._scaleCoin);
        visit("_limitedDateTime", self._limitedDateTime);
        visit("limitedPassTimeCountDown", self.limitedPassTimeCountDown);
        visit("coin", self.coin);
        visit("totalCoinEarn", self.totalCoinEarn);
        visit("totalCoinSpend", self.totalCoinSpend);
        visit("diamond", self.diamond);
        visit("totalDiamondEarn", self.totalDiamondEarn);
        visit("totalDiamondSpend", self.totalDiamondSpend);
        visit("star", self.star);
        visit("totalStarEarn", self.totalStarEarn);
        visit("totalStarSpend", self.totalStarSpend);
        visit("totalPurchased", self.totalPurchased);
        visit("isNew", self.isNew);
        self.UserBase::VisitFields(visit);
        VisitPrivateFields(self, visit);
    }

    static engine::DateTime NoDate();
    static engine::DateTime ReadDate(const std::optional<std::string>& text);
    static void ChangeBalance(std::int32_t& balance, std::int32_t& earn, std::int32_t& spend,
                              const engine::SubscriberList<int, int>& subscribers, std::int32_t value);

    std::optional<std::string> lastTimeUpdate = NoDate().ToString();
    std::optional<std::string> fistTimeOpen = engine::DateTime::Now().ToString();
    bool _isRemovedAds = false;
    bool _isVip = false;
    float _scaleCoin = 1.0f;
    std::int64_t _limitedDateTime = 0;
    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::int32_t star = 0;
    std::int32_t totalPurchased = 0;
};

}  // namespace game
