// Forgets what the analytics and attribution stand-ins keep for the whole process: the running
// event log, Firebase collection, AppsFlyer's debug mode and Adjust's start.
#pragma once

#include "sdk/analytics/Adjust.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/FirebaseAnalytics.h"

namespace testing_support {

inline void ForgetAnalyticsServicesState() {
    sdk::EventLog::Stop();
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    sdk::AppsFlyer::SetIsDebug(false);
    sdk::Adjust::Stop();
}

}  // namespace testing_support
