// The running program: owns clock, time, scenes, routines and queues, and runs the frame loop.
#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The single slot behind current(), returned by reference so that the constructor and destructor
// can assign it.
Application*& CurrentApplication() {
    static Application* app = nullptr;
    return app;
}

std::uint64_t NextRun() {
    static std::uint64_t made = 0;
    return ++made;
}

// Checked while clock_ is being initialised, because time_ is built from *clock_ right after,
// before the constructor's body could test it.
std::unique_ptr<Clock> RequireClock(std::unique_ptr<Clock> clock) {
    if (!clock) throw std::invalid_argument("[Application] needs a clock");
    return clock;
}

}  // namespace

Application::Application(std::unique_ptr<Clock> clock)
    : run_(NextRun()), clock_(RequireClock(std::move(clock))), time_(*clock_) {
    // Throwing here leaves the other application's slot intact: the destructor, which clears it,
    // does not run for an object whose constructor threw.
    if (CurrentApplication()) throw std::logic_error("[Application] another application is already running");
    CurrentApplication() = this;
}

// The slot is cleared last, so hooks run by this teardown can still reach the application through
// current(). After an earlier Quit, Shutdown returns at once and only the remaining steps act.
Application::~Application() {
    Shutdown(false);
    // Hooks of the shutdown may have made new objects; they go too, before anything they use.
    sceneManager_.DestroyAll();
    routines_.Clear();
    CurrentApplication() = nullptr;
}

Application* Application::current() { return CurrentApplication(); }

Application& Application::Require() {
    Application* app = current();
    if (!app) throw std::logic_error("[Application] no application is running");
    return *app;
}

FrameHookToken Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const FrameHookToken token{++lastHookId_};
    hooks_[static_cast<std::size_t>(phase)].push_back({token.id, std::move(hook)});
    return token;
}

// During a pass a hook is only marked, since erasing it would shift the indices RunHooks is
// walking. The mark stops it from running again, and RunHooks sweeps its list at the end of the
// pass.
bool Application::RemoveFrameHook(FrameHookToken token) {
    for (auto& phase : hooks_)
        for (Hook& hook : phase)
            if (hook.id == token.id && !hook.removed) {
                hook.removed = true;
                if (hookPassDepth_ == 0) std::erase_if(phase, [](const Hook& h) { return h.removed; });
                return true;
            }
    return false;
}

void Application::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<std::size_t>(phase)];
    ++hookPassDepth_;
    // The count is fixed before the first hook runs, which is what makes hooks added during the
    // pass wait for the next one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].removed) continue;
        // Copied: the hook may add hooks and so move the list.
        const std::function<void()> run = list[i].run;
        try {
            run();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Application] frame hook threw: ") + e.what());
        } catch (...) {
            Log::Error("[Application] frame hook threw an unknown exception");
        }
    }
    --hookPassDepth_;
    std::erase_if(list, [](const Hook& h) { return h.removed; });
}

void Application::Step() {
    if (hasQuit_) return;
    if (inFrame_) throw std::logic_error("[Application] Step called from inside a frame");
    inFrame_ = true;
    try {
        RunFrame();
    } catch (...) {
        // Cleared on the way out of a throwing frame too, or each later Step would be refused as
        // nested.
        inFrame_ = false;
        throw;
    }
    inFrame_ = false;
    // Carries out a Quit made during the frame, once no frame code is on the stack any more.
    if (quitRequested_) Shutdown(true);
}

void Application::Step(int frames) {
    for (int i = 0; i < frames && !hasQuit_; ++i) Step();
}

void Application::RunFrame() {
    clock_->BeginFrame();
    time_.BeginFrame();
    RunHooks(FramePhase::Input);
    sceneManager_.ProcessLoading();
    components_.ForEach(
        [](Component& c) {
            if (!c.started_ && c.awoken_ && c.isActiveAndEnabled()) {
                // Set before the hook runs, so anything Start calls already sees the component as
                // started.
                c.started_ = true;
                c.Run(Component::Hook::Start);
            }
        },
        true);
    components_.ForEach([](Component& c) {
        // A component enabled too late for this frame's Start pass is skipped here, so Update does
        // not come before Start.
        if (c.started_ && c.isActiveAndEnabled()) c.Run(Component::Hook::Update);
    });
    routines_.ResumeFrameWaits();
    RunHooks(FramePhase::Tweens);
    components_.ForEach([](Component& c) {
        if (c.started_ && c.isActiveAndEnabled()) c.Run(Component::Hook::LateUpdate);
    });
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFrame();
    mainThreadQueue_.Drain();
    ProcessDestroyQueue();
}

void Application::Run() {
    using Wall = std::chrono::steady_clock;
    Wall::time_point next = Wall::now();
    while (!hasQuit_) {
        Step();
        const int fps = time_.targetFrameRate();
        // Without a target rate frames run back to back and the deadline stays behind; the stall
        // check below brings it up to date when a rate is set again.
        if (fps <= 0) continue;
        // Deadlines move by whole periods rather than from the end of the frame, so small delays
        // don't add up. At 50 fps, a frame that ends at 27 ms still waits for 40 ms; one that ends
        // at 45 ms resets the deadline to 45 and goes straight on.
        next += std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(1.0 / fps));
        const Wall::time_point now = Wall::now();
        // After a long stall, pace from now instead of rushing to catch up.
        if (next < now) next = now;
        if (!idleWork_) {
            std::this_thread::sleep_until(next);
            continue;
        }
        // Waits in slices of at most 1 ms with idle work between them. The work may call Quit,
        // which shuts down at once outside a frame, so hasQuit_ is tested on each turn.
        for (Wall::time_point at = now; at < next && !hasQuit_; at = Wall::now()) {
            idleWork_();
            std::this_thread::sleep_until(std::min(next, at + std::chrono::milliseconds(1)));
        }
    }
}

// Each request fills one of its two references and leaves the other null; ProcessDestroyQueue uses
// that to tell objects from components.
void Application::QueueDestroy(GameObject& object) { destroyQueue_.push_back({object, nullptr}); }

void Application::QueueDestroy(Component& component) { destroyQueue_.push_back({nullptr, component}); }

void Application::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<DestroyRequest> batch;
        // Swapped out because OnDestroy hooks may queue more while the batch is walked; those land
        // in the emptied queue and the outer loop takes them up in the same frame.
        batch.swap(destroyQueue_);
        for (const DestroyRequest& request : batch) {
            // Targets are looked up only now, so a request whose reference has become null is
            // passed over.
            if (GameObject* object = request.object.get())
                Object::DestroyImmediate(*object);
            else if (Component* component = request.component.get())
                Object::DestroyImmediate(*component);
        }
    }
}

// Disabled components are visited too: only the object's active state is tested, not the
// component's own.
template <class Fn>
void Application::ForEachAwake(Fn&& fn) {
    components_.ForEach([&fn](Component& c) {
        if (c.awoken_ && !c.destroying_ && c.gameObject().activeInHierarchy()) fn(c);
    });
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before the callbacks, so they read the new value and a repeated call from one of them
    // returns at once.
    paused_ = paused;
    ForEachAwake([paused](Component& c) { c.RunPause(paused); });
}

void Application::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    ForEachAwake([focused](Component& c) { c.RunFocus(focused); });
}

void Application::Quit() {
    quitRequested_ = true;
    if (!inFrame_) Shutdown(true);
}

// hasQuit_ is set first, so a Quit made by one of the hooks below returns without starting over.
// Quit hooks run while every object still exists; pending destroy requests are dropped after
// DestroyAll.
void Application::Shutdown(bool notifyQuit) {
    if (hasQuit_) return;
    hasQuit_ = true;
    quitRequested_ = true;
    if (notifyQuit) ForEachAwake([](Component& c) { c.Run(Component::Hook::Quit); });
    sceneManager_.DestroyAll();
    destroyQueue_.clear();
    routines_.Clear();
}

}  // namespace engine
