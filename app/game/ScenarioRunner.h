// Runs a scenario on the whole game, headless on the manual clock, and prints what it finds.
#pragma once

#include <iosfwd>
#include <memory>

#include "app/game/Scenario.h"

namespace game {

// Boots the game from the splash at 60 frames per second with the loopback audio device and a
// headless display, then runs the steps in order. Every dump, and the end, print one JSON line;
// the first step that fails prints {"ok": false, "step": N, "line": L, "error": TEXT} instead.
// Frames while a song is prepared in the background are paced in wall-clock time and do not
// count towards an until's limit, so a slow machine fails no scenario.
class ScenarioRunner {
public:
    explicit ScenarioRunner(Scenario scenario);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // 0 when every step passed, and the game then quits as a closed window does (saving);
    // 1 at the first step that fails (0 is the boot).
    int Run(std::ostream& out);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace game
