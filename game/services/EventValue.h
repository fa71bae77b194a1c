// A game analytics value as the analytics service takes it.
#pragma once

#include "game/services/AnalyticsGateway.h"
#include "sdk/analytics/EventParameter.h"

namespace game {

// Numbers and texts as they are; a boolean as the text of its value, "True" or "False".
sdk::EventValue ToEventValue(const AnalyticsValue& value);

}  // namespace game
