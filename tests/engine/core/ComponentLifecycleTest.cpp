// Order in which the engine calls component hooks, from adding a component to its destruction.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/engine/core/EngineFixture.h"

using engine::GameObject;
using engine::Object;
using testing_support::EngineTest;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {

using Lines = std::vector<std::string>;

// One row of the table: a name for failure messages, an optional arrangement, the step under test
// and the exact lines it must journal. A null arrange means the row needs no setup.
struct HookCase {
    const char* name;
    // Sets up objects; what it journals is dropped.
    std::function<void(engine::Application&, Journal&)> arrange;
    // The step under test; everything it journals is compared.
    std::function<void(engine::Application&, Journal&)> act;
    Lines expected;
};

// Dereferences the lookup without a check, so the named object must exist; Find returns null for
// an unknown name.
GameObject& Find(const char* name) { return *GameObject::Find(name); }

// Adds a recorder that, on its first Update, adds a second recorder to the same object.
class Spawner : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    void Update() override {
        HookRecorder::Update();
        // B is added while A's Update is still running. The base call above has already journaled
        // A.Update, so B.Awake comes after it, and the flag keeps later Updates from adding more.
        if (!spawned_) gameObject().AddComponent<HookRecorder>(journal(), "B");
        spawned_ = true;
    }

private:
    bool spawned_ = false;
};

// Each row runs in an application and journal of its own, so rows can reuse names such as "go"
// without meeting each other's objects.
const HookCase kCases[] = {
    {"AddToActiveObjectWakesAtOnceAndStartsNextFrame", nullptr,
     [](engine::Application& app, Journal& j) {
         GameObject::Create("go").AddComponent<HookRecorder>(j, "A");
         // Marks the moment AddComponent has returned: Awake and OnEnable come before it, Start
         // only inside the step.
         j.Add("added");
         app.Step();
     },
     {"A.Awake", "A.OnEnable", "added", "A.Start", "A.Update", "A.LateUpdate"}},
    {"AddToInactiveObjectWaitsForActivation",
     [](engine::Application&, Journal& j) {
         GameObject& go = GameObject::Create("go");
         // Deactivated before the component is added; the other way round, Awake would already run
         // during the arrangement and its line would be dropped.
         go.SetActive(false);
         go.AddComponent<HookRecorder>(j, "A");
     },
     [](engine::Application& app, Journal& j) {
         // An inactive object journals nothing during a whole frame, so "activate" is the first
         // expected line. No step follows the activation, hence no Start.
         app.Step();
         j.Add("activate");
         for (auto* root : app.sceneManager().GetActiveScene()->GetRootGameObjects()) root->SetActive(true);
     },
     {"activate", "A.Awake", "A.OnEnable"}},
    {"ChildUnderInactiveParentWakesWithTheParent",
     [](engine::Application&, Journal& j) {
         GameObject& parent = GameObject::Create("parent");
         parent.SetActive(false);
         parent.AddComponent<HookRecorder>(j, "P");
         GameObject::Create("child", parent.transform()).AddComponent<HookRecorder>(j, "C");
     },
     [](engine::Application& app, Journal& j) {
         auto* parent = app.sceneManager().GetActiveScene()->GetRootGameObjects().front();
         // The child's own flag changes nothing while its parent is inactive, so no hook appears
         // before "child set active". Activating the parent then wakes both, with the parent's two
         // hooks ahead of the child's.
         parent->transform().GetChild(0).gameObject().SetActive(true);
         j.Add("child set active");
         parent->SetActive(true);
     },
     {"child set active", "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
    {"DeactivatingParentDisablesChildrenParentFirst",
     [](engine::Application& app, Journal& j) {
         GameObject& parent = GameObject::Create("parent");
         parent.AddComponent<HookRecorder>(j, "P");
         GameObject::Create("child", parent.transform()).AddComponent<HookRecorder>(j, "C");
         // Gets the Start, Update and LateUpdate lines out of the way, so the step under test
         // shows OnDisable alone.
         app.Step();
     },
     [](engine::Application&, Journal&) { Find("parent").SetActive(false); },
     {"P.OnDisable", "C.OnDisable"}},
    {"ReactivationRunsOnEnableButNotAwakeOrStartAgain",
     [](engine::Application& app, Journal& j) {
         GameObject::Create("go").AddComponent<HookRecorder>(j, "A");
         app.Step();
         Find("go").SetActive(false);
     },
     [](engine::Application& app, Journal&) {
         auto* go = app.sceneManager().GetActiveScene()->GetRootGameObjects().front();
         go->SetActive(true);
         // The component started in the arrangement's frame, so this one goes from OnEnable
         // straight to Update.
         app.Step();
     },
     {"A.OnEnable", "A.Update", "A.LateUpdate"}},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](engine::Application& app, Journal& j) {
         GameObject& parent = GameObject::Create("parent");
         parent.AddComponent<HookRecorder>(j, "P");
         GameObject::Create("child", parent.transform()).AddComponent<HookRecorder>(j, "C");
         app.Step();
     },
     [](engine::Application& app, Journal& j) {
         Object::Destroy(Find("parent"));
         // Destroy only schedules: the object can still be found, and it and its child get a full
         // Update and LateUpdate in the next step. The teardown then makes two passes over the
         // tree, OnDisable for parent and child, then OnDestroy for parent and child.
         j.Add(GameObject::Find("parent") ? "still there" : "gone");
         app.Step();
         j.Add(GameObject::Find("parent") ? "still there" : "gone");
     },
     {"still there", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable", "C.OnDisable",
      "P.OnDestroy", "C.OnDestroy", "gone"}},
    {"StartRunsOnceBeforeTheFirstUpdate",
     [](engine::Application&, Journal& j) { GameObject::Create("go").AddComponent<HookRecorder>(j, "A"); },
     [](engine::Application& app, Journal&) { app.Step(3); },
     {"A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
    {"DisabledComponentStartsWhenFirstEnabled",
     [](engine::Application&, Journal& j) {
         // Awake and OnEnable have already run inside AddComponent when SetEnabled turns the
         // component off. That is why the expected lines hold a further OnEnable but no Awake.
         GameObject::Create("go").AddComponent<HookRecorder>(j, "A").SetEnabled(false);
     },
     [](engine::Application& app, Journal& j) {
         // A disabled component gets neither Start nor Update, so this frame journals nothing
         // before "enable".
         app.Step();
         j.Add("enable");
         Find("go").GetComponent<HookRecorder>()->SetEnabled(true);
         app.Step();
     },
     {"enable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"ComponentAddedDuringUpdateStartsNextFrame",
     [](engine::Application&, Journal& j) { GameObject::Create("go").AddComponent<Spawner>(j, "A"); },
     [](engine::Application& app, Journal& j) {
         // B wakes in the middle of this frame but gets no Update or LateUpdate in it. In frame 2
         // its Start comes ahead of A's Update, so starts precede all updates.
         app.Step();
         j.Add("frame 2");
         app.Step();
     },
     {"A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "frame 2", "B.Start", "A.Update", "B.Update",
      "A.LateUpdate", "B.LateUpdate"}},
    {"NeverActiveObjectIsDestroyedWithoutHooks",
     [](engine::Application&, Journal& j) {
         GameObject& go = GameObject::Create("go");
         // The component never wakes, so it has nothing to undo: destruction calls neither
         // OnDisable nor OnDestroy and the expected list is empty.
         go.SetActive(false);
         go.AddComponent<HookRecorder>(j, "A");
     },
     [](engine::Application& app, Journal&) {
         Object::Destroy(*app.sceneManager().GetActiveScene()->GetRootGameObjects().front());
         app.Step();
     },
     {}},
    {"DestroyedComponentLeavesItsObject",
     [](engine::Application& app, Journal& j) {
         GameObject& go = GameObject::Create("go");
         go.AddComponent<HookRecorder>(j, "A");
         go.AddComponent<HookRecorder>(j, "B");
         app.Step();
     },
     [](engine::Application& app, Journal& j) {
         // Both components have the same type, and GetComponent returns the one added first, A.
         // Destroying a component leaves its object and B in place, and B still gets its updates
         // in that frame.
         Object::Destroy(*Find("go").GetComponent<HookRecorder>());
         app.Step();
         j.Add(std::to_string(Find("go").GetComponents<HookRecorder>().size()) + " left");
     },
     {"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy", "1 left"}},
};

}  // namespace

TEST(ComponentLifecycle, HooksRunInEngineOrder) {
    for (const HookCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Must be declared before the application: locals are destroyed in reverse order, and the
        // application's end destroys the remaining objects, whose hooks write to this journal.
        Journal journal;
        engine::Application app(std::make_unique<engine::ManualClock>());
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.arrange) c.arrange(app, journal);
        journal.Take();
        c.act(app, journal);
        EXPECT_EQ(journal.Take(), c.expected);
    }
}

namespace {

class Thrower : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Deactivates its own object from OnEnable: later hooks must see the new state.
class SelfDeactivator : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    // The base call goes first so that OnEnable is journaled before the deactivation takes effect.
    void OnEnable() override {
        HookRecorder::OnEnable();
        gameObject().SetActive(false);
    }
};

}  // namespace

TEST_F(EngineTest, ThrowingHookIsLoggedAndOthersStillRun) {
    engine::LogCapture log;
    GameObject& go = GameObject::Create("bad");
    go.AddComponent<Thrower>();
    go.AddComponent<HookRecorder>(journal_, "A");
    // The exception must not leave Step. The recorder on the same object, added after the thrower,
    // still gets its Update and LateUpdate, and the log names the hook, the object and the
    // exception's text.
    app().Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Component] Update of 'bad' threw: boom"));
    EXPECT_EQ(journal_.Take(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineTest, HookThatDeactivatesItsObjectIsFollowedByOnDisable) {
    GameObject& go = GameObject::Create("go");
    // The object becomes inactive while AddComponent is still waking A, so OnDisable follows
    // within the same call.
    go.AddComponent<SelfDeactivator>(journal_, "A");
    // By now the object is inactive, so adding B runs none of its hooks.
    go.AddComponent<HookRecorder>(journal_, "B");
    EXPECT_FALSE(go.activeInHierarchy());
    EXPECT_EQ(journal_.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    // A is enabled again and switches the object off again from inside this call, without a second
    // Awake.
    go.SetActive(true);
    // B never wakes: the object is inactive again before its turn.
    EXPECT_EQ(journal_.Take(), (Lines{"A.OnEnable", "A.OnDisable"}));
}

TEST_F(EngineTest, DestroyImmediateRunsHooksAtOnceAndFreesTheObject) {
    GameObject& go = GameObject::Create("go");
    go.AddComponent<HookRecorder>(journal_, "A");
    journal_.Take();
    // Runs both hooks before returning, with no step needed. The reference go is dangling from
    // here on, so the checks below look the object up by name and count the registered components
    // instead.
    Object::DestroyImmediate(go);
    EXPECT_EQ(journal_.Take(), (Lines{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("go"), nullptr);
    EXPECT_EQ(app().components().size(), 0u);
}
