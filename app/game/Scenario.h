// A headless scenario: the steps a player takes through the whole game, read from a text file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/ReplayScript.h"
#include "engine/core/Vector2.h"
#include "engine/platform/TimeSpan.h"
#include "sdk/ads/AdFill.h"

namespace game {

// Raised for a scenario that cannot be run: "<file>:<line>: <what is wrong>".
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step a line; '#' starts a comment and blank lines are skipped:
//   wait MS | until NAME [MS] | click TEXT [near TEXT2] | key NAME
//   play autoplay | play idle | play script FILE | advert fill|nofill|fail | shot FILE | dump |
//   date +N{m|h|d} | date -N{m|h|d} | focus off|on | pointer down X Y | pointer move X Y | pointer up
// Pointer points are pixels of the screen (and of a shot) from its top-left corner. A script
// FILE is read relative to the scenario's folder when it loads; a shot FILE is
// written where it says.
class Scenario {
public:
    enum class Kind { Wait, Until, Click, Key, Play, Advert, Shot, Dump, Date, Focus, Pointer };
    enum class PlayMode { Autoplay, Idle, Script };
    enum class PointerAct { Down, Move, Up };

    static constexpr std::int64_t kDefaultUntilMs = 30000;

    struct Step {
        Kind kind = Kind::Dump;
        int line = 0;
        // wait and until: the milliseconds.
        std::int64_t ms = 0;
        // until: the screen, popup or state; click: the button; key: the key; shot: the file.
        std::string text;
        // click ... near: the label of the card or panel.
        std::string near;
        PlayMode play = PlayMode::Idle;
        std::optional<ReplayScript> script;
        sdk::AdFill fill = sdk::AdFill::Fill;
        // date: how far the date the game reads moves.
        engine::TimeSpan shift;
        // focus: whether the window has it afterwards.
        bool focused = true;
        // pointer: what the mouse button does, and where (not for up).
        PointerAct pointer = PointerAct::Down;
        engine::Vector2 point;
    };

    // `label` names the file in errors; `folder` is where script files are found.
    static Scenario Parse(const std::string& text, const std::string& label, const std::filesystem::path& folder);
    static Scenario Load(const std::filesystem::path& file);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace game
