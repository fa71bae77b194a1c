// Loading the menu backdrop and the play scene on top of the main scene, one at a time.
#include "game/flow/screenflow/SceneHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/game/flow/screenflow/ScreenFlowTest.h"

using game::SceneHelper;

namespace {

// Runs SceneHelper::DoLoadScene as a coroutine on the test's host and steps the app until it ends,
// then checks the answer, the loaded scenes in order and the log. BootMain leaves just the main
// scene loaded, and each successful load puts one scene on top of it, replacing the one already
// there. The Load helper gives back the callback's answer, so a load that never answered stays
// distinct from one that failed.
class SceneHelperTest : public testing_support::ScreenFlowTest {
protected:
    void SetUp() override { BootMain(); }

    // Runs DoLoadScene to its end; the callback's answer, if it came.
    std::optional<bool> Load(const std::string& name, int maxFrames = 600) {
        // Stays empty until the callback comes, so comparing with false also fails when no answer
        // was given at all.
        std::optional<bool> result;
        bool ended = false;
        host().StartCoroutine(engine::Routine::FromCallable([&]() -> engine::Routine {
            co_await SceneHelper::DoLoadScene(name, [&result](bool ok) { result = ok; });
            // Set after the whole routine, not in the callback, so the frames run on until
            // DoLoadScene has finished whatever it does after answering.
            ended = true;
        }));
        for (int frame = 0; frame < maxFrames && !ended; ++frame) app().Step();
        return result;
    }
};

TEST_F(SceneHelperTest, OnlyTheMainSceneLoadedSkipsTheUnload) {
    engine::LogCapture log;
    EXPECT_EQ(Load("3_Battle"), true);
    // With nothing but the main scene loaded there is no second scene to take away, so no unload
    // may be logged.
    EXPECT_FALSE(log.Contains("OnSceneUnloaded"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnSceneLoaded: 3_Battle"));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"1_Main", "3_Battle"}));
    EXPECT_EQ(app().sceneManager().GetActiveScene()->name(), "3_Battle");
    EXPECT_TRUE(SceneHelper::isLoaded);
}

TEST_F(SceneHelperTest, ASecondSceneOnTopIsReplacedAndTheLoadingBarMovesMeanwhile) {
    ASSERT_EQ(Load("2_Idle"), true);
    // The first load moved the bar as well; starting from zero leaves only the steps of the
    // replacement.
    game::UILoadGame::currentProcess = 0.0f;
    engine::LogCapture log;
    EXPECT_EQ(Load("3_Battle"), true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnSceneUnloaded: 2_Idle"));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"1_Main", "3_Battle"}));
    // One step for each frame of the unload and of the load.
    EXPECT_GT(game::UILoadGame::currentProcess, 0.0f);
    // Allows six steps for unload and load together, plus a little for float rounding.
    EXPECT_LE(game::UILoadGame::currentProcess, 6 * game::UILoadGame::kStep + 1e-6f);
}

TEST_F(SceneHelperTest, TwoLoadsAtOnceRunOneAfterTheOther) {
    std::vector<bool> answers;
    // Both routines are started before a frame runs, so the second finds the first still in
    // progress. Had they overlapped, the backdrop could have been left beside the play scene.
    for (const char* name : {"2_Idle", "3_Battle"})
        host().StartCoroutine(SceneHelper::DoLoadScene(name, [&answers](bool ok) { answers.push_back(ok); }));
    app().Step(600);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"1_Main", "3_Battle"}));
}

TEST_F(SceneHelperTest, FailuresAnswerFalse) {
    // The fixture registers no scene of that name; the caller gets an answer instead of waiting
    // for a load that cannot happen.
    EXPECT_EQ(Load("9_Unknown"), false);
    SceneHelper* helper = SceneHelper::instance;
    // Removes the helper at once rather than at the end of the frame, so the next load already
    // finds none.
    engine::Object::DestroyImmediate(helper->gameObject());
    EXPECT_EQ(Load("3_Battle"), false);
}

TEST_F(SceneHelperTest, ASecondHelperDestroysItself) {
    SceneHelper* first = SceneHelper::instance;
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<SceneHelper>();
    // Gives the duplicate a frame to go; the check after it asks for the component only, since the
    // object that carried it stays.
    app().Step();
    EXPECT_EQ(SceneHelper::instance, first);
    EXPECT_EQ(other.GetComponent<SceneHelper>(), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(Load("2_Idle"), true);
    // A duplicate still listening to scene events would log the same load a second time, so the
    // count must be exactly one.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "OnSceneLoaded: 2_Idle"), 1);
}

}  // namespace
