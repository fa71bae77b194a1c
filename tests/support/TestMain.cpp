// Test entry point: quiet, display-free defaults for the platform libraries, then every test.
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Only defaults: a developer may still point a run elsewhere.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
