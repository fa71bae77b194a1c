// The game's entry point.
#include <cstdio>

#include "game/flow/GameStateManager.h"
#include "game/scenes/GameHost.h"

int main() {
    game::GameHost host(game::GameHost::ClockKind::Real);
    if (!host.StepUntil([&] { return host.isBooted(); }, 600)) {
        std::fputs("The game could not load its main scene.\n", stderr);
        return 1;
    }
    game::GameStateManager::LoadMain();
    game::GameStateManager::Idle();
    std::printf("The game's foundation is running: scenes load, the state machine is in %s.\n"
                "The window, the songs and the battle are not built yet.\n",
                std::string(game::ToString(game::GameStateManager::CurrentState())).c_str());
    host.Quit();
    return 0;
}
