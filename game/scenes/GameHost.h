// Boots the whole game and drives its frames: on the manual clock for tests and headless
// runs, on the real clock for play.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/runtime/Display.h"
#include "engine/tween/TweenManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameServices.h"

namespace game {

class GameHost {
public:
    enum class ClockKind { Manual, Real };

    using Content = GameScenes::Content;

    explicit GameHost(ClockKind clock = ClockKind::Manual, Content content = Content::Battle);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Application& app() { return app_; }
    engine::TweenManager& tweens() { return tweens_; }

    void Step(int frames = 1) { app_.Step(frames); }
    // Steps until `done` holds, at most `maxFrames`; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    // Frames paced in real time until Quit.
    void Run() { app_.Run(); }
    void Quit() { app_.Quit(); }

    // Draws the frames and reads input: a window for play, off-screen for headless runs and
    // screenshots. Once only (std::logic_error after); what Display throws without a window.
    engine::Display& EnableDisplay(engine::DisplayKind kind);
    // Null until EnableDisplay.
    engine::Display* display() { return display_.get(); }

    // The main scene is loaded, its managers exist and the progress is loaded.
    bool isBooted();

private:
    // The whole game's outside services; they outlive the objects, which may still log events.
    std::unique_ptr<GameServices> services_;
    // Declared before the application so it outlives the objects, whose OnDestroy may still kill tweens.
    engine::TweenManager tweens_;
    engine::Application app_;
    // Goes before the application, so its frame hooks leave a live one.
    std::unique_ptr<engine::Display> display_;
};

}  // namespace game
