// Boots the game headless and runs a scenario's steps on it.
#include "app/game/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/game/BattleResult.h"
#include "app/game/ReplayCursor.h"
#include "app/game/ScenarioDump.h"
#include "app/game/UiQuery.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Delegate.h"
#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/scenes/GameHost.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/firebase/FirebaseApp.h"

namespace game {

namespace {

using nlohmann::json;

constexpr int kFramesPerSecond = 60;
// Sound to render in each game frame, as a whole number of audio frames. A device frequency of
// 48000 would give 800; one that 60 does not divide would lose the remainder each frame.
constexpr int kLoopbackFramesPerFrame = engine::AudioDevice::kFrequency / kFramesPerSecond;
// Ten seconds' worth of frames at 60 a second.
constexpr int kBootFrames = 600;
// Songs decode on workers in real time; one that takes longer than this will not come.
constexpr auto kPreparationLimit = std::chrono::minutes(2);

// Raised by a step that cannot be done; its message is the step's error.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a click waits while an advert is in front of the screen.
constexpr std::int64_t kAdvertWaitMs = 10000;

// Rounds up, so any wait above zero lasts at least one frame: 1 ms gives 1, 17 ms gives 2 and 100
// ms gives exactly 6.
int FramesFor(std::int64_t ms) { return static_cast<int>((ms * kFramesPerSecond + 999) / 1000); }

std::optional<GameState> StateNamed(const std::string& name) {
    // Walks the enum by value, so it relies on None being the first state and UpgradeRoom the
    // last; a state added after UpgradeRoom would not be found until this bound moves. The match
    // is case-sensitive, and a name that fails it is treated by Until as a screen or popup.
    for (int value = static_cast<int>(GameState::None); value <= static_cast<int>(GameState::UpgradeRoom); ++value)
        if (ToString(static_cast<GameState>(value)) == name) return static_cast<GameState>(value);
    return std::nullopt;
}

// The song is being prepared in the background and has not failed.
bool SongPreparing() {
    const Song* song = Song::instance;
    // A recorded error ends the preparing phase, so frames count towards a step's limit again and
    // a failed song cannot hold an until open.
    return song && !Song::InitSongDone && song->audioError.empty() && song->chartError.empty();
}

}  // namespace

// Everything one run owns. Members are built in the order they are declared, so the audio device
// exists before the host and is destroyed after it. The callback captures this object's address,
// so the object must stay where it is while the callback is registered.
struct ScenarioRunner::State {
    explicit State(Scenario given)
        : scenario(std::move(given)),
          audio(engine::AudioDeviceMode::Loopback),
          host(GameHost::ClockKind::Manual, GameHost::Content::WholeGame),
          onStateChanged(this, [this](GameState current, GameState, const std::any&) { Entered(current); }) {}

    void Entered(GameState state) {
        // Every change is recorded, because a state can come and go within a single frame, where a
        // look at the current state between frames would miss it.
        entered.push_back(state);
        // The numbers of a battle as it ends, before its scene goes.
        if ((state == GameState::WaitComplete || state == GameState::WaitGameOver) && Song::instance)
            lastResult = BattleResult::Of(*Song::instance);
    }

    void Boot();
    // One frame; while a song is prepared, paced so its workers keep up. Whether it counts
    // towards a limit.
    bool Frame();
    void Run(const Scenario::Step& step);
    void Until(const Scenario::Step& step);
    void Click(const Scenario::Step& step);
    void Key(const std::string& key);
    void Play(const Scenario::Step& step);
    void Shot(const std::string& file);
    void MoveDate(engine::TimeSpan shift);
    void Focus(bool focused);
    void Pointer(const Scenario::Step& step);
    void RequireRunning() {
        if (host.app().hasQuit()) throw StepFailure("the game has quit");
    }

    Scenario scenario;
    engine::AudioDevice audio;
    GameHost host;
    engine::Display* display = nullptr;
    ReplayCursor replay;
    engine::Delegate<void(GameState, GameState, const std::any&)> onStateChanged;
    // States entered since the latest until began; that step clears the list.
    std::vector<GameState> entered;
    json lastResult;
    // When the preparation now under way was first seen, or empty when none is.
    std::optional<std::chrono::steady_clock::time_point> preparingSince;
};

// Registers the state listener before the first frame runs, so no change during loading is missed,
// and sets up the display and hooks before stepping until the main scene is loaded. Run calls it
// once, before any step, since the steps use the display made here.
void ScenarioRunner::State::Boot() {
    GameStateManager::OnStateChanged.Add(onStateChanged);
    display = &host.EnableDisplay(engine::DisplayKind::Headless);
    // Only the frames kept as shots are drawn.
    display->renderer().SetDrawEveryFrame(false);
    // Replaying in the Input phase makes scripted presses arrive where real ones would in the
    // frame.
    host.app().AddFrameHook(engine::FramePhase::Input, [this] { replay.Frame(); });
    // No sound card pulls samples from the loopback device, so each game frame has to render its
    // own share.
    host.app().AddFrameHook(engine::FramePhase::Render, [this] { audio.Render(kLoopbackFramesPerFrame); });
    if (!host.StepUntil([this] { return host.isBooted(); }, kBootFrames))
        throw StepFailure("the game could not load its main scene");
}

bool ScenarioRunner::State::Frame() {
    // Sampled before the step, so the frame in which a preparation begins still counts towards the
    // limit.
    const bool preparing = SongPreparing();
    if (!preparing) {
        // Clearing the start time gives the next song the full two minutes.
        preparingSince.reset();
        host.Step();
        // The services' workers (a remote configuration fetch, say) answer in real time.
        if (sdk::FirebaseApp::IsWorking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!preparingSince) preparingSince = now;
    // Measured in real time, since the workers do not follow the game's manual clock. This also
    // bounds an until whose limit stands still while a song is prepared.
    if (now - *preparingSince > kPreparationLimit) throw StepFailure("the song could not be prepared in time");
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
}

void ScenarioRunner::State::Run(const Scenario::Step& step) {
    RequireRunning();
    switch (step.kind) {
        case Scenario::Kind::Wait:
            // Frame's answer is ignored, so frames spent preparing a song use up the wait too. If
            // the game quits, the wait ends early without an error, and the next step, if there is
            // one, fails in RequireRunning.
            for (int frame = 0; frame < FramesFor(step.ms) && !host.app().hasQuit(); ++frame) Frame();
            break;
        case Scenario::Kind::Until:
            Until(step);
            break;
        case Scenario::Kind::Click:
            Click(step);
            break;
        case Scenario::Kind::Key:
            Key(step.text);
            break;
        case Scenario::Kind::Play:
            Play(step);
            break;
        case Scenario::Kind::Advert:
            sdk::AdNetworkSettings::Current().SetFillForAll(step.fill);
            break;
        case Scenario::Kind::Shot:
            Shot(step.text);
            break;
        case Scenario::Kind::Date:
            MoveDate(step.shift);
            break;
        case Scenario::Kind::Focus:
            Focus(step.focused);
            break;
        case Scenario::Kind::Pointer:
            Pointer(step);
            break;
        case Scenario::Kind::Dump:
            // Nothing to do on the game itself; ScenarioRunner::Run prints the dump after this
            // returns, as it holds the output stream.
            break;
    }
}

void ScenarioRunner::State::Until(const Scenario::Step& step) {
    const std::optional<GameState> state = StateNamed(step.text);
    // Forgets states passed through during earlier steps, so an old visit cannot satisfy this
    // wait. A state that is already current still does, without running a frame.
    entered.clear();
    const auto reached = [&] {
        // A screen that is shown but covered does not count yet, so a click placed after this step
        // is not aimed at something behind a popup.
        if (!state) return UiQuery::IsShown(step.text) && !UiQuery::IsCovered();
        return GameStateManager::CurrentState() == *state || std::find(entered.begin(), entered.end(), *state) != entered.end();
    };
    const int limit = FramesFor(step.ms);
    for (int counted = 0; !reached();) {
        // Checked after reached, so the last allowed frame can still succeed. The default 30000 ms
        // allows 1800 counted frames, and frames spent preparing a song come on top.
        if (counted >= limit)
            throw StepFailure((state ? "the state " : "the screen or popup ") + step.text + " did not come within " +
                              std::to_string(step.ms) + " ms (the state is " +
                              std::string(ToString(GameStateManager::CurrentState())) + ")");
        if (host.app().hasQuit()) throw StepFailure("the game quit before " + step.text + " came");
        if (Frame()) ++counted;
    }
}

void ScenarioRunner::State::Click(const Scenario::Step& step) {
    // Without an advert in front, a missing button fails at once; waiting for a screen is the job
    // of until.
    auto button = UiQuery::Find(step.text, step.near);
    // An advert takes every press: wait for the button to appear on it, or for the advert to go.
    for (int frame = 0; !button && UiQuery::AdvertInFront() && frame < FramesFor(kAdvertWaitMs); ++frame) {
        Frame();
        button = UiQuery::Find(step.text, step.near);
    }
    if (!button) {
        std::string shown;
        // Lists the labels on offer, so a mistyped name can be put right from the error alone.
        for (const UiQuery::ButtonView& view : UiQuery::Buttons()) shown += (shown.empty() ? "" : ", ") + ("\"" + view.label + "\"");
        throw StepFailure("no button \"" + step.text + "\"" + (step.near.empty() ? "" : " near \"" + step.near + "\"") +
                          " (buttons: " + (shown.empty() ? "none" : shown) + ")");
    }
    // Press and release each get a frame of their own, so the game sees the button held in one
    // frame and let go in the next. Both use the point found before the press, even if the button
    // moves in between.
    display->input().InjectPointer(button->centre, true);
    Frame();
    display->input().InjectPointer(button->centre, false);
    Frame();
}

void ScenarioRunner::State::Key(const std::string& key) {
    display->input().InjectKey(key, true);
    Frame();
    display->input().InjectKey(key, false);
    Frame();
}

void ScenarioRunner::State::Play(const Scenario::Step& step) {
    DataManager::isAutoPlay = step.play == Scenario::PlayMode::Autoplay;
    // Any mode but script clears the script, so no lane is pressed from it, though the cursor
    // still taps the tap-to-play panel. A script set while a song is playing stays silent until
    // the next song starts.
    replay.SetScript(step.play == Scenario::PlayMode::Script ? step.script : std::nullopt);
}

void ScenarioRunner::State::Shot(const std::string& file) {
    // Drawing every frame is switched off in Boot, so the picture has to be drawn now, before it
    // is saved.
    display->renderer().Render();
    try {
        display->SaveScreenshot(file);
    } catch (const std::exception& error) {
        throw StepFailure("cannot save the shot " + file + ": " + error.what());
    }
}

void ScenarioRunner::State::MoveDate(engine::TimeSpan shift) {
    try {
        engine::WallClock::Move(shift);
    } catch (const std::out_of_range&) {
        throw StepFailure("the date would leave the years 0001 to 9999");
    }
}

// As the window reports a switch to another window and back, so the game reacts as it does on
// the desktop; one frame lets it.
void ScenarioRunner::State::Focus(bool focused) {
    using engine::PlatformEventType;
    display->Handle({.type = focused ? PlatformEventType::FocusGained : PlatformEventType::FocusLost});
    Frame();
}

// The mouse button, held from down to up, as a finger dragged over the screen would be; the input
// reads points from the bottom-left corner.
void ScenarioRunner::State::Pointer(const Scenario::Step& step) {
    engine::InputSystem& input = display->input();
    if (step.pointer == Scenario::PointerAct::Up) {
        // "up" carries no point, so the button is released wherever the pointer last was.
        input.InjectPointer(engine::Input::mousePosition(), false);
    } else {
        const float height = static_cast<float>(input.screenSize().height);
        // Flips y from the scenario's top-left origin: on a screen 720 high, y 100 becomes 620.
        // Down and move inject the same held press; only the point differs.
        input.InjectPointer({step.point.x, height - step.point.y}, true);
    }
    Frame();
}

ScenarioRunner::ScenarioRunner(Scenario scenario) : state_(std::make_unique<State>(std::move(scenario))) {}

// The event is static and outlives this runner. Leaving the callback registered would have it
// reach into a destroyed State at the next change.
ScenarioRunner::~ScenarioRunner() { GameStateManager::OnStateChanged.Remove(state_->onStateChanged); }

// Boots the game, then runs the steps in order and stops at the first failure. Each dump step
// writes one JSON line, and a last line carries "ok": true with a closing dump, or false with the
// step, line and reason. The return value matches it: 0 for success, 1 for failure.
int ScenarioRunner::Run(std::ostream& out) {
    State& s = *state_;
    const auto failed = [&](int step, int line, const std::string& why) {
        out << json{{"ok", false}, {"step", step}, {"line", line}, {"error", why}}.dump() << std::endl;
        return 1;
    };
    try {
        s.Boot();
    } catch (const std::exception& error) {
        return failed(0, 0, error.what());
    }
    const auto& steps = s.scenario.steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        try {
            s.Run(steps[i]);
        } catch (const std::exception& error) {
            return failed(static_cast<int>(i + 1), steps[i].line, error.what());
        }
        // std::endl flushes, so a program reading the output gets each dump while the run goes on.
        if (steps[i].kind == Scenario::Kind::Dump) out << ScenarioDump::Now(s.lastResult).dump() << std::endl;
    }
    json end = ScenarioDump::Now(s.lastResult);
    end["ok"] = true;
    out << end.dump() << std::endl;
    s.host.Quit();
    return 0;
}

}  // namespace game
