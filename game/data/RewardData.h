// One daily-login reward, whose claim status lives in the preference store under its name.
#pragma once

#include "game/data/ItemData.h"
#include "game/data/RewardStatus.h"

#include <cstdint>
#include <string>

namespace game {

class RewardData : public ItemData {
public:
    // Also the preference key of the status: rewards without a name share the key "".
    std::string name;
    std::string description;
    std::int32_t index = 0;
    std::int32_t value = 500;
    float rateItem = 0.0f;

    // Reads the stored status (NotTime when absent) and keeps it.
    RewardStatus status();
    // Stores the status and saves the preference store at once, so a claim survives a crash.
    void set_status(RewardStatus value);

private:
    RewardStatus _status = RewardStatus::NotTime;
};

}  // namespace game
