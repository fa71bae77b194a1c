// Seven days of coins.
#include "game/screens/daily/DailyCalendar.h"

#include <array>
#include <string>

namespace game {

// Builds the seven days afresh on each call from one table of coin amounts, deriving the texts
// from the 1-based index and the amount: the third entry gives index 3, "daily_day3", "Day 3" and
// "200 coins".
std::vector<RewardData> DailyCalendar::Days() {
    constexpr std::array<std::int32_t, 7> kCoins = {100, 150, 200, 300, 400, 500, 1000};
    std::vector<RewardData> days;
    for (std::size_t i = 0; i < kCoins.size(); ++i) {
        RewardData day;
        day.index = static_cast<std::int32_t>(i + 1);
        day.id = "daily_day" + std::to_string(day.index);
        day.name = "Day " + std::to_string(day.index);
        day.value = kCoins[i];
        day.description = std::to_string(kCoins[i]) + " coins";
        days.push_back(std::move(day));
    }
    return days;
}

}  // namespace game
