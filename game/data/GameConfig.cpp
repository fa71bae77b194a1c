// Fallbacks of the tunable values and their remote overrides.
#include "game/data/GameConfig.h"

#include "engine/core/Log.h"

namespace game {
namespace {

// Sets a field from its remote key when the key is there with the field's kind.
template <class T, class Setter>
void TakeRemote(const GameConfig::RemoteValues& values, std::string_view key, Setter set) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // The kind must match exactly, with no conversion: a bool sent for inter_inter_pacing is
    // refused, not read as 0 or 1.
    if (const T* value = std::get_if<T>(&found->second)) {
        set(*value);
    } else {
        engine::Log::Warning("[GameConfig] Remote value of the wrong kind kept the local one: " + std::string(key));
    }
}

}  // namespace

// Guarded writes the fallback into the field, which is why this getter is not const: a stored -5
// returns 120, and later field walks see 120 too.
std::int32_t GameConfig::timeForFreeTouchAtHome() {
    return Guarded(_timeForFreeTouchAtHome, _timeForFreeTouchAtHome <= 0, 120);
}

std::int32_t GameConfig::timePlayToShowOpenAds() {
    // Limit and fallback are the same number, so this acts as a minimum: 29 becomes 30, while 300
    // stays.
    return Guarded(_timePlayToShowOpenAds, _timePlayToShowOpenAds < 30, 30);
}

std::int32_t GameConfig::cashByAds() { return Guarded(_cashByAds, _cashByAds <= 0, 500); }

void GameConfig::set_cashByAds(std::int32_t value) {
    if (value != _cashByAds) _cashByAds = value;
}

std::int32_t GameConfig::priceUpgradeRoom() { return Guarded(_priceUpgradeRoom, _priceUpgradeRoom <= 0, 1000); }

float GameConfig::priceUpgradeRoomScale() {
    return Guarded(_priceUpgradeRoomScale, _priceUpgradeRoomScale <= 0.0f, 2.0f);
}

float GameConfig::gameTimeScale() { return Guarded(_gameTimeScale, _gameTimeScale <= 0.0f, 1.0f); }

void GameConfig::set_gameTimeScale(float value) {
    // The test looks at the stored value, not the new one: from 1.0, setting 0.3 is accepted, and
    // a following 1.0 is then ignored.
    if (_gameTimeScale >= 0.5f) _gameTimeScale = value;
}

// Zero is a valid stored value here; only negatives are replaced.
std::int32_t GameConfig::nextGameType() { return Guarded(_nextGameType, _nextGameType < 0, 1); }

// Each key's index and value kind must agree with ApplyRemoteValues, as TakeRemote refuses a value
// of the other kind.
GameConfig::RemoteValues GameConfig::RemoteDefaults() const {
    return {
        {std::string(kRemoteKeys[0]), suggestUpdateVersion},
        {std::string(kRemoteKeys[1]), inter_inter_pacing},
        {std::string(kRemoteKeys[2]), _inter_anyscreen_touchfree_on},
        {std::string(kRemoteKeys[3]), _inter_ingame_screen_on},
    };
}

// The keys are independent, so one refused value does not stop the others. Numbers are stored as
// received, without a range check.
void GameConfig::ApplyRemoteValues(const RemoteValues& values) {
    TakeRemote<std::int32_t>(values, kRemoteKeys[0], [this](std::int32_t value) { suggestUpdateVersion = value; });
    TakeRemote<std::int32_t>(values, kRemoteKeys[1], [this](std::int32_t value) { inter_inter_pacing = value; });
    TakeRemote<bool>(values, kRemoteKeys[2], [this](bool value) { _inter_anyscreen_touchfree_on = value; });
    TakeRemote<bool>(values, kRemoteKeys[3], [this](bool value) { _inter_ingame_screen_on = value; });
}

}  // namespace game
