// Loading the menu music: packaged tracks by id, the clip already current, the default track
// as fallback, song previews and the events that drive the manager.
#include "tests/game/audio/MusicFixture.h"

#include "game/core/EventDispatcher.h"
#include "game/data/SceneData.h"

namespace {

using game::FileStatus;
using game::GameStateManager;
using game::MusicManager;
using music_test::MusicTest;
using music_test::Tone;

// Checks how the manager finds a clip, which clip becomes current and what the caller is told.
// Each test starts a coroutine with a callback that records its answer, then steps frames until
// the answer arrives, because files are read on worker threads. An answer that is already there
// before any step shows that no load was waited for. Current clip, demo id and playing state are
// static members of the manager, so tests that run several cases put them back to a known state in
// between.
struct Answer {
    MusicManager::Clip clip;
    FileStatus status = FileStatus::Fail;
    int count = 0;
};

// The callback keeps a reference, so the Answer must outlive the coroutine. The count tells an
// answer that never came (0) from one given twice (2), which the status alone would not show.
MusicManager::LoadedCallback Into(Answer& answer) {
    return [&answer](MusicManager::Clip clip, FileStatus status) {
        answer.clip = std::move(clip);
        answer.status = status;
        ++answer.count;
    };
}

class MusicLoadTest : public MusicTest {
protected:
    // The base constructor has already set the assets folder and created the manager, so the track
    // can be written and the listener added here. One frame then passes before the test body
    // begins.
    MusicLoadTest() {
        WriteAsset("tracks/menu.ogg", Tone("menu", 2.0));
        MusicManager::OnClipChanged.Add({this, [this](const std::string& name) { changes_.push_back(name); }});
        Step();
    }
    std::vector<std::string> changes_;
};

TEST_F(MusicLoadTest, APackagedTrackIsLoadedOnceAndAskingAgainAnswersWithTheCurrentClip) {
    GameStateManager::Idle();
    Answer first;
    manager_->StartCoroutine(manager_->Load(Into(first), "menu", "", true, false));
    // A fatal check, since the lines below dereference the clip.
    ASSERT_TRUE(StepUntil([&] { return first.count > 0; }));
    ASSERT_EQ(first.status, FileStatus::Success);
    ASSERT_TRUE(first.clip);
    EXPECT_EQ(first.clip->name(), "menu");
    EXPECT_EQ(MusicManager::audioClip, first.clip);
    EXPECT_EQ(changes_, std::vector<std::string>{"menu"});
    EXPECT_TRUE(MusicManager::IsPlaying());
    // 40 frames are two thirds of a second, enough for the volume to climb above 0.9.
    Step(40);
    EXPECT_GT(source().volume(), 0.9f);

    Answer again;
    manager_->StartCoroutine(manager_->Load(Into(again), "menu", "", true, false));
    // No frame is stepped between the request and this check, so the callback ran inside
    // StartCoroutine. The unchanged size of changes_ shows that the clip was not announced a
    // second time.
    EXPECT_EQ(again.count, 1) << "answered at once, without a reload";
    EXPECT_EQ(again.status, FileStatus::Success);
    EXPECT_EQ(again.clip, first.clip);
    EXPECT_EQ(changes_.size(), 1u);
    EXPECT_TRUE(MusicManager::IsPlaying());
}

// The default track plays first, so there is music that the failed load could disturb. The caller
// gets NotFound and a null clip, while the current clip and the playback stay.
TEST_F(MusicLoadTest, AMissingTrackLeavesTheMusicAsItWas) {
    GameStateManager::Idle();
    manager_->PlayDefault(0.0f);
    Answer answer;
    manager_->StartCoroutine(manager_->Load(Into(answer), "nowhere", "", true, false));
    ASSERT_TRUE(StepUntil([&] { return answer.count > 0; }));
    EXPECT_EQ(answer.status, FileStatus::NotFound);
    EXPECT_FALSE(answer.clip);
    EXPECT_EQ(MusicManager::audioClip, manager_->defaultClip);
    EXPECT_TRUE(MusicManager::IsPlaying());
}

// Unlike Load with a missing track, YieldLoad replaces the music by the default clip when it has
// nothing to load. Both halves are checked without stepping a frame.
TEST_F(MusicLoadTest, AnEmptyIdOrAnUndownloadedRemoteFileFallsBackToTheDefaultTrack) {
    GameStateManager::Idle();
    Answer empty;
    manager_->StartCoroutine(manager_->YieldLoad(Into(empty), "", "", true, true));
    EXPECT_EQ(MusicManager::audioClip, manager_->defaultClip);
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_EQ(empty.count, 0);

    // Makes another clip current; otherwise the default track left by the first half would satisfy
    // the checks of the second.
    manager_->Init(nullptr, music_test::ToneBuffer("menu", 2.0), true, 0.0f);
    Answer remote;
    manager_->StartCoroutine(manager_->YieldLoad(Into(remote), "remote", "http://127.0.0.1:9/remote.ogg", true, false));
    EXPECT_EQ(remote.count, 1);
    EXPECT_EQ(remote.status, FileStatus::NotFound);
    EXPECT_EQ(MusicManager::audioClip, manager_->defaultClip);
    EXPECT_TRUE(MusicManager::IsPlaying());
}

// The file lies directly in the data folder under its id plus ".ogg", and nothing of that name is
// in the assets folder. The last check shows that loading does not move or delete it.
TEST_F(MusicLoadTest, AFileOfTheDataFolderIsReadWhereItLies) {
    GameStateManager::Idle();
    const auto ogg = engine::OggEncoder::Encode(Tone("saved", 61.0, 8000), 0.0f);
    testing_support::WriteFile(data_.path() / "saved.ogg", std::string(ogg.begin(), ogg.end()));
    Answer answer;
    manager_->StartCoroutine(manager_->YieldLoad(Into(answer), "saved", "", true, false));
    ASSERT_TRUE(StepUntil([&] { return answer.count > 0; }));
    EXPECT_EQ(answer.status, FileStatus::Success);
    ASSERT_TRUE(answer.clip);
    EXPECT_EQ(answer.clip->name(), "saved");
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "saved.ogg"));
}

// The name is a path in the assets folder without the extension, and the clip takes the whole path
// as its name, where Load gave plain "menu". Comparing the whole vector proves exactly one answer
// for each request.
TEST_F(MusicLoadTest, DoPlayStartsAPackagedClipByResourceName) {
    std::vector<bool> answers;
    manager_->StartCoroutine(manager_->DoPlay("tracks/menu", true, [&answers](bool played) { answers.push_back(played); }));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(MusicManager::audioClip->name(), "tracks/menu");
    answers.clear();
    manager_->StartCoroutine(manager_->DoPlay("tracks/nowhere", true, [&answers](bool played) { answers.push_back(played); }));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// Folder and name lead to the packaged file songs/Tune/Tune_Inst.ogg, which the preview test
// writes.
std::shared_ptr<game::SceneData> Song(const std::string& id, const std::string& songURL) {
    auto song = std::make_shared<game::SceneData>();
    song->id = id;
    song->songName = "Tune";
    song->songFolderDir = "songs/Tune";
    song->songURL = songURL;
    return song;
}

TEST_F(MusicLoadTest, APreviewPlaysOnlyPackagedSongsAndOnlyInTheIdleState) {
    WriteAsset("songs/Tune/Tune_Inst.ogg", Tone("Tune_Inst", 61.0, 8000));
    struct Case {
        const char* what;
        std::string songURL;
        bool idle;
        bool current;
        bool playing;
    };
    // The last case must be the one that plays, because the stop event after the loop needs a
    // running preview.
    const Case cases[] = {
        {"a remote song has no preview", "http://127.0.0.1:9/tune.ogg", true, false, false},
        {"left the menu while loading: current, silent", "", false, true, false},
        {"packaged, in the menu", "", true, true, true},
    };
    for (const Case& c : cases) {
        // Each case starts silent, without a clip and with a marker id, so a value left by the
        // case before cannot pass for a result.
        MusicManager::Stop(nullptr, false, 0.0f);
        MusicManager::audioClip.reset();
        MusicManager::CurrentDemoId = "before";
        c.idle ? GameStateManager::Idle() : GameStateManager::LoadGame();
        game::EventDispatcher::Instance()->PostEvent(game::EventID::OnPlaySongDemo, Song("tune", c.songURL));
        // Cases that expect a clip may wait up to 2000 frames for the worker thread; the remote
        // case has nothing to wait for and gets 30 frames to show that no clip appears. The result
        // is ignored because the checks below cover it.
        StepUntil([] { return MusicManager::audioClip != nullptr; }, c.current ? 2000 : 30);
        Step(5);
        EXPECT_EQ(MusicManager::CurrentDemoId, c.current ? "tune" : "before") << c.what;
        EXPECT_EQ(MusicManager::audioClip ? MusicManager::audioClip->name() : "", c.current ? "songs/Tune/Tune_Inst" : "")
            << c.what;
        EXPECT_EQ(MusicManager::IsPlaying(), c.playing) << c.what;
    }
    game::EventDispatcher::Instance()->PostEvent(game::EventID::StopPlaySongDemo);
    EXPECT_FALSE(MusicManager::IsPlaying()) << "a stopped preview stops at once";
    EXPECT_EQ(MusicManager::CurrentDemoId, "tune") << "kept after the stop";
}

TEST_F(MusicLoadTest, TheIdleEventPlaysTheDefaultTrackAndTheListenersGoWithTheManager) {
    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnPlayMusicGameIdle, Song("idle scene", ""));
    EXPECT_EQ(MusicManager::audioClip, manager_->defaultClip);
    EXPECT_TRUE(MusicManager::IsPlaying());
    // Destroys the whole object; the step lets the destruction take effect before the instance is
    // checked. The events posted afterwards would reach a destroyed manager if its listeners were
    // still registered.
    engine::Object::Destroy(manager_->gameObject());
    Step();
    ASSERT_EQ(MusicManager::instance, nullptr);
    for (const game::EventID id : {game::EventID::OnPlaySongDemo, game::EventID::StopPlaySongDemo, game::EventID::OnPlayMusicGameIdle})
        game::EventDispatcher::Instance()->PostEvent(id, Song("tune", ""));
    EXPECT_EQ(MusicManager::CurrentDemoId, "");
}

}  // namespace
