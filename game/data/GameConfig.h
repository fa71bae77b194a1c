// The tunable values of the game: scoring and coins per difficulty, stars, adverts, prices.
#pragma once

#include "game/data/AdMobile.h"
#include "game/data/AdSupport.h"
#include "game/data/AttributionEvent.h"
#include "game/data/FieldVisitable.h"
#include "game/data/GameConfigBase.h"
#include "game/data/GamePlayMode.h"
#include "game/data/RebornBy.h"
#include "game/data/RebornType.h"
#include "game/data/UnlockType.h"
#include "game/data/eGameMode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// Per-difficulty arrays are indexed as GameConfigs::difficults: 0 easy, 1 normal, 2 hard.
class GameConfig : public GameConfigBase, public FieldVisitable<GameConfig> {
public:
    // Its own walk, which includes the base's, over the one it inherits.
    using FieldVisitable<GameConfig>::VisitFields;

    using PerDifficulty = std::array<std::int32_t, 3>;

    // Remote configuration speaks in integers and booleans.
    using RemoteValue = std::variant<std::int32_t, bool>;
    using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;
    static constexpr std::array<std::string_view, 4> kRemoteKeys{
        "suggestUpdateVersion", "inter_inter_pacing", "inter_anyscreen_touchfree_on", "inter_ingame_screen_on"};

    std::int32_t currentVersion = 999999999;
    std::int32_t playAtFirstTime = 1;
    std::int32_t playRandomAtStart = 1;
    std::int32_t startGameComeBack = 1;
    std::string startGameId;
    eGameMode gameMode = eGameMode::Normal;
    // The attribution app token and event tokens are per-build settings of the
    // publisher's account; none is built in.
    std::string adjustTokenId;
    AttributionEvent in_app_purchase;
    AttributionEvent level_start;
    AttributionEvent level_passed;
    AttributionEvent level_failed;
    AdMobile adNetWork = AdMobile::MAX;
    AdSupport adSupportNetWork = AdSupport::MULTI;
    // Whole seconds between two interstitials.
    std::int32_t inter_inter_pacing = 60;
    bool adUseBackup = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseInPlay = false;
    bool forceInterToReward = false;
    bool forceRewardToInter = false;
    bool forceInterEverywhere = false;
    float timeToWaitOpenInter = 4.5f;
    // Wins above which a lost connection is warned about while playing.
    std::int32_t isNeedInternet = 9999999;

    bool inter_anyscreen_touchfree_on() const { return _inter_anyscreen_touchfree_on; }
    void set_inter_anyscreen_touchfree_on(bool value) { _inter_anyscreen_touchfree_on = value; }
    // Not above 0 → 120.
    std::int32_t timeForFreeTouchAtHome();
    void set_timeForFreeTouchAtHome(std::int32_t value) { _timeForFreeTouchAtHome = value; }
    bool inter_ingame_screen_on() const { return _inter_ingame_screen_on; }
    void set_inter_ingame_screen_on(bool value) { _inter_ingame_screen_on = value; }
    // Below 30 → 30.
    std::int32_t timePlayToShowOpenAds();
    void set_timePlayToShowOpenAds(std::int32_t value) { _timePlayToShowOpenAds = value; }
    std::int32_t timeWaitToShowOpenAds() const { return _timeWaitToShowOpenAds; }
    void set_timeWaitToShowOpenAds(std::int32_t value) { _timeWaitToShowOpenAds = value; }

    std::int32_t timePlayReduceToShowAds = 15;
    RebornType rebornType = RebornType::Continue;
    RebornBy rebornBy = RebornBy::Ads;
    // Builds older than this are asked to update.
    std::int32_t suggestUpdateVersion = 0;
    std::int32_t adRewardNotToInter = 1;
    std::int32_t adInterNotToReward = 1;
    std::int32_t adInterViewToReward = 5;

    // Coins for one rewarded advert; not above 0 → 500.
    std::int32_t cashByAds();
    void set_cashByAds(std::int32_t value);
    // Coins for a random new skin; not above 0 → 1000.
    std::int32_t priceUpgradeRoom();
    void set_priceUpgradeRoom(std::int32_t value) { _priceUpgradeRoom = value; }
    // Not above 0 → 2.
    float priceUpgradeRoomScale();
    void set_priceUpgradeRoomScale(float value) { _priceUpgradeRoomScale = value; }
    std::int32_t CoinRewardPerWin() const { return _coinRewardPerWin; }

    PerDifficulty coinGainPerHit{10, 15, 20};
    // Subtracted per miss from the coins of a won song. Positive, as shipped: a configuration
    // made when the file is missing or broken must not pay for misses.
    PerDifficulty coinLosePerMiss{3, 7, 12};
    PerDifficulty pointChangePerHit{100, 150, 250};
    PerDifficulty pointChangePerMiss{-150, -180, -320};

    // Not above 0 → 1. Setting takes effect only while the stored value is at least 0.5.
    float gameTimeScale();
    void set_gameTimeScale(float value);
    // Negative → 1.
    std::int32_t nextGameType();
    void set_nextGameType(std::int32_t value) { _nextGameType = value; }
    UnlockType showCharacterType() const { return _showCharacterType; }
    void set_showCharacterType(UnlockType value) { _showCharacterType = value; }
    GamePlayMode gamePlayMode() const { return _gamePlayMode; }
    void set_gamePlayMode(GamePlayMode value) { _gamePlayMode = value; }

    // Hit ratios for one, two and three stars.
    float oneStarStage = 0.5f;
    float twoStarStage = 0.7f;
    float threeStarStage = 0.8f;
    float buffTimeExtra = 20.0f;
    float buffSpeedExtra = 2.0f;

    // The four remote keys with this configuration's values, registered as remote
    // defaults before a fetch.
    RemoteValues RemoteDefaults() const;
    // After a successful fetch: each of the four fields takes its key's value; a key
    // that is absent, or holds the other kind of value, keeps the field.
    void ApplyRemoteValues(const RemoteValues& values);

private:
    friend FieldVisitable<GameConfig>;
    // Names every field, the base's first, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        self.GameConfigBase::VisitFields(visit);
        visit("currentVersion", self.currentVersion);
        visit("playAtFirstTime", self.playAtFirstTime);
        visit("playRandomAtStart", self.playRandomAtStart);
        visit("startGameComeBack", self.startGameComeBack);
        visit("startGameId", self.startGameId);
        visit("gameMode", self.gameMode);
        visit("adjustTokenId", self.adjustTokenId);
        visit("in_app_purchase", self.in_app_purchase);
        visit("level_start", self.level_start);
        visit("level_passed", self.level_passed);
        visit("level_failed", self.level_failed);
        visit("adNetWork", self.adNetWork);
        visit("adSupportNetWork", self.adSupportNetWork);
        visit("inter_inter_pacing", self.inter_inter_pacing);
        visit("adUseBackup", self.adUseBackup);
        visit("adUseOpenBackup", self.adUseOpenBackup);
        visit("adUseNative", self.adUseNative);
        visit("adUseInPlay", self.adUseInPlay);
        visit("forceInterToReward", self.forceInterToReward);
        visit("forceRewardToInter", self.forceRewardToInter);
        visit("forceInterEverywhere", self.forceInterEverywhere);
        visit("timeToWaitOpenInter", self.timeToWaitOpenInter);
        visit("isNeedInternet", self.isNeedInternet);
        visit("_inter_anyscreen_touchfree_on", self._inter_anyscreen_touchfree_on);
        visit("_timeForFreeTouchAtHome", self._timeForFreeTouchAtHome);
        visit("_inter_ingame_screen_on", self._inter_ingame_screen_on);
        visit("_timePlayToShowOpenAds", self._timePlayToShowOpenAds);
        visit("_timeWaitToShowOpenAds", self._timeWaitToShowOpenAds);
        visit("timePlayReduceToShowAds", self.timePlayReduceToShowAds);
        visit("rebornType", self.rebornType);
        visit("rebornBy", self.rebornBy);
        visit("suggestUpdateVersion", self.suggestUpdateVersion);
        visit("adRewardNotToInter", self.adRewardNotToInter);
        visit("adInterNotToReward", self.adInterNotToReward);
        visit("adInterViewToReward", self.adInterViewToReward);
        visit("_cashByAds", self._cashByAds);
        visit("_priceUpgradeRoom", self._priceUpgradeRoom);
        visit("_priceUpgradeRoomScale", self._priceUpgradeRoomScale);
        visit("_coinRewardPerWin", self._coinRewardPerWin);
        visit("coinGainPerHit", self.coinGainPerHit);
        visit("coinLosePerMiss", self.coinLosePerMiss);
        visit("pointChangePerHit", self.pointChangePerHit);
        visit("pointChangePerMiss", self.pointChangePerMiss);
        visit("_gameTimeScale", self._gameTimeScale);
        visit("_nextGameType", self._nextGameType);
        visit("_showCharacterType", self._showCharacterType);
        visit("_gamePlayMode", self._gamePlayMode);
        visit("oneStarStage", self.oneStarStage);
        visit("twoStarStage", self.twoStarStage);
        visit("threeStarStage", self.threeStarStage);
        visit("buffTimeExtra", self.buffTimeExtra);
        visit("buffSpeedExtra", self.buffSpeedExtra);
    }

    bool _inter_anyscreen_touchfree_on = false;
    std::int32_t _timeForFreeTouchAtHome = 300;
    bool _inter_ingame_screen_on = false;
    std::int32_t _timePlayToShowOpenAds = 300;
    std::int32_t _timeWaitToShowOpenAds = 5;
    std::int32_t _cashByAds = 1000;
    std::int32_t _priceUpgradeRoom = 1000;
    float _priceUpgradeRoomScale = 2.0f;
    std::int32_t _coinRewardPerWin = 250;
    float _gameTimeScale = 1.0f;
    std::int32_t _nextGameType = 2;
    UnlockType _showCharacterType = UnlockType::Ads;
    GamePlayMode _gamePlayMode = GamePlayMode::HyperCasual;
};

}  // namespace game
