/*
 * Turns one analytics value into the service's event value by visiting the variant with one
 * overload per alternative, changing only a boolean, which becomes text.
 */
#include "game/services/EventValue.h"

#include <string>
#include <variant>

namespace game {

sdk::EventValue ToEventValue(const AnalyticsValue& value) {
    struct Visitor {
        sdk::EventValue operator()(long long number) const { return number; }
        sdk::EventValue operator()(double number) const { return number; }
        sdk::EventValue operator()(bool flag) const { return std::string(flag ? "True" : "False"); }
        sdk::EventValue operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace game
