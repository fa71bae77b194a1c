// An application on the manual clock for game tests, with a component to start routines on,
// in a process whose core state is forgotten before each test and after its objects are gone.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "tests/game/support/CoreState.h"
#include "tests/game/support/ForgottenState.h"

namespace testing_support {

class RoutineHost : public engine::Component {};

class GameTest : public ::testing::Test {
protected:
    GameTest() : app_(std::make_unique<engine::ManualClock>()) {}

    engine::Application& app() { return app_; }
    RoutineHost& host() {
        if (!host_) host_ = &engine::GameObject::Create("RoutineHost").AddComponent<RoutineHost>();
        return *host_;
    }

private:
    ForgottenState<ForgetCoreState> forgotten_;
    engine::Application app_;
    RoutineHost* host_ = nullptr;
};

}  // namespace testing_support
