// An application on the manual clock with a data folder of its own, the event log running in it,
// and every analytics, attribution and Firebase state forgotten before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "game/services/AnalyticsGateway.h"
#include "tests/game/support/AttributionState.h"
#include "tests/game/support/FirebaseState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/sdk/analytics/EventLogFixture.h"
#include "tests/support/TempDir.h"

namespace services_test {

inline void ForgetServicesState() {
    testing_support::ForgetFirebaseState();
    testing_support::ForgetAttributionState();
    game::AnalyticsGateway::instance.reset();
    engine::Preferences::Reset();
    engine::AppPaths::SetDataFolder({});
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : app_(std::make_unique<engine::ManualClock>()) {
        engine::AppPaths::SetDataFolder(data_.path());
        sdk::EventLogOptions options;
        options.folder = data_.path();
        sdk::EventLog::Start(options);
    }

    std::vector<nlohmann::ordered_json> Lines() const {
        return testing_support::JsonLines(data_ / std::string(sdk::EventLog::kFileName));
    }

    testing_support::TempDir data_;
    testing_support::ForgottenState<ForgetServicesState> forgotten_;
    engine::LogCapture log_;
    engine::Application app_;
};

}  // namespace services_test
