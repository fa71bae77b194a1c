// A headless host whose player data lives in a temporary folder, never in the user's own.
#pragma once

#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "game/scenes/GameHost.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/GameplayState.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// Gives each test a clean set of preferences in its own folder, and builds the host at the first
// call of host(), so a derived fixture can set up folders or audio before the game exists.
class HostTest : public ::testing::Test {
    ForgottenState<ForgetGameplayState> forgotten_;

protected:
    HostTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
    }
    ~HostTest() override {
        // The host goes first, while the data folder is still the temporary one, so nothing it
        // saves on closing lands elsewhere.
        host_.reset();
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    game::GameHost& host() {
        if (!host_) host_ = std::make_unique<game::GameHost>();
        return *host_;
    }
    bool Boot() { return host().StepUntil([this] { return host_->isBooted(); }, 10); }

    const TempDir data_;

private:
    std::unique_ptr<game::GameHost> host_;
};

}  // namespace testing_support
