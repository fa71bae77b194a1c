// The host can own a display: frames are drawn and input is read while the game runs.
#include "game/scenes/GameHost.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

TEST(GameHostDisplay, HeadlessDisplayDrawsEveryFrameAndTakesInput) {
    game::GameHost host;
    EXPECT_EQ(host.display(), nullptr);
    engine::Display& display = host.EnableDisplay(engine::DisplayKind::Headless);
    EXPECT_EQ(host.display(), &display);
    EXPECT_EQ(display.backend().OutputSize(), (engine::PixelSize{540, 960}));
    EXPECT_THROW(host.EnableDisplay(engine::DisplayKind::Headless), std::logic_error);

    display.input().InjectKey("Escape", true);
    host.Step(3);
    EXPECT_EQ(display.renderer().framesRendered(), 3);
    EXPECT_TRUE(engine::Input::GetKey("Escape"));
}

}  // namespace
