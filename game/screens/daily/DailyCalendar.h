// The authored days of the daily-login calendar.
#pragma once

#include <vector>

#include "game/data/RewardData.h"

namespace game {

class DailyCalendar {
public:
    // Seven days of coins in calendar order, the seventh the big one. Each day's name is its
    // title and the preference key of its status.
    static std::vector<RewardData> Days();
};

}  // namespace game
