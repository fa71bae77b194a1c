// The text of one event-log line: a JSON object with the event's time, id, service, kind, name and parameters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"
#include "sdk/analytics/EventParameter.h"

namespace sdk {

std::string MakeEventLine(std::string_view service, std::string_view name, const std::vector<EventParameter>& parameters);
std::string MakeUserPropertyLine(std::string_view service, std::string_view name, std::string_view value);

// "2025-01-31T09:05:00.042Z" for a time on the UTC clock.
std::string FormatUtcTime(const engine::DateTime& utc);

// The "id" of a log line; empty when the line is not a JSON object with a text id.
std::string EventIdOf(std::string_view line);

}  // namespace sdk
