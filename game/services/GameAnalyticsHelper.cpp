// The GameAnalytics switch, recorded in the event log under the service's name.
#include "game/services/GameAnalyticsHelper.h"

#include "sdk/analytics/EventLog.h"

namespace game {

void GameAnalyticsHelper::Awake() {
    if (gameAnalyticsObject) gameAnalyticsObject->SetActive(false);
    sdk::EventLog::Append("gameanalytics", "switched_off", {});
}

}  // namespace game
