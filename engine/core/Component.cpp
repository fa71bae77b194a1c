// Base of every behaviour attached to a game object, with the engine's lifecycle hooks.
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Decides which lifecycle hooks a component is due and runs them so that their exceptions end up
// in the log. SetEnabled and changes in the owning object's activity lead to Refresh, which
// compares the current flags with what was already notified and calls Run for the difference.
// Routines are handed to the application's scheduler with the component as their owner.
const char* HookName(int hook) {
    // Indexed by the value of Component::Hook, so both lists must keep the same order: Awake is 0
    // and Quit is 7, which gives "OnApplicationQuit".
    static const char* const names[] = {"Awake",     "OnEnable",  "Start",     "Update",
                                        "LateUpdate", "OnDisable", "OnDestroy", "OnApplicationQuit"};
    return names[hook];
}

// A failing hook must not take the frame loop down with it.
template <class Fn>
void Guarded(const Component& component, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Component] ") + hook + " of '" + component.name() + "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[Component] ") + hook + " of '" + component.name() + "' threw an unknown exception");
    }
}

}  // namespace

// A copy starts its own hook history: were awoken_ carried over, Refresh would skip the copy's
// Awake.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    Application* app = Application::current();
    // With no current application there is no registry or scheduler to sign off from.
    if (!app) return;
    if (registered_) app->components().Remove(*this);
    if (routineCount_ > 0) app->routines().StopAll(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Application::Require().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) { Application::Require().routines().Stop(*this, routine); }

void Component::StopAllCoroutines() { Application::Require().routines().StopAll(*this); }

void Component::Run(Hook hook) {
    Guarded(*this, HookName(static_cast<int>(hook)), [this, hook] {
        switch (hook) {
            case Hook::Awake: Awake(); break;
            case Hook::OnEnable: OnEnable(); break;
            case Hook::Start: Start(); break;
            case Hook::Update: Update(); break;
            case Hook::LateUpdate: LateUpdate(); break;
            case Hook::OnDisable: OnDisable(); break;
            case Hook::OnDestroy: OnDestroy(); break;
            case Hook::Quit: OnApplicationQuit(); break;
        }
    });
}

void Component::RunPause(bool paused) {
    Guarded(*this, "OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::RunFocus(bool focused) {
    Guarded(*this, "OnApplicationFocus", [this, focused] { OnApplicationFocus(focused); });
}

void Component::Refresh() {
    auto alive = [this] { return owner_->activeInHierarchy() && !destroying_; };
    if (alive() && !awoken_) {
        // Set before the hook because the hook can re-enter Refresh. If Awake calls
        // SetEnabled(false), the nested call does not run Awake again, and back here OnEnable is
        // skipped because enabled_ is now false.
        awoken_ = true;
        Run(Hook::Awake);
    }
    // Every step re-checks: the hook before it may have changed the object or this component.
    if (alive() && enabled_ && !enableNotified_) {
        enableNotified_ = true;
        Run(Hook::OnEnable);
    }
    // Pairs OnDisable with an earlier OnEnable; a component that was not notified goes without it.
    if ((!alive() || !enabled_) && enableNotified_) {
        enableNotified_ = false;
        Run(Hook::OnDisable);
    }
    StopRoutinesIfInactive();
}

void Component::StopRoutinesIfInactive() {
    if (routineCount_ == 0 || (owner_->activeInHierarchy() && !destroying_)) return;
    if (Application* app = Application::current()) app->routines().StopAll(*this);
}

}  // namespace engine
