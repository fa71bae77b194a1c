// The firing rule of a reminder and its authored form.
#include "game/notifications/NotiItem.h"

#include <utility>

namespace game {

// Builds a reminder from code or from authored JSON and works out when it fires. Either way the
// payload is held as serialized text.
NotiItem::NotiItem(std::string itemId, std::string itemTitle, std::string itemDescription, const nlohmann::json& payload)
    : id(std::move(itemId)), title(std::move(itemTitle)), description(std::move(itemDescription)), data(payload.dump()) {}

engine::DateTime NotiItem::fireTime(engine::DateTime now) const {
    engine::DateTime at;
    // One minute and 30 seconds give now plus 90 seconds. Otherwise the offsets count from
    // midnight: with addHour 19 at 20:00, today's 19:00 has passed, so the result is 19:00
    // tomorrow. A time equal to now is kept.
    if (fireInMinute > 0 || fireInSecond > 0) {
        at = now.AddSeconds(fireInSecond + 60.0 * fireInMinute);
    } else {
        const engine::DateTime today(now.Year(), now.Month(), now.Day());
        at = today.AddDays(addDay).AddHours(addHour).AddMinutes(addMinute);
    }
    return at < now ? at.AddDays(1) : at;
}

NotiItem NotiItem::FromJson(const nlohmann::json& json) {
    NotiItem item;
    item.id = json.value("id", std::string());
    item.title = json.value("title", std::string());
    item.description = json.value("description", std::string());
    item.titles = json.value("titles", std::vector<std::string>());
    item.descriptions = json.value("descriptions", std::vector<std::string>());
    item.iconSmall = json.value("iconSmall", std::string());
    item.iconLarge = json.value("iconLarge", std::string());
    // Dumped rather than read as a string, so a payload of any JSON type is accepted; a string
    // keeps its quotes.
    if (const auto payload = json.find("data"); payload != json.end()) item.data = payload->dump();
    item.addDay = json.value("addDay", 0);
    item.addHour = json.value("addHour", 0);
    item.addMinute = json.value("addMinute", 0);
    item.fireInMinute = json.value("fireInMinute", 0);
    item.fireInSecond = json.value("fireInSecond", 0);
    return item;
}

}  // namespace game
