// Event-log lines through nlohmann-json, with random ids and UTC times.
#include "sdk/analytics/EventLine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

namespace sdk {

namespace {

// Keeps the parameters in the order they were given.
using Json = nlohmann::ordered_json;

// Two 64-bit draws, each printed as 16 zero-padded hex digits, make an id of constant length; a
// draw of 255 gives 00000000000000ff. The array's 33rd character is the terminator. The generator
// is seeded once, on first use, and the mutex guards it because its state changes with each draw.
std::string NewEventId() {
    static std::mutex mutex;
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::lock_guard lock(mutex);
    std::array<char, 33> text{};
    std::snprintf(text.data(), text.size(), "%016llx%016llx", static_cast<unsigned long long>(engine()),
                  static_cast<unsigned long long>(engine()));
    return text.data();
}

// The visit keeps the held type: the integer 5 is written as 5, the double as 5.0 and the text as
// "5".
Json ValueOf(const EventValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// Both kinds of line are put together here, with the keys in the order they are assigned. The dump
// has no indentation and JSON escapes line breaks inside texts, so a record always stays on one
// line; the queue file relies on that when it is split at '\n'.
std::string LineOf(std::string_view service, std::string_view kind, std::string_view name, Json params) {
    Json line;
    line["time"] = FormatUtcTime(engine::DateTime::UtcNow());
    line["id"] = NewEventId();
    line["service"] = service;
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = std::move(params);
    // Texts from outside (a player's feedback) need not be valid UTF-8; one bad byte must not
    // cost the event.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string MakeEventLine(std::string_view service, std::string_view name, const std::vector<EventParameter>& parameters) {
    // Starting from an object makes an event without parameters log {} and not null. A repeated
    // name keeps its first position but takes the last value.
    Json params = Json::object();
    for (const EventParameter& parameter : parameters) params[parameter.name] = ValueOf(parameter.value);
    return LineOf(service, "event", name, std::move(params));
}

std::string MakeUserPropertyLine(std::string_view service, std::string_view name, std::string_view value) {
    return LineOf(service, "user_property", name, Json{{"value", value}});
}

std::string FormatUtcTime(const engine::DateTime& utc) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
    return text.data();
}

std::string EventIdOf(std::string_view line) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so gives an empty id.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_object()) return {};
    const auto id = parsed.find("id");
    return id != parsed.end() && id->is_string() ? id->get<std::string>() : std::string();
}

}  // namespace sdk
