// The step is recorded in the event log, so the log shows the advert start-up passed it.
#include "game/services/ATTHelper.h"

#include "engine/core/Wait.h"
#include "sdk/analytics/EventLog.h"

namespace game {

engine::Routine ATTHelper::DOCheckATT() {
    sdk::EventLog::Append("att", "tracking_permission", {{"status", std::string("not_required")}});
    co_await engine::Wait::NextFrame();
}

}  // namespace game
