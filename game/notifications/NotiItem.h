// One authored reminder: candidate titles and texts and the rule for when it fires.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"

namespace game {

struct NotiItem {
    std::string id;
    // The text used; refreshed from the candidates before each creation.
    std::string title;
    std::string description;
    std::vector<std::string> titles;
    std::vector<std::string> descriptions;
    // Icon names of the desktop's icon theme.
    std::string iconSmall;
    std::string iconLarge;
    // The payload, as JSON text.
    std::string data;
    // Calendar rule: today at 00:00 plus these.
    int addDay = 0;
    int addHour = 0;
    int addMinute = 0;
    // Relative rule; wins over the calendar one when either is above 0.
    int fireInMinute = 0;
    int fireInSecond = 0;

    NotiItem() = default;
    NotiItem(std::string id, std::string title, std::string description, const nlohmann::json& data);

    // A time before `now` moves one day later.
    engine::DateTime fireTime(engine::DateTime now) const;

    // Missing fields keep their defaults; the payload object is kept as its JSON text.
    static NotiItem FromJson(const nlohmann::json& json);
};

}  // namespace game
