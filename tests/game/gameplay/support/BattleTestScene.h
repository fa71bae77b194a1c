// A headless battle for tests: a song folder on disk, the conductor wired to plain objects, the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ObjectPool.h"
#include "game/data/ConfigAsset.h"
#include "game/data/DataManager.h"
#include "game/data/ScenesAsset.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/NoteObject.h"
#include "game/gameplay/NoteObjectPool.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/SpinAnimController.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/GameplayState.h"
#include "tests/support/TempDir.h"

namespace gameplay_test {

// A chart's text from sections of raw note entries, so times keep their exact decimals:
// Section{true, {"[5000, 0, 0]", "[5250.5, 1, 300]"}}.
struct Section {
    // Written out as mustHitSection. While true, lane codes 0 to 3 belong to the player and 4 to 7
    // to the opponent; false swaps the sides.
    bool mustHit = true;
    // Each string is pasted into the chart without quotes or checks, so it must be a complete JSON
    // array.
    std::vector<std::string> notes;
};

// Joins the sections by hand instead of using a JSON writer, so a time such as 5250.5 reaches the
// parser exactly as typed. No sections give an empty "notes" list, which is still valid JSON.
inline std::string ChartText(const std::vector<Section>& sections, int bpm = 120, int speed = 1) {
    std::string text = "{\"song\": {\"song\": \"Test Song\", \"bpm\": " + std::to_string(bpm) +
                       ", \"speed\": " + std::to_string(speed) +
                       ", \"needsVoices\": true, \"player1\": \"bf\", \"player2\": \"luna\", \"notes\": [";
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (s) text += ", ";
        text += std::string("{\"mustHitSection\": ") + (sections[s].mustHit ? "true" : "false") + ", \"sectionNotes\": [";
        for (std::size_t n = 0; n < sections[s].notes.size(); ++n) text += (n ? ", " : "") + sections[s].notes[n];
        text += "]}";
    }
    return text + "]}}";
}

struct SongFiles {
    // Sets only the normal chart; the other difficulties stay without a file and the audio
    // settings keep their defaults.
    static SongFiles Normal(std::string chart) {
        SongFiles files;
        files.normal = std::move(chart);
        return files;
    }

    // Chart texts by file stem suffix: "" normal, "-easy", "-hard"; an empty text writes no file.
    std::string normal;
    std::string easy;
    std::string hard;
    // Used for both the instrumental and the voices. The default stays one second above the 60 s
    // minimum.
    double musicSeconds = 61.0;
    // When false, the instrumental file is not written, which lets a test run with it absent.
    bool music = true;
    bool voices = true;
};

// The song "Test Song" of bundle "Tests" in the packaged folder "songs/Test Song": audio
// long enough for the file service (60 s at least), quiet and cheap (8 kHz mono).
class BattleTestScene {
public:
    // Relative to the assets folder. WriteSong creates this folder and the scene data names it, so
    // both must use the same constant.
    static constexpr const char* kFolder = "songs/Test Song";
    // Serves as characterTemplate in the scene data and as the key in the song's
    // characterTemplates; the two must agree for the lookup to find the character.
    static constexpr const char* kOpponentTemplate = "characters/opponent";
    static constexpr const char* kMainTemplate = "characters/player";
    static constexpr float kNotesOffset = 400.0f;

    // Points the global folders at the temporary directory and resets the preferences first, then
    // writes the song files, hooks tweens and audio into the frame, and builds the managers before
    // the battle objects. Loading the audio and starting the song are left to the test, through
    // Prepare and Start.
    explicit BattleTestScene(const SongFiles& files = {}, std::string enemyName = "luna") {
        engine::AppPaths::SetDataFolder(temp_ / "data");
        engine::AppPaths::SetAssetsFolder(temp_ / "assets");
        engine::Preferences::Reset();
        WriteSong(files);
        app_.AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        // 1/60 s of the mix per frame keeps the music's position in step with the clock.
        app_.AddFrameHook(engine::FramePhase::Render, [this] { device_.Render(735); });
        BuildData(std::move(enemyName));
        BuildBattle();
    }

    // The folders and preferences are global and would outlive the scene, so they are put back
    // here. The members, the temporary folder among them, are destroyed only after this body has
    // run.
    ~BattleTestScene() {
        engine::AppPaths::SetDataFolder({});
        engine::AppPaths::SetAssetsFolder({});
        engine::Preferences::Reset();
    }

    // The frame hooks capture this, so a copy would leave them working on the first scene's
    // members.
    BattleTestScene(const BattleTestScene&) = delete;
    BattleTestScene& operator=(const BattleTestScene&) = delete;

    engine::Application& app() { return app_; }
    engine::InputSystem& input() { return input_; }
    game::Song& song() { return *song_; }
    // The same object that sits in the scene list, so a change made through this reference is seen
    // there too.
    game::SceneData& meta() { return *meta_; }
    // The lane is not checked and must be 0 to 3, from Left to Right.
    game::ButtonKeyInputHandler& button(int lane) { return *buttons_[static_cast<std::size_t>(lane)]; }
    game::SpinAnimController* mainController() { return song_->mainAnimController.get(); }
    game::SpinAnimController* enemyController() { return song_->enemyAnimController.get(); }
    game::SpinAnimController& girlfriend() { return *girlfriend_; }
    const testing_support::TempDir& temp() const { return temp_; }

    void Step(int frames = 1) { app_.Step(frames); }
    // The condition is tested before each frame, so one that already holds runs no frames. It is
    // asked once more at the end, which lets the last permitted frame still count.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) app_.Step();
        return done();
    }

    // Runs the audio load to its end, as the in-game manager does on Init.
    void Load() {
        // Comes before the load coroutine is started, so the load runs with the game state already
        // initialised.
        game::GameStateManager::Init();
        const engine::Coroutine loading = song_->StartCoroutine(song_->DoLoadAsset());
        // Reading and decoding run on worker threads: give them real time between frames.
        for (int frame = 0; frame < 2000 && loading.IsRunning(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A fatal assertion leaves only the function it stands in. Callers of Load must therefore
        // test HasFatalFailure themselves before going on.
        ASSERT_FALSE(loading.IsRunning()) << "the song's audio did not load";
    }

    // Loads the audio and prepares the chart.
    void Prepare() {
        Load();
        // Without this return, a failed load would carry on into InitPlay with no audio ready.
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(game::Song::IsLoadAssetDone());
        Step();
        song_->InitPlay();
        ASSERT_TRUE(game::Song::InitSongDone);
    }

    // Starts the music (no count-in sound, so in the next frame) with the song clock at 0.
    void Start() {
        game::GameStateManager::Play();
        song_->StartSong();
        // Ten frames are allowed for the music to start; a song that never starts fails here
        // instead of hanging the test.
        ASSERT_TRUE(StepUntil([this] { return song_->songStarted; }, 10));
    }

    void PrepareAndStart() {
        Prepare();
        if (testing::Test::HasFatalFailure()) return;
        Start();
    }

    double SongElapsedMs() const { return song_->stopwatch.Elapsed(); }

    // Moves the clock on without a frame, so that the song clock reads `ms` now.
    void SetSongClock(double ms) {
        // The distance still to go, in milliseconds. With the song clock at 1000 and ms at 1500 it
        // is 500, and the manual clock moves on by 0.5 s. The tolerance absorbs rounding, and the
        // max below keeps a tiny negative rest from turning the clock back.
        const double ahead = ms - SongElapsedMs();
        ASSERT_GE(ahead, -1e-6) << "the song clock cannot go back";
        clock().Advance(std::max(0.0, ahead) / 1000.0);
        // The song clock follows the heard music, so the music moves on with it. Between
        // frames the mixer is a frame ahead: it has already mixed what the next frame plays.
        if (engine::AudioSourceComponent* music = song_->Instrumental(); music && music->isPlaying())
            music->SetTime((SongElapsedMs() + 1000.0 / 60.0) / 1000.0);
    }

    // Runs frames until one runs with the song clock at exactly `ms` (at least a frame ahead).
    void StepToSongClock(double ms) {
        constexpr double frameMs = 1000.0 / 60.0;
        // Runs whole frames until fewer than two remain, then jumps to one frame before the target
        // and lets a last Step cover it. For ms = 1000 the loop ends above 966.67, the jump goes
        // to 983.33 and the Step lands on 1000. Starting less than a frame ahead would need a jump
        // backwards, which SetSongClock refuses.
        for (int guard = 0; SongElapsedMs() + 2 * frameMs <= ms; ++guard) {
            // Stops the loop when the song clock stands still, for instance because the song was
            // never started.
            ASSERT_LT(guard, 100000) << "the song clock does not run";
            Step();
        }
        SetSongClock(ms - frameMs);
        Step();
    }

    // The music runs out within a few frames.
    void SkipMusicToEnd() {
        // Moves to 0.05 s before the end, which is three frames of 1/60 s. Without an instrumental
        // nothing happens.
        if (engine::AudioSourceComponent* music = song_->Instrumental()) music->SetTime(music->clip()->length() - 0.05);
    }

    int LiveNotes(bool player, int lane) const {
        // Player 1 is the human side and player 2 the opponent; each keeps one list of live notes
        // per lane.
        const auto& side = player ? song_->player1NotesObjects : song_->player2NotesObjects;
        return static_cast<int>(side[static_cast<std::size_t>(lane)].size());
    }

    game::NoteObjectPool& tapPool(int lane) { return *tapPools_[static_cast<std::size_t>(lane)]; }
    game::NoteObjectPool& holdPool() { return *holdPool_; }

    // A quiet tone of `seconds`, as the song's audio files are. A quarter of the device's rate
    // resamples exactly: the heard position, which the song clock follows, keeps frame time.
    static void WriteOgg(const std::filesystem::path& file, double seconds) {
        constexpr int rate = engine::AudioDevice::kFrequency / 4;
        // The product is cut to whole samples, so the clip can be shorter than asked by less than
        // one sample.
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        // A sine that advances 0.2 radians per sample, about 31 samples to a wave, with a peak of
        // 0.05.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.05f * std::sin(static_cast<float>(i) * 0.2f);
        const auto bytes = engine::OggEncoder::Encode(engine::AudioClip("test", 1, rate, std::move(samples)), -0.1f);
        testing_support::WriteFile(file, std::string(bytes.begin(), bytes.end()));
    }

private:
    // The cast holds because app_ is created with a ManualClock below; giving it another clock
    // type would break this.
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(app_.clock()); }

    // The audio files use the song's name as spelt, while the charts use it in lower case with the
    // difficulty as a suffix. Both spellings have to stay as the game looks them up.
    void WriteSong(const SongFiles& files) {
        const std::filesystem::path folder = temp_.path() / "assets" / kFolder;
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(temp_.path() / "data");
        if (files.music) WriteOgg(folder / "Test Song_Inst.ogg", files.musicSeconds);
        if (files.voices) WriteOgg(folder / "Test Song_Voices.ogg", files.musicSeconds);
        const auto chart = [&folder](const std::string& stem, const std::string& text) {
            if (!text.empty()) testing_support::WriteFile(folder / (stem + ".json"), text);
        };
        chart("test song", files.normal);
        chart("test song-easy", files.easy);
        chart("test song-hard", files.hard);
    }

    void BuildData(std::string enemyName) {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<game::GameStateManager>();
        managers.AddComponent<game::ObjectPool>();
        auto& data = managers.AddComponent<game::DataManager>();
        // Automatic loading and saving are switched off, so Load runs exactly where it is called
        // below, once the assets are attached.
        data.loadOnStart = false;
        data.saveOnPause = false;
        data.saveOnQuit = false;
        data.configAsset = std::make_shared<game::ConfigAsset>();
        data.scenesAsset = std::make_shared<game::ScenesAsset>();
        meta_ = std::make_shared<game::SceneData>();
        meta_->id = "tests_test_song";
        // Matches the name in the audio files and, in lower case, the chart files that WriteSong
        // creates.
        meta_->songName = "Test Song";
        meta_->bundleName = "Tests";
        meta_->songFolderDir = kFolder;
        meta_->enemyName = std::move(enemyName);
        meta_->characterTemplate = kOpponentTemplate;
        meta_->mainTemplate = kMainTemplate;
        meta_->characterPositionOffset = {3.0f, 2.0f};
        meta_->mainPositionOffset = {-3.0f, 2.0f};
        // The scene is listed before Load runs and before it is made current.
        data.scenesAsset->list.push_back(meta_);
        game::DataManager::Load();
        game::DataManager::set_CurrentScene(meta_);
        // Selects the chart without a suffix, the one SongFiles::Normal supplies.
        game::DataManager::currentDifficult = "normal";
    }

    // A lane group with its four markers and anchors, Left to Right.
    engine::GameObject& LaneGroup(const std::string& name, float x, std::array<engine::GameObject*, 4>& markers,
                                  std::array<engine::Transform*, 4>& anchors) {
        engine::GameObject& group = engine::GameObject::Create(name);
        for (int lane = 0; lane < 4; ++lane) {
            // Columns stand 1.1 apart. From 0.5 the player's lanes fall at 0.5, 1.6, 2.7 and 3.8;
            // from -4.9 the opponent's fall at -4.9, -3.8, -2.7 and -1.6.
            const float laneX = x + static_cast<float>(lane) * 1.1f;
            engine::GameObject& column = engine::GameObject::Create(name + "Column" + std::to_string(lane), group.transform());
            column.transform().SetLocalPosition({laneX, 0.0f, 0.0f});
            engine::GameObject& marker = engine::GameObject::Create("Marker", column.transform());
            marker.AddComponent<engine::SpriteRenderer>();
            engine::GameObject& anchor = engine::GameObject::Create("Anchor", column.transform());
            // Overwrites whatever the caller's arrays held, so the results of one group must be
            // copied out before the next call.
            markers[static_cast<std::size_t>(lane)] = &marker;
            anchors[static_cast<std::size_t>(lane)] = &anchor.transform();
        }
        return group;
    }

    // Makes an inactive prefab, with its sprite on a child object, and adds a pool for it to the
    // holder. The holder may be shared: all five pools of the battle sit on one object.
    game::NoteObjectPool& Pool(engine::GameObject& holder, const std::string& name) {
        engine::GameObject& prefab = engine::GameObject::Create(name);
        prefab.SetActive(false);
        prefab.AddComponent<game::NoteObject>();
        engine::GameObject::Create("Sprite", prefab.transform()).AddComponent<engine::SpriteRenderer>();
        auto& pool = holder.AddComponent<game::NoteObjectPool>();
        pool.prefab = prefab.GetComponent<game::NoteObject>();
        pool.initialSize = 8;
        return pool;
    }

    engine::GameObject& CharacterTemplate(const std::string& name) {
        engine::GameObject& character = engine::GameObject::Create(name);
        // Inactive, so the template itself takes no part in the scene.
        character.SetActive(false);
        character.AddComponent<game::SpinAnimController>();
        return character;
    }

    // Wires the conductor's fields by hand. The order matters where results are reused: the
    // player's markers and anchors are copied into the song before the same arrays are filled for
    // the opponent.
    void BuildBattle() {
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        // The tag marks this camera as the main one, for code that looks it up by tag.
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.transform().SetPosition({0.0f, 4.45f, -10.0f});
        camera.AddComponent<engine::Camera>().SetOrthographicSize(8.0f);

        engine::GameObject& conductor = engine::GameObject::Create("Song");
        song_ = &conductor.AddComponent<game::Song>();
        game::Song& song = *song_;
        song.notesOffset = kNotesOffset;

        std::array<engine::GameObject*, 4> markers{};
        std::array<engine::Transform*, 4> anchors{};
        song.player1Notes = &LaneGroup("Player1Notes", 0.5f, markers, anchors);
        for (int lane = 0; lane < 4; ++lane) song.player1NoteSprites[static_cast<std::size_t>(lane)] = markers[static_cast<std::size_t>(lane)];
        song.player1Left = anchors[0];
        song.player1Down = anchors[1];
        song.player1Up = anchors[2];
        song.player1Right = anchors[3];
        song.player2Notes = &LaneGroup("Player2Notes", -4.9f, markers, anchors);
        for (int lane = 0; lane < 4; ++lane) song.player2NoteSprites[static_cast<std::size_t>(lane)] = markers[static_cast<std::size_t>(lane)];
        song.player2Left = anchors[0];
        song.player2Down = anchors[1];
        song.player2Up = anchors[2];
        song.player2Right = anchors[3];

        engine::GameObject& pools = engine::GameObject::Create("Pools");
        // Left, Down, Up, Right is the lane order, so the index into tapPools_ equals the lane
        // code. The colours below follow the same order.
        tapPools_ = {&Pool(pools, "LeftNote"), &Pool(pools, "DownNote"), &Pool(pools, "UpNote"), &Pool(pools, "RightNote")};
        holdPool_ = &Pool(pools, "HoldNote");
        song.leftNotesPool = tapPools_[0];
        song.downNotesPool = tapPools_[1];
        song.upNotesPool = tapPools_[2];
        song.rightNotesPool = tapPools_[3];
        song.holdNotesPool = holdPool_;
        song.NoteColors = {engine::Color::FromBytes(194, 75, 153), engine::Color::FromBytes(0, 255, 255),
                           engine::Color::FromBytes(18, 250, 5), engine::Color::FromBytes(249, 57, 63)};

        // One source per role: Music joins the list of music sources, while Vocal and Oops each
        // fill a single field.
        for (const char* name : {"Music", "Vocal", "Oops"}) {
            auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSourceComponent>();
            if (std::string(name) == "Music") song.musicSources.emplace_back(source);
            if (std::string(name) == "Vocal") song.vocalSource = source;
            if (std::string(name) == "Oops") song.oopsSource = source;
        }

        song.mainTf = &engine::GameObject::Create("MainAnchor").transform();
        song.enemyTf = &engine::GameObject::Create("EnemyAnchor").transform();
        song.characterTemplates.emplace(kOpponentTemplate, &CharacterTemplate("Opponent"));
        song.characterTemplates.emplace(kMainTemplate, &CharacterTemplate("Player"));
        engine::GameObject& girlfriend = engine::GameObject::Create("Girlfriend");
        girlfriend_ = &girlfriend.AddComponent<game::SpinAnimController>();
        song.girlFriendAnimController = girlfriend_;
        song.tutHandTf = &engine::GameObject::Create("TutHand").transform();

        engine::GameObject& input = engine::GameObject::Create("Input");
        input.AddComponent<game::Player>();
        for (int lane = 0; lane < 4; ++lane) {
            engine::GameObject& button = engine::GameObject::Create("Lane" + std::to_string(lane));
            // The same x formula as the player's columns, so each button stands in line with its
            // lane. Change both together.
            button.transform().SetPosition({0.5f + static_cast<float>(lane) * 1.1f, 4.45f, 0.0f});
            // One unit wide with centres 1.1 apart, leaving a gap of 0.1, so a point can hit at
            // most one lane.
            button.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 1.0f});
            auto& handler = button.AddComponent<game::ButtonKeyInputHandler>();
            handler.index = lane;
            buttons_[static_cast<std::size_t>(lane)] = &handler;
        }
        // Added after the Player and the four buttons, so they all exist by the time the
        // controller is created.
        input.AddComponent<game::InputController>();
    }

    // Members are built in this order and destroyed in reverse, so this one is there before all
    // the others and goes last.
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;
    testing_support::TempDir temp_;
    // In loopback mode the mix is pulled by the Render hook, frame by frame, instead of by a sound
    // card in real time.
    engine::AudioDevice device_{engine::AudioDeviceMode::Loopback};
    engine::TweenManager tweens_;
    engine::Application app_{std::make_unique<engine::ManualClock>()};
    // Takes a reference to app_ and so must stay declared after it.
    engine::InputSystem input_{app_};
    std::shared_ptr<game::SceneData> meta_;
    // The raw pointers from here on only observe; the components belong to their game objects.
    game::Song* song_ = nullptr;
    game::SpinAnimController* girlfriend_ = nullptr;
    std::array<game::ButtonKeyInputHandler*, 4> buttons_{};
    std::array<game::NoteObjectPool*, 4> tapPools_{};
    game::NoteObjectPool* holdPool_ = nullptr;
};

}  // namespace gameplay_test
