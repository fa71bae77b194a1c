// Test entry point: quiet, display-free defaults for the platform libraries, a data folder of
// the run's own, then every test.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

int main(int argc, char** argv) {
    // Only defaults: a developer may still point a run elsewhere.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // A test that saves without choosing a folder must never touch the player's real saves.
    const testing_support::TempDir dataFolder;
    setenv("GAME_DATA_DIR", dataFolder.path().c_str(), 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
