// Test scaffolding: an application on the manual clock and a component that journals its hooks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/ManualClock.h"

namespace testing_support {

// Gives tests an application whose time moves only when they step it, and a text record of the
// hooks that ran. Recorder components append to a journal as the application calls them, and a
// test takes the lines out to compare them with an expected list.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Leaves lines empty, so each Take returns only what was written since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes "<label>.<Hook>" for every hook; copyable, so it survives Instantiate.
class HookRecorder : public engine::Component {
public:
    // Keeps a pointer, so the journal must outlive the component, and a copy writes to the same
    // journal under the same label.
    HookRecorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    const std::string& label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("OnApplicationQuit"); }

    void Write(const std::string& hook) { journal_->Add(label_ + "." + hook); }
    Journal& journal() const { return *journal_; }

private:
    Journal* journal_;
    std::string label_;
};

// An application on a manual clock: every Step is exactly 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        auto clock = std::make_unique<engine::ManualClock>();
        // Must be read before the move below, which leaves the local pointer null.
        clock_ = clock.get();
        app_ = std::make_unique<engine::Application>(std::move(clock));
    }

    engine::Application& app() { return *app_; }
    engine::ManualClock& clock() { return *clock_; }

    // Declared before app_ and so destroyed after it: hooks that run while the application is torn
    // down still have a journal to write to.
    Journal journal_;

private:
    engine::ManualClock* clock_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace testing_support
