// Coin balance changes and their counter and flying-coin animation.
#include "game/data/CoinManager.h"

#include "game/data/DataManager.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

using LoadedDelegate = engine::Delegate<void(GameData&)>;

}  // namespace

// The manager that woke last is the instance. Subscribing here lets the counter show the balance
// as soon as the progress is loaded.
void CoinManager::Awake() {
    instance = this;
    DataManager::OnLoaded.Add(LoadedDelegate::Bind(this, &CoinManager::OnDataLoaded));
}

void CoinManager::OnDestroy() {
    // Must bind the same object and method as Awake, or the subscription would outlive the
    // manager.
    DataManager::OnLoaded.Remove(LoadedDelegate::Bind(this, &CoinManager::OnDataLoaded));
    // Another manager may have become the instance since; it is left in place.
    if (instance == this) instance = nullptr;
}

// Load stores the new progress before it invokes OnLoaded, so totalCoin already gives the loaded
// balance.
void CoinManager::OnDataLoaded(GameData&) {
    if (number) number->SetNumber(totalCoin());
}

std::int32_t CoinManager::totalCoin() {
    const game::UserData* user = DataManager::UserData();
    return user ? user->totalCoin() : 0;
}

void CoinManager::set_totalCoin(std::int32_t value) {
    if (game::UserData* user = DataManager::UserData()) user->set_totalCoin(value);
}

std::int32_t CoinManager::CashByAds() {
    game::GameConfig* config = DataManager::GameConfig();
    return config ? config->cashByAds() : kCashByAdsWithoutConfig;
}

void CoinManager::Add(std::int32_t numb, const engine::Transform* fromTrans, const engine::Transform* toTrans) {
    game::UserData* user = DataManager::UserData();
    if (!user) return;
    const std::int32_t start = user->totalCoin();
    // Saturates instead of overflowing; the player record treats such a balance as corrupt.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{start} + numb, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    user->set_totalCoin(static_cast<std::int32_t>(sum));
    if (!instance || !instance->number) return;
    // Read back instead of reusing `sum`, because the player record may not hold the value it was
    // given.
    const std::int32_t balance = user->totalCoin();
    // Also taken for 0 coins, so the counter is set without counting.
    if (numb <= 0) {
        instance->number->SetNumber(balance);
        return;
    }
    ICoinEffect* effect = instance->particle;
    if (fromTrans && effect) {
        const engine::Transform* target = toTrans ? toTrans : instance->defaultTarget.get();
        // One coin more than the gain, up to the limit: 3 coins fly 4, 500 fly 10. The 64-bit sum
        // keeps the + 1 from overflowing at the largest gain.
        const int coins = static_cast<int>(std::min<std::int64_t>(std::int64_t{numb} + 1, kMaxFlyingCoins));
        effect->Emit(coins, *fromTrans, target);
    }
    // The effect's lifetime sets the pace even when no origin was given and no coins fly.
    instance->number->CountTo(start, balance, effect ? effect->lifetime() / 2 : kCountSecondsWithoutEffect);
}

std::string CoinManager::CoinByAdsFormat(int fontSize) {
    return "<size=" + std::to_string(fontSize) + ">+</size>" + std::to_string(CashByAds());
}

// Replaces the whole text, for example with "+1000".
void CoinManager::UpdateCoinReward(std::string& text) { text = "+" + std::to_string(CashByAds()); }

void CoinManager::Test(std::int32_t numb) { Add(numb); }

}  // namespace game
