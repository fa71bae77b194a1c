// Scene loading: single and additive, async with held activation, unloading and notifications.
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/EngineFixture.h"

using engine::AsyncOperation;
using engine::Delegate;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using testing_support::HookRecorder;

namespace {

using Lines = std::vector<std::string>;

// Checks scene loading against a journal of life-cycle calls. The constructor registers four small
// scenes, each building one root object whose recorder writes to the journal, and two listeners
// add loaded and unloaded lines to the same journal, so a single list shows how hooks and
// notifications interleave. Tests queue requests on the scene manager, advance the application
// with Step, then compare the loaded names and the journal. Requests take effect inside Step, so
// several tests check the state on both sides of it.
class SceneManagerTest : public testing_support::EngineTest {
protected:
    SceneManagerTest() {
        // Registration order fixes the build index: 2_Idle comes third and gets index 2, and
        // LoadScene(3) means 3_Battle.
        for (const char* name : {"0_Splash", "1_Main", "2_Idle", "3_Battle"})
            scenes().RegisterScene(name, [this, name](Scene& scene) {
                // Tagging the recorder with the scene name gives journal lines such as
                // 1_Main.Awake, which keep the scenes apart.
                scene.CreateGameObject(std::string("root of ") + name).AddComponent<HookRecorder>(journal_, name);
            });
        scenes().sceneLoaded.Add(Delegate<void(Scene&, LoadSceneMode)>(this, [this](Scene& s, LoadSceneMode mode) {
            journal_.Add("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        }));
        scenes().sceneUnloaded.Add(
            Delegate<void(Scene&)>(this, [this](Scene& s) { journal_.Add("unloaded " + s.name()); }));
    }

    SceneManager& scenes() { return app().sceneManager(); }

    Lines LoadedNames() {
        Lines names;
        for (int i = 0; i < scenes().sceneCount(); ++i) names.push_back(scenes().GetSceneAt(i).name());
        return names;
    }
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesScenesInTheNextLoadingStep) {
    scenes().LoadScene("1_Main");
    scenes().LoadScene("2_Idle", LoadSceneMode::Additive);
    EXPECT_EQ(scenes().sceneCount(), 0);
    app().Step();
    EXPECT_EQ(LoadedNames(), (Lines{"1_Main", "2_Idle"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "1_Main");
    EXPECT_EQ(scenes().GetSceneByName("2_Idle")->buildIndex(), 2);
    // Each scene is awakened, enabled and announced before the next queued one begins. Start waits
    // until both are in, and LateUpdate follows both Updates.
    EXPECT_EQ(journal_.Take(), (Lines{"1_Main.Awake", "1_Main.OnEnable", "loaded 1_Main single", "2_Idle.Awake",
                                      "2_Idle.OnEnable", "loaded 2_Idle additive", "1_Main.Start", "2_Idle.Start",
                                      "1_Main.Update", "2_Idle.Update", "1_Main.LateUpdate", "2_Idle.LateUpdate"}));

    // A single load tears down both old scenes, in load order, before 3_Battle wakes. The list
    // holds only new lines because the earlier Take emptied the journal.
    scenes().LoadScene(3);
    app().Step();
    EXPECT_EQ(LoadedNames(), (Lines{"3_Battle"}));
    EXPECT_EQ(journal_.Take(), (Lines{"1_Main.OnDisable", "1_Main.OnDestroy", "unloaded 1_Main", "2_Idle.OnDisable",
                                      "2_Idle.OnDestroy", "unloaded 2_Idle", "3_Battle.Awake", "3_Battle.OnEnable",
                                      "loaded 3_Battle single", "3_Battle.Start", "3_Battle.Update",
                                      "3_Battle.LateUpdate"}));
}

TEST_F(SceneManagerTest, HeldActivationStaysAtNinetyPercentAndBlocksLaterRequests) {
    scenes().LoadScene("1_Main");
    app().Step();
    journal_.Take();

    std::shared_ptr<AsyncOperation> op = scenes().LoadSceneAsync("3_Battle", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Has to precede the first Step, since a load that is not held activates there.
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->OnCompleted([&](AsyncOperation& done) {
        EXPECT_TRUE(done.isDone());
        ++completions;
    });
    std::shared_ptr<AsyncOperation> later = scenes().LoadSceneAsync("2_Idle", LoadSceneMode::Additive);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    // Five frames pass and the held load still waits at 0.9. The later request queues behind it
    // although it was never held itself, so the count stays at 1_Main alone.
    app().Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(later->isDone());
    EXPECT_EQ(scenes().sceneCount(), 1);

    // Permission alone completes nothing: the callback count stays 0 until the next Step, which
    // finishes both loads in request order.
    op->SetAllowSceneActivation(true);
    EXPECT_EQ(completions, 0);
    app().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(later->isDone());
    EXPECT_EQ(LoadedNames(), (Lines{"1_Main", "3_Battle", "2_Idle"}));
    // Additive loads leave the active scene as it was; switching takes an explicit SetActiveScene.
    EXPECT_EQ(scenes().GetActiveScene()->name(), "1_Main");
    EXPECT_TRUE(scenes().GetSceneByName("3_Battle")->isLoaded());
    EXPECT_TRUE(scenes().SetActiveScene(*scenes().GetSceneByName("3_Battle")));

    int lateCallbacks = 0;
    // A callback added after completion runs at once, inside OnCompleted, with no further Step.
    op->OnCompleted([&](AsyncOperation&) { ++lateCallbacks; });
    EXPECT_EQ(lateCallbacks, 1);
}

TEST_F(SceneManagerTest, LoadRequestedDuringALoadWaitsForTheNextFrame) {
    // This builder runs while chain is loading, so its own request is left for the following Step:
    // chain alone first, then chain and 2_Idle.
    scenes().RegisterScene("chain", [this](Scene&) { scenes().LoadScene("2_Idle", LoadSceneMode::Additive); });
    scenes().LoadScene("chain");
    app().Step();
    EXPECT_EQ(LoadedNames(), (Lines{"chain"}));
    app().Step();
    EXPECT_EQ(LoadedNames(), (Lines{"chain", "2_Idle"}));
}

TEST_F(SceneManagerTest, UnloadingMovesTheActiveSceneAndRefusesTheLastOne) {
    engine::LogCapture log;
    scenes().LoadScene("1_Main");
    scenes().LoadScene("2_Idle", LoadSceneMode::Additive);
    app().Step();
    // Makes the scene about to be unloaded the active one, so that the role has to pass to 1_Main.
    ASSERT_TRUE(scenes().SetActiveScene(*scenes().GetSceneByName("2_Idle")));
    journal_.Take();

    std::shared_ptr<AsyncOperation> op = scenes().UnloadSceneAsync("2_Idle");
    ASSERT_TRUE(op);
    // A second request for a scene already waiting to unload yields null, while the scene still
    // counts as loaded until Step.
    EXPECT_EQ(scenes().UnloadSceneAsync("2_Idle"), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 2);
    app().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(LoadedNames(), (Lines{"1_Main"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "1_Main");
    const Lines lines = journal_.Take();
    // Compares only the first three lines, as the same Step goes on to update 1_Main and journals
    // that too.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"2_Idle.OnDisable", "2_Idle.OnDestroy", "unloaded 2_Idle"}));

    // Two separate refusals: 1_Main is the last scene left, and 3_Battle is registered but not
    // loaded.
    EXPECT_EQ(scenes().UnloadSceneAsync("1_Main"), nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync("3_Battle"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unloading the last loaded scene '1_Main' is not supported"));
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(scenes().LoadSceneAsync("9_Nowhere"), nullptr);
    // Indices 0 to 3 are registered, so 17 is refused like the unknown name; together they make
    // the two errors counted below.
    scenes().LoadScene(17);
    app().Step();
    EXPECT_EQ(scenes().sceneCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SceneManager] Scene '9_Nowhere' couldn't be loaded"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "couldn't be loaded"), 2);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadSurvivesSingleLoads) {
    scenes().LoadScene("1_Main");
    app().Step();
    GameObject& keeper = GameObject::Create("keeper");
    keeper.AddComponent<HookRecorder>(journal_, "K");
    GameObject& child = GameObject::Create("keeper child", keeper.transform());
    engine::Object::DontDestroyOnLoad(keeper);
    engine::Object::DontDestroyOnLoad(child);
    EXPECT_EQ(&keeper.scene(), scenes().persistentScene());
    EXPECT_EQ(&child.scene(), scenes().persistentScene());
    journal_.Take();

    scenes().LoadScene("3_Battle");
    app().Step();
    EXPECT_EQ(GameObject::Find("keeper"), &keeper);
    EXPECT_EQ(GameObject::Find("root of 1_Main"), nullptr);
    // The persistent scene is left out of sceneCount: keeper is alive, yet only 3_Battle is
    // counted.
    EXPECT_EQ(scenes().sceneCount(), 1);
    const Lines lines = journal_.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "K.OnDestroy"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "K.Update"), 1);
}

TEST_F(SceneManagerTest, ObjectsMadeOutsideAnySceneGoToTheActiveOne) {
    GameObject& early = GameObject::Create("early");
    // With no scene loaded, a new object still gets one, named Untitled, which the following
    // single load removes together with the object.
    EXPECT_EQ(early.scene().name(), "Untitled");
    scenes().LoadScene("1_Main");
    app().Step();
    EXPECT_EQ(GameObject::Find("early"), nullptr);
    EXPECT_EQ(&GameObject::Create("late").scene(), scenes().GetActiveScene());
}
