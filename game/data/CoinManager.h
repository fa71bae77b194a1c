// The only way the game changes the coin balance: writes the player record and animates the counter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/data/ICoinCounter.h"
#include "game/data/ICoinEffect.h"

#include <cstdint>
#include <string>

namespace game {

// A component of the main scene; its operations are process-wide and change the balance
// even without a manager (nothing is animated then). The coins of a rewarded advert come
// with the ads manager.
class CoinManager : public engine::Component {
public:
    // Coins granted for one rewarded advert when there is no configuration.
    static constexpr std::int32_t kCashByAdsWithoutConfig = 1000;
    static constexpr int kMaxFlyingCoins = 10;
    // How long the counter counts when there is no coin effect to time it by.
    static constexpr float kCountSecondsWithoutEffect = 0.5f;

    // Scene settings: the counter and the effect belong to the same scene's UI and live as
    // long as the manager. Either may be absent.
    ICoinCounter* number = nullptr;
    ICoinEffect* particle = nullptr;
    // Where coins fly when Add is given no target.
    engine::ObjectRef<engine::Transform> defaultTarget;

    static inline CoinManager* instance = nullptr;

    // The player's balance; 0, and writes ignored, before the progress is loaded.
    static std::int32_t totalCoin();
    static void set_totalCoin(std::int32_t value);
    // Coins for one rewarded advert.
    static std::int32_t CashByAds();
    // Adds `numb` coins (negative to spend; callers check the balance first). A gain counts
    // the counter up and, given an origin, flies coins from there; a loss shows the new
    // balance at once. Before the progress is loaded nothing changes.
    static void Add(std::int32_t numb, const engine::Transform* fromTrans = nullptr,
                    const engine::Transform* toTrans = nullptr);
    // "<size=N>+</size>" followed by CashByAds, for rich-text labels.
    static std::string CoinByAdsFormat(int fontSize);
    static void UpdateCoinReward(std::string& text);
    // Debug.
    static void Test(std::int32_t numb);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDataLoaded(GameData& data);
};

}  // namespace game
