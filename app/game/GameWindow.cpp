// Opening the window on the whole game.
#include "app/game/GameWindow.h"

#include "engine/audio/AudioDevice.h"
#include "game/scenes/GameHost.h"

namespace game {

int GameWindow::Run() {
    engine::AudioDevice audio(engine::AudioDeviceMode::Default);
    GameHost host(GameHost::ClockKind::Real, GameHost::Content::WholeGame);
    host.EnableDisplay(engine::DisplayKind::Window);
    host.Run();
    return 0;
}

}  // namespace game
