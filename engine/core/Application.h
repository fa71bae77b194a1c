// The running program: owns clock, time, scenes, routines and queues, and runs the frame loop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FramePhase.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

// One frame, in this order (Step):
//  1. time          the clock steps (a manual clock by 1/60 s), then Time
//  2. input         FramePhase::Input hooks
//  3. scene loading queued loads and unloads (SceneManager)
//  4. Starts        every enabled component on an active object that has not started yet,
//                   including ones added by another Start in this step
//  5. Updates       components added during this step wait for the next frame (Start first)
//  6. routines      time, next-frame and condition waits
//  7. tweens        FramePhase::Tweens hooks (tweens and delayed calls)
//  8. LateUpdates
//  9. render        FramePhase::Render hooks
// 10. end of frame  routines waiting for Wait::EndOfFrame
// 11. queue         the main-thread action queue
// 12. destroy       objects and components handed to Destroy during the frame (and by the
//                   OnDestroy hooks this step runs)
// Components are visited in creation order in steps 4, 5 and 8.
//
// Only one application exists at a time; Time, Stopwatch, GameObject::Create and friends reach
// it through current().
class Application {
public:
    // Throws std::logic_error when another application is running, std::invalid_argument for no clock.
    explicit Application(std::unique_ptr<Clock> clock);
    // Destroys every remaining object (OnDisable, OnDestroy) without OnApplicationQuit.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();
    // current(), or std::logic_error when no application runs.
    static Application& Require();
    // Which application of the process this is, counting from 1: state kept for the whole
    // process can tell a later run (a test, an in-process session) from the one it was set in.
    std::uint64_t run() const { return run_; }

    Clock& clock() { return *clock_; }
    Time& time() { return time_; }
    SceneManager& sceneManager() { return sceneManager_; }
    RoutineScheduler& routines() { return routines_; }
    // Hand a reference to worker threads; it lives as long as the application.
    MainThreadQueue& mainThreadQueue() { return mainThreadQueue_; }
    ComponentRegistry& components() { return components_; }

    // Hooks run in the order added; one added during its phase first runs next frame.
    FrameHookToken AddFrameHook(FramePhase phase, std::function<void()> hook);
    // Safe at any time, also from inside a hook; false for an unknown or removed token.
    bool RemoveFrameHook(FrameHookToken token);

    // One frame. Does nothing once the application has quit. Not re-entrant.
    void Step();
    void Step(int frames);
    // Frames paced in wall-clock time to Time::targetFrameRate() until Quit().
    void Run();
    // Run calls it about every millisecond while it waits for the next frame (a window pumps
    // its events there, so they are stamped when they happen, not at the next frame). Empty
    // to sleep through the wait.
    void SetIdleWork(std::function<void()> work) { idleWork_ = std::move(work); }

    // OnApplicationPause / OnApplicationFocus to every awake component on an active object,
    // only when the value changes. Frames go on either way: the host decides whether to step.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    void SetFocus(bool focused);
    bool isFocused() const { return focused_; }

    // OnApplicationQuit to every awake component on an active object, then every object is
    // destroyed (OnDisable, OnDestroy). Inside a frame this happens when the frame ends.
    void Quit();
    bool isQuitting() const { return quitRequested_; }
    bool hasQuit() const { return hasQuit_; }

private:
    friend class Object;

    struct Hook {
        std::uint64_t id;
        std::function<void()> run;
        bool removed = false;
    };
    struct DestroyRequest {
        ObjectRef<GameObject> object;
        ObjectRef<Component> component;
    };

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void RunFrame();
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    template <class Fn>
    void ForEachAwake(Fn&& fn);
    void Shutdown(bool notifyQuit);

    std::uint64_t run_;
    std::unique_ptr<Clock> clock_;
    Time time_;
    ComponentRegistry components_;
    RoutineScheduler routines_;
    MainThreadQueue mainThreadQueue_;
    SceneManager sceneManager_;
    std::array<std::vector<Hook>, 3> hooks_;
    std::uint64_t lastHookId_ = 0;
    int hookPassDepth_ = 0;
    std::vector<DestroyRequest> destroyQueue_;
    std::function<void()> idleWork_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
