// Forgets the attribution helpers' counts and tag, and the analytics and attribution stand-ins.
#pragma once

#include "game/services/AppsflyerHelper.h"
#include "tests/sdk/analytics/AnalyticsServicesState.h"

namespace testing_support {

inline void ForgetAttributionState() {
    ForgetAnalyticsServicesState();
    game::AppsflyerHelper::instance = nullptr;
    game::AppsflyerHelper::TAG.clear();
    game::AppsflyerHelper::eventDic.reset();
}

}  // namespace testing_support
