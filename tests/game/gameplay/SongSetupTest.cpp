// Loading a song's audio and chart and preparing the battle: sources, difficulties, failures, singers, tutorial.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/gameplay/tutMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using engine::LogLevel;

// Builds a chart of tap notes in lane 0 of the player's side, 100 ms apart from 5000 ms; Notes(3)
// gives 5000, 5100 and 5200. Tests give each chart its own count, so the number of notes loaded
// tells which chart was read.
std::string Notes(int count) {
    std::vector<std::string> notes;
    for (int i = 0; i < count; ++i) notes.push_back("[" + std::to_string(5000 + 100 * i) + ", 0, 0]");
    return ChartText({{true, notes}});
}

// The folder and the audio files keep the title's spelling, while the chart's file name is
// lower-cased. On a file system that distinguishes case, mixing the two up would find nothing.
TEST(SongSetupTest, APackagedSongReadsItsAudioUnderTheTitleAndItsChartsLowerCased) {
    BattleTestScene scene(SongFiles::Normal(Notes(1)));
    engine::LogCapture log;
    scene.Prepare();
    const std::string folder = (scene.temp().path() / "assets" / "songs" / "Test Song").string();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setup song -> Load from Streaming Asset -> " + folder + "/Test Song_Inst.ogg"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setup song -> Load from Streaming Asset -> " + folder + "/Test Song_Voices.ogg"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Song text asset:songs/Test Song/test song || songs/Test Song/test song"));
    EXPECT_TRUE(scene.song().hasVoiceLoaded);
    // Compared within a millisecond, because the length comes from a decoded file and need not be
    // exact.
    EXPECT_NEAR(scene.song().musicClip->length(), 61.0, 1e-3);
}

// The suffix of the chart name is the lower-cased difficulty, and "normal" has none. A difficulty
// without a chart of its own, such as "Expert", still records the suffixed name in jsonDir but
// plays the normal chart, as its single note shows, and scores in column 0. The empty difficulty
// behaves the same and leaves a bare hyphen.
TEST(SongSetupTest, TheDifficultyChoosesTheChartAndTheScoringColumn) {
    struct Case {
        const char* difficulty;
        const char* jsonDir;
        int index;
        int notes;
    };
    SongFiles files = SongFiles::Normal(Notes(1));
    // The three charts hold one, two and three notes, so the count in each case identifies its
    // source.
    files.easy = Notes(2);
    files.hard = Notes(3);
    const std::vector<Case> cases = {{"normal", "songs/Test Song/test song", 1, 1},
                                     {"Hard", "songs/Test Song/test song-hard", 2, 3},
                                     {"EASY", "songs/Test Song/test song-easy", 0, 2},
                                     {"Expert", "songs/Test Song/test song-expert", 0, 1},
                                     {"", "songs/Test Song/test song-", 0, 1}};
    BattleTestScene scene(files);
    scene.Prepare();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // InitPlay reads the difficulty from this static value, so it has to be set before each
        // call. The scene is reused on purpose: repeated preparation must replace the old notes
        // and not add to them.
        game::DataManager::currentDifficult = c.difficulty;
        scene.song().InitPlay();
        EXPECT_EQ(scene.song().jsonDir, c.jsonDir);
        EXPECT_EQ(scene.song()._difficultIndex, c.index);
        EXPECT_EQ(game::Song::_difficulty, c.difficulty);
        EXPECT_EQ(scene.song()._noteBehaviours.size(), static_cast<std::size_t>(c.notes));
        EXPECT_TRUE(game::Song::InitSongDone);
    }
    // The cases above prepared the same scene five more times. One frame runs before the children
    // are counted, and a single singer must be left on each side.
    scene.Step();
    EXPECT_EQ(scene.song().enemyTf->childCount(), 1) << "a second preparation replaces the singers";
    EXPECT_EQ(scene.song().mainTf->childCount(), 1);
}

// The chart is valid JSON with a title and a tempo but no notes. Unlike a chart that is missing or
// refused, this one leaves the game in Init and not in Idle.
TEST(SongSetupTest, AChartThatCannotBeBuiltNeverGetsReady) {
    BattleTestScene scene(SongFiles::Normal("{\"song\": {\"song\": \"Test Song\", \"bpm\": 120}}"));
    engine::LogCapture log;
    scene.Load();
    scene.Step();
    // The steps are taken by hand here, because this preparation is expected to stop before the
    // song is ready.
    scene.song().InitPlay();
    EXPECT_FALSE(game::Song::InitSongDone);
    EXPECT_FALSE(scene.song().songSetupDone);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Song] The chart cannot be built"));
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Init);
}

// A folder that climbs out of the packaged resources must be refused by its name. The audio is
// loaded first with the proper folder, so the chart lookup is what fails.
TEST(SongSetupTest, AChartOutsideThePackagedResourcesIsRefused) {
    BattleTestScene scene(SongFiles::Normal(Notes(1)));
    scene.Load();
    // The chart really exists where the altered path leads: from assets, "songs/../../outside"
    // resolves to the folder above it. A lookup without the check would find it and play two
    // notes, so the refusal cannot be mistaken for a missing file.
    testing_support::WriteFile(scene.temp().path() / "outside.json", Notes(2));
    scene.meta().songFolderDir = "songs/../..";
    // The name is lower-cased before the check, which is why the log shows "outside".
    scene.meta().songName = "Outside";
    engine::LogCapture log;
    scene.song().InitPlay();
    EXPECT_FALSE(game::Song::InitSongDone);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Song] Chart name \"songs/../../outside\" refused"));
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
}

// With no chart to read, InitPlay gives up and puts the game back in Idle, so another song can be
// chosen. A chart that is found but cannot be built stays in Init instead.
TEST(SongSetupTest, NoChartAtAllReturnsToIdle) {
    BattleTestScene scene(SongFiles{});
    scene.Load();
    scene.Step();
    scene.song().InitPlay();
    EXPECT_FALSE(game::Song::InitSongDone);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
}

// The instrumental is required: without it loading never counts as done, the player is told which
// file failed, and the game returns to Idle. The vocals come second in the order of loading and
// are skipped after this failure.
TEST(SongSetupTest, NoInstrumentalAbandonsThePlayWithAToast) {
    SongFiles files = SongFiles::Normal(Notes(1));
    files.music = false;
    BattleTestScene scene(files);
    // Capturing has to begin before Load, which writes all the messages checked below.
    engine::LogCapture log;
    scene.Load();
    EXPECT_FALSE(game::Song::IsLoadAssetDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadAudio Song ->  : Fail"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not found song audioclip [isOnline: True]: [Test Song]"));
    // A packaged song's own file is at fault, not the connection: the toast names the file.
    EXPECT_FALSE(log.Contains("Please check your internet connection...!"));
    EXPECT_NE(scene.song().audioError.find("Test Song_Inst.ogg cannot be read"), std::string::npos) << scene.song().audioError;
    EXPECT_TRUE(log.Contains("[UIToast] " + scene.song().audioError)) << scene.song().audioError;
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
    EXPECT_FALSE(log.Contains("Test Song_Voices.ogg")) << "the vocals are not tried";
}

// Vocals are optional. Their failure is logged as an error, but the song still starts, with an
// empty vocal source and hasVoiceLoaded false for code that must know the difference.
TEST(SongSetupTest, ASongWithoutVocalsPlaysOn) {
    SongFiles files = SongFiles::Normal(Notes(1));
    files.voices = false;
    BattleTestScene scene(files);
    engine::LogCapture log;
    scene.PrepareAndStart();
    EXPECT_FALSE(scene.song().hasVoiceLoaded);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadAudio Voice ->  : Fail"));
    EXPECT_TRUE(scene.song().IsInstrumentalPlaying());
    EXPECT_EQ(scene.song().vocalSource->clip(), nullptr);
}

// A song with URLs is looked up in local storage first, under the same title-based file names as a
// packaged one. The URLs cannot be reached, so success depends on the stored copies.
TEST(SongSetupTest, ADownloadableSongStoredLocallyLoadsWithoutTheNetwork) {
    BattleTestScene scene(SongFiles::Normal(Notes(1)));
    scene.meta().songURL = "http://127.0.0.1:9/unreachable/inst.ogg";
    scene.meta().voiceURL = "http://127.0.0.1:9/unreachable/voices.ogg";
    const auto data = scene.temp().path() / "data";
    BattleTestScene::WriteOgg(data / "Test Song_Inst.ogg", 61.0);
    BattleTestScene::WriteOgg(data / "Test Song_Voices.ogg", 61.0);
    engine::LogCapture log;
    scene.Prepare();
    // The log line proves the source: the scene also has packaged audio for this title, so a
    // loaded clip alone would not show which file was used.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setup song -> Load from Local Storage -> " + (data / "Test Song_Inst.ogg").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setup song -> Load from Local Storage -> " + (data / "Test Song_Voices.ogg").string()));
    EXPECT_TRUE(scene.song().hasVoiceLoaded);
}

TEST(SongSetupTest, PreparingPlacesLanesAndSingersAndHidesTheLaneMarkers) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}}, 150)));
    auto& pause = engine::GameObject::Create("Pause").AddComponent<engine::Button>();
    // Assigned before Prepare, because preparing is what makes the button unusable until the song
    // starts.
    scene.song()._pauseButton = pause;
    scene.Prepare();
    game::Song& song = scene.song();
    EXPECT_FALSE(pause.interactable());
    EXPECT_EQ(song.player1Notes->transform().position(), engine::Vector3(0.0f, 4.45f, 10.0f));
    EXPECT_EQ(song.player2Notes->transform().position(), engine::Vector3(0.0f, 4.45f, 15.0f));
    EXPECT_TRUE(song.player1Notes->activeSelf());
    // At 150 bpm a beat lasts 60 / 150 = 0.4 s, and a step is a quarter of it, 100 ms.
    EXPECT_FLOAT_EQ(song.stepCrochet, 100.0f);
    // Despite its name, this value is the length of a beat in seconds, not a rate.
    EXPECT_FLOAT_EQ(song.beatsPerSecond, 0.4f);
    // Prepared and started are separate stages: the song is set up here, but its clock stays at 0
    // until the start.
    EXPECT_TRUE(song.songSetupDone);
    EXPECT_FALSE(song.songStarted);
    EXPECT_EQ(song.SongClockMs(), 0);

    ASSERT_EQ(song.enemyTf->childCount(), 1);
    // The singers stand mirrored about the middle, the opponent at x = 3 and the player at x = -3.
    EXPECT_EQ(song.enemyTf->GetChild(0).localPosition(), engine::Vector3(3.0f, 2.0f, 0.0f));
    EXPECT_EQ(song.mainTf->GetChild(0).localPosition(), engine::Vector3(-3.0f, 2.0f, 0.0f));
    EXPECT_EQ(scene.enemyController()->CurrentState(), game::eCharacterState::Idle);
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Idle);
    EXPECT_FALSE(song.isTutorialSong);
    EXPECT_EQ(song.enemyName, "luna");
    EXPECT_TRUE(scene.girlfriend().gameObject().activeSelf());
    EXPECT_FALSE(game::DataManager::isPlayingMod);

    // The markers are transparent, not inactive, after preparation. ShowInputKeys fades them in
    // over the following frames.
    for (const auto& marker : song.player1NoteSprites)
        EXPECT_EQ(marker->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
    song.ShowInputKeys();
    // Fifteen frames are exactly 0.25 s; the sixteenth takes the fade safely past its end, so
    // alpha can be compared exactly.
    scene.Step(16);
    for (const auto& marker : song.player1NoteSprites)
        EXPECT_EQ(marker->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f) << "faded in over 0.25 s";

    scene.Start();
    EXPECT_TRUE(pause.interactable());
}

// The flag on the song's data has two effects during preparation: the girlfriend's object is
// switched off, and the static isPlayingMod is set for the rest of the game to read.
TEST(SongSetupTest, AModifiedSongHidesTheGirlfriend) {
    BattleTestScene scene(SongFiles::Normal(Notes(1)));
    scene.meta().isModified = true;
    scene.Prepare();
    EXPECT_FALSE(scene.girlfriend().gameObject().activeSelf());
    EXPECT_TRUE(game::DataManager::isPlayingMod);
}

TEST(SongSetupTest, TheCountInSoundDelaysTheMusic) {
    BattleTestScene scene(SongFiles::Normal(Notes(1)));
    // 4000 mono samples at 8000 Hz last 0.5 s, which is 30 frames. It is set before StartSong,
    // which takes its waiting time from this clip.
    scene.song().startSound = engine::AudioBuffer::Create(engine::AudioClip("count-in", 1, 8000, std::vector<float>(4000)));
    scene.Prepare();
    engine::LogCapture log;
    // Called directly so that the frames of the delay can be counted from here: 29 are not enough,
    // and the 30th starts instrumental and vocals.
    scene.song().StartSong();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Song start delay 3s from: "));
    scene.Step(29);
    EXPECT_FALSE(scene.song().songStarted) << "half a second of count-in: 30 frames";
    scene.Step();
    EXPECT_TRUE(scene.song().songStarted);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Song start at: "));
    EXPECT_TRUE(scene.song().vocalSource->isPlaying());
}

// Records each tutorial message with its display time and the song clock at its arrival, so the
// test can check text, duration and moment together.
struct Messages : engine::Component {
    std::vector<std::tuple<std::string, float, long long>> seen;
    // Registration is a separate call, made before the song starts; the first message arrives at
    // clock 0 and would otherwise be missed. The callback reads Song::instance, so a song must
    // exist whenever a message is posted.
    void Listen() {
        game::RegisterListener(*this, game::EventID::OnShowTextTutorial, game::EventCallback(this, [this](const std::any& payload) {
            const auto& message = std::any_cast<const game::tutMessage&>(payload);
            seen.emplace_back(message.content, message.showTime, game::Song::instance->SongClockMs());
        }));
    }
};

TEST(SongSetupTest, TheTutorialSongSingsWithTheGirlfriendAndPostsItsMessages) {
    // The first section belongs to the opponent, with a note in lane 0 at 5000 ms, and the second
    // to the player, with a note in lane 1 at 6000 ms. The singer name "GF" is what makes this the
    // tutorial.
    BattleTestScene scene(SongFiles::Normal(ChartText({{false, {"[5000, 0, 0]"}}, {true, {"[6000, 1, 0]"}}})), "GF");
    auto& messages = engine::GameObject::Create("Messages").AddComponent<Messages>();
    messages.Listen();
    scene.PrepareAndStart();
    EXPECT_TRUE(scene.song().isTutorialSong);
    // The girlfriend already on stage takes the opponent's part, so no singer is created under
    // enemyTf.
    EXPECT_EQ(scene.enemyController(), &scene.girlfriend());
    EXPECT_EQ(scene.song().enemyTf->childCount(), 0);
    scene.StepToSongClock(5100);
    EXPECT_EQ(scene.girlfriend().CurrentState(), game::eCharacterState::Left) << "her poses follow the opponent's notes";
    // This is 400 ms before the player's note, so the hand must appear ahead of the note and not
    // on its hit.
    scene.StepToSongClock(5600);
    EXPECT_TRUE(scene.song().tutHandTf->gameObject().activeSelf()) << "shown at the player's note notice";
    // Past the last message at 12500 ms, so all three have arrived.
    scene.StepToSongClock(13000);
    EXPECT_FALSE(scene.song().tutHandTf->gameObject().activeSelf());
    ASSERT_EQ(messages.seen.size(), 3U);
    const std::vector<std::pair<std::string, float>> texts = {
        {"Get ready for the colorful notes", 7.0f}, {"Not these", 5.5f}, {"Now", 2.0f}};
    // Each message is posted when the one before has been shown for its time: 0, then 7.0 s, then
    // 7.0 + 5.5 = 12.5 s.
    const std::vector<long long> times = {0, 7000, 12500};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(std::get<0>(messages.seen[i]), texts[i].first);
        EXPECT_EQ(std::get<1>(messages.seen[i]), texts[i].second);
        // Each wait ends in the first frame at or past its time.
        EXPECT_GE(std::get<2>(messages.seen[i]), times[i]);
        // One frame at 60 frames a second is about 16.7 ms, so 17 allows exactly one frame of
        // delay.
        EXPECT_LT(std::get<2>(messages.seen[i]), times[i] + 17);
    }
}

}  // namespace
