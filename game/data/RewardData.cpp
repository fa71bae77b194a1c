// The claim status of a daily-login reward, read from and written to the preference store.
#include "game/data/RewardData.h"

#include "engine/platform/Preferences.h"

namespace game {

RewardStatus RewardData::status() {
    _status = static_cast<RewardStatus>(engine::Preferences::GetInt(name, 0));
    return _status;
}

void RewardData::set_status(RewardStatus value) {
    _status = value;
    engine::Preferences::SetInt(name, static_cast<std::int32_t>(value));
    engine::Preferences::Save();
}

}  // namespace game
