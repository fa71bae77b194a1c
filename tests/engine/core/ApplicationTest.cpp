// Frame hooks in their slots, pause and focus notices, and the quit sequence.
#include "engine/core/Application.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Application;
using engine::FramePhase;
using engine::GameObject;
using engine::Routine;
using engine::Wait;
using testing_support::EngineTest;
using testing_support::HookRecorder;

namespace {

using Lines = std::vector<std::string>;

// Journals where in the frame a coroutine resumes from each of two waits. Start launches the
// routine, which then alternates between the two for as long as it lives.
class RoutineHost : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    void Start() override {
        HookRecorder::Start();
        StartCoroutine(Tick());
    }

private:
    Routine Tick() {
        for (;;) {
            // Waiting before the first Write keeps the routine silent in the frame that starts it.
            // From then on both lines fall in the same frame, "routine" after Update and "end of
            // frame" after the render hooks.
            co_await Wait::NextFrame();
            Write("routine");
            co_await Wait::EndOfFrame();
            Write("end of frame");
        }
    }
};

// Asks to quit from inside a frame.
class Quitter : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    void Update() override {
        HookRecorder::Update();
        // Compared with == so that Quit is asked for once, in the third Update. The base call
        // comes first, so that Update is still journaled.
        if (++frames_ == 3) Application::Require().Quit();
    }

private:
    int frames_ = 0;
};

}  // namespace

TEST_F(EngineTest, FrameHooksRunInTheirSlots) {
    GameObject::Create("go").AddComponent<RoutineHost>(journal_, "C");
    // Runs Start and takes the routine to its first wait, so the step under test is an ordinary
    // frame without a Start line.
    app().Step();
    for (auto phase : {FramePhase::Input, FramePhase::Tweens, FramePhase::Render}) {
        const char* name = phase == FramePhase::Input ? "input" : phase == FramePhase::Tweens ? "tweens" : "render";
        // The name is captured by value because the hook outlives this loop iteration.
        app().AddFrameHook(phase, [this, name] { journal_.Add(name); });
    }
    app().mainThreadQueue().Enqueue([this] { journal_.Add("queue"); });
    journal_.Take();
    app().Step();
    EXPECT_EQ(journal_.Take(), (Lines{"input", "C.Update", "C.routine", "tweens", "C.LateUpdate", "render",
                                      "C.end of frame", "queue"}));
}

TEST_F(EngineTest, FrameHookRemovedFromInsideAHookStopsRunning) {
    int a = 0;
    int b = 0;
    // Declared before the first hook because that hook captures it by reference; it receives its
    // value only when the second hook is added, still before any step.
    engine::FrameHookToken second;
    const engine::FrameHookToken first = app().AddFrameHook(FramePhase::Tweens, [&] {
        ++a;
        app().RemoveFrameHook(second);
    });
    second = app().AddFrameHook(FramePhase::Tweens, [&] { ++b; });
    // The first hook runs first and removes the second before its turn in frame 1, so b stays 0.
    // In frames 2 and 3 it removes the same token again, which must do no harm.
    app().Step(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    // The result tells whether the hook was still registered, so a second removal returns false.
    EXPECT_TRUE(app().RemoveFrameHook(first));
    EXPECT_FALSE(app().RemoveFrameHook(first));
    app().Step();
    EXPECT_EQ(a, 3);
}

TEST_F(EngineTest, PauseAndFocusReachAwakeComponentsOnActiveObjectsOnChange) {
    GameObject::Create("on").AddComponent<HookRecorder>(journal_, "On");
    // Awake has already run when the component is disabled, so it still gets the notices; the
    // component added to the inactive object below never woke and gets none.
    GameObject::Create("disabled").AddComponent<HookRecorder>(journal_, "Disabled").SetEnabled(false);
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<HookRecorder>(journal_, "Inactive");
    journal_.Take();

    app().SetPaused(true);
    // Repeating the current state is no change and adds no lines to the journal.
    app().SetPaused(true);
    app().SetFocus(false);
    app().SetPaused(false);
    EXPECT_EQ(journal_.Take(), (Lines{"On.Pause(true)", "Disabled.Pause(true)", "On.Focus(false)",
                                      "Disabled.Focus(false)", "On.Pause(false)", "Disabled.Pause(false)"}));
}

TEST_F(EngineTest, QuitInsideAFrameFinishesTheFrameThenNotifiesAndDestroysEverything) {
    GameObject& keeper = GameObject::Create("keeper");
    keeper.AddComponent<HookRecorder>(journal_, "K");
    engine::Object::DontDestroyOnLoad(keeper);
    GameObject::Create("quitter").AddComponent<Quitter>(journal_, "Q");
    // Leaves the quitter's counter at 2, so its third Update, the one that quits, happens inside
    // Run.
    app().Step(2);
    journal_.Take();

    // Run returns once the quit is complete. Quit notices go to K before Q, but destruction goes
    // the other way round, Q before K.
    app().Run();
    EXPECT_TRUE(app().hasQuit());
    // The persistent scene goes last, so long-lived managers outlive the scenes they serve.
    EXPECT_EQ(journal_.Take(), (Lines{"K.Update", "Q.Update", "K.LateUpdate", "Q.LateUpdate", "K.OnApplicationQuit",
                                      "Q.OnApplicationQuit", "Q.OnDisable", "Q.OnDestroy", "K.OnDisable",
                                      "K.OnDestroy"}));
    EXPECT_EQ(app().components().size(), 0u);
    app().Step();
    EXPECT_TRUE(journal_.Take().empty());
}

TEST(Application, OnlyOneRunsAtATimeAndItsEndDestroysWhatIsLeft) {
    // Declared outside the block so that it outlives the application, whose destructor still makes
    // the recorder write to it.
    testing_support::Journal journal;
    {
        Application app(std::make_unique<engine::ManualClock>());
        EXPECT_EQ(Application::current(), &app);
        // The failed construction must leave the running application in place, since the next line
        // creates an object in it.
        EXPECT_THROW(Application(std::make_unique<engine::ManualClock>()), std::logic_error);
        // No step follows, so the journal has Awake and OnEnable but no Start before the teardown
        // at the end of the block.
        GameObject::Create("go").AddComponent<HookRecorder>(journal, "A");
    }
    EXPECT_EQ(Application::current(), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_THROW(GameObject::Create("orphan"), std::logic_error);
    // No application is running by now, so the exception can only concern the missing clock.
    EXPECT_THROW(Application(nullptr), std::invalid_argument);
}
