// Preparing a song: the loading bar's pace, the tap-to-play hand-over and the failure path.
#include "game/flow/screenflow/LoadGameContent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/flow/screenflow/ScreenFlowTest.h"

using game::GameState;
using game::GameStateManager;
using game::LoadGameContent;
using game::UILoadGame;

namespace {

// Prepares songs through LoadGameContent in the booted main scene and steps the app until the flow
// settles in Init, with the play scene active, or falls back to Idle with an error and a toast.
// Song makes the data handed in, and the fixture's MakeSongReadyOnInit decides whether the chart
// becomes ready. Each test that prepares a song calls LoadGame first, so the preparation starts
// from the loading state.
std::shared_ptr<game::SceneData> Song(const char* id) {
    auto scene = std::make_shared<game::SceneData>();
    // A null pointer leaves the id as SceneData creates it, which keeps "no id" a different case
    // from an empty string.
    if (id) scene->id = id;
    return scene;
}

class LoadGameContentTest : public testing_support::ScreenFlowTest {
protected:
    void SetUp() override { BootMain(); }
};

TEST_F(LoadGameContentTest, TheBarFillsAStepAFrameAtMostBeforeTheSongIsOffered) {
    MakeSongReadyOnInit(true);
    GameStateManager::LoadGame();
    LoadGameContent::PrepairDataToPlay(Song("song-1"));
    int frames = 0;
    // Runs until the song is offered and the bar is full, whichever comes later; last holds the
    // progress before each step, so the check inside sees one frame's gain at a time.
    for (float last = UILoadGame::currentProcess; GameStateManager::CurrentState() != GameState::Init || UILoadGame::currentProcess < 1.0f;
         last = UILoadGame::currentProcess) {
        ASSERT_LT(++frames, 600);
        app().Step();
        // The small extra allows for float rounding in the subtraction.
        EXPECT_LE(UILoadGame::currentProcess - last, UILoadGame::kStep + 1e-6f) << "frame " << frames;
    }
    // The lower bound follows from the step: if a frame adds at most kStep, an empty bar needs at
    // least 1 / kStep frames. A step of 0.02, for example, would need 50.
    EXPECT_GE(frames, std::lround(1.0f / UILoadGame::kStep));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Init);
    EXPECT_EQ(app().sceneManager().GetActiveScene()->name(), "3_Battle");
}

TEST_F(LoadGameContentTest, FailuresReturnToTheMenuWithTheToast) {
    struct Case {
        const char* name;
        std::shared_ptr<game::SceneData> scene;
        const char* reason;
    };
    // The audio still loads; only the chart stays unready, so the last case fails for the chart
    // and not for a missing clip.
    MakeSongReadyOnInit(false);
    // The chart is waited for in wall-clock time; none at all makes "never ready" immediate.
    LoadGameContent::chartWaitLimit = std::chrono::milliseconds{0};
    const Case cases[] = {
        {"no id", Song(nullptr), "the song has no id"},
        {"empty id", Song(""), "the song has no id"},
        {"chart never ready", Song("song-1"), "the song's chart could not be made ready"},
    };
    for (const Case& c : cases) {
        // Moves away from Idle, where the previous case ended; without it the wait below would be
        // over before a frame had run.
        GameStateManager::LoadGame();
        // A fresh capture for each case, so a message or toast logged by an earlier one cannot
        // satisfy the checks.
        engine::LogCapture log;
        LoadGameContent::PrepairDataToPlay(c.scene);
        for (int frame = 0; frame < 900 && GameStateManager::CurrentState() != GameState::Idle; ++frame) app().Step();
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("[LoadGameContent] PrepairDataToPlay: ") + c.reason))
            << c.name;
        EXPECT_TRUE(log.Contains(std::string("[UIToast] ") + std::string(LoadGameContent::kFailureToast))) << c.name;
    }
}

TEST_F(LoadGameContentTest, TipsAreDrawnFromTheThree) {
    // The picker is given the number of tips and answers with an index from zero, so these two
    // calls reach both ends of the list without relying on chance.
    EXPECT_EQ(LoadGameContent::randomTip([](int count) { return count - 1; }), "[TIP] Impostor is coming!!!");
    EXPECT_EQ(LoadGameContent::randomTip([](int) { return 0; }), "[TIP] Sneaky Sneaky!!!");
}

}  // namespace
