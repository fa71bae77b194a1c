// The text form of remote values and whether a text fits a kind.
#include "sdk/firebase/RemoteValue.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/firebase/ConfigValue.h"

namespace sdk {

std::string RemoteText(const RemoteValue& value) {
    struct Visitor {
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // The shortest text that reads back as the same number.
        std::string operator()(double number) const { return nlohmann::json(number).dump(); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

std::string MisfitOf(const std::string& text, const RemoteValue& model) {
    const ConfigValue value{text, ValueSource::RemoteValue};
    try {
        if (std::holds_alternative<std::int64_t>(model)) value.LongValue();
        if (std::holds_alternative<double>(model)) value.DoubleValue();
        if (std::holds_alternative<bool>(model)) value.BooleanValue();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return {};
}

}  // namespace sdk
