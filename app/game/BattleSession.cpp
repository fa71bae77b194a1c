// Boots the game, loads the battle on the chosen song, taps to play and reads the result.
#include "app/game/BattleSession.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/game/BattleDirector.h"
#include "app/game/BattleResult.h"
#include "engine/core/AsciiCase.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/core/LeftoverFiles.h"
#include "game/data/DataManager.h"
#include "game/gameplay/Song.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/SceneNames.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr int kLoopbackFramesPerFrame = engine::AudioDevice::kFrequency / kFramesPerSecond;
constexpr const char* kBuiltInSong = "Starlight";
// Where a song folder from the command line appears among the packaged resources.
constexpr std::string_view kSongOverlayFolder = "command-line";

// The packaged resources stay refused to names that leave them, so a song folder given on the
// command line is linked into a copy of the resources' top level instead.
class ResourceOverlay {
public:
    explicit ResourceOverlay(const fs::path& songFolder) {
        std::error_code error;
        if (songFolder.empty() || !fs::is_directory(songFolder, error)) return;
        const fs::path assets = engine::AppPaths::AssetsFolder();
        previous_ = assets;
        static int made = 0;
        root_ = fs::temp_directory_path() / LeftoverFiles::ResourceFolderName(++made);
        fs::create_directories(root_ / kSongOverlayFolder);
        for (const auto& entry : fs::directory_iterator(assets)) fs::create_symlink(entry.path(), root_ / entry.path().filename());
        const fs::path absolute = fs::absolute(songFolder).lexically_normal();
        fs::create_directory_symlink(absolute, root_ / kSongOverlayFolder / absolute.filename());
        engine::AppPaths::SetAssetsFolder(root_);
    }
    ~ResourceOverlay() {
        if (root_.empty()) return;
        engine::AppPaths::SetAssetsFolder(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

private:
    fs::path previous_;
    fs::path root_;
};

// The catalogue's song of that title, in any case, or null.
std::shared_ptr<SceneData> BuiltInSong(const std::string& title) {
    if (DataManager::ScenesAsset)
        for (const auto& entry : DataManager::ScenesAsset->list)
            if (entry && engine::ToLowerAscii(entry->songName) == engine::ToLowerAscii(title)) return entry;
    return nullptr;
}

// The song the battle plays: a built-in one by title (Starlight when none is given) with its own
// stage and singers, or a folder given on the command line dressed in Starlight's.
std::shared_ptr<SceneData> SongFor(const fs::path& folder) {
    const std::shared_ptr<SceneData> builtIn = BuiltInSong(kBuiltInSong);
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) {
        const std::string title = folder.empty() ? std::string(kBuiltInSong) : folder.string();
        if (auto song = BuiltInSong(title)) return song;
        throw std::runtime_error("no song folder or built-in song \"" + title + "\"");
    }
    auto song = builtIn ? std::make_shared<SceneData>(*builtIn) : std::make_shared<SceneData>();
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    // The title comes from the folder's own files, never from the song whose stage it borrows.
    std::string title;
    std::string voicesTitle;
    for (const auto& entry : fs::directory_iterator(absolute, error)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kSuffix = "_Inst.ogg";
        constexpr std::string_view kVoices = "_Voices.ogg";
        if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) title = name.substr(0, name.size() - kSuffix.size());
        if (name.size() > kVoices.size() && name.ends_with(kVoices)) voicesTitle = name.substr(0, name.size() - kVoices.size());
    }
    if (error) throw std::runtime_error("cannot read the song folder " + absolute.string() + ": " + error.message());
    if (title.empty())
        throw std::runtime_error("the song folder " + absolute.string() + " holds no \"" +
                                 (voicesTitle.empty() ? std::string("<Title>") : voicesTitle) + "_Inst.ogg\"");
    song->songName = title;
    song->songFolderDir = std::string(kSongOverlayFolder) + "/" + absolute.filename().string();
    song->songURL.clear();
    song->voiceURL.clear();
    song->id = "cli_" + song->songName;
    return song;
}

}  // namespace

struct BattleSession::State {
    explicit State(Options chosen)
        : options(std::move(chosen)),
          overlay(options.songFolder),
          audio(options.headless ? engine::AudioDeviceMode::Loopback : engine::AudioDeviceMode::Default),
          host(options.headless ? GameHost::ClockKind::Manual : GameHost::ClockKind::Real),
          director(host, options.headless, options.input) {}

    Options options;
    ResourceOverlay overlay;
    engine::AudioDevice audio;
    GameHost host;
    BattleDirector director;
    std::size_t shot = 0;
};

BattleSession::BattleSession(Options options) : state_(std::make_unique<State>(std::move(options))) {
    State& s = *state_;
    std::sort(s.options.screenshots.begin(), s.options.screenshots.end());
    if (!s.options.audioOut.empty() && !s.audio.StartCapture()) throw std::runtime_error("this audio device cannot be captured");
    engine::Display* display = nullptr;
    if (!s.options.headless || s.options.display) {
        display = &s.host.EnableDisplay(s.options.headless ? engine::DisplayKind::Headless : engine::DisplayKind::Window);
        // Headless, only the frames kept as screenshots are drawn.
        if (s.options.headless) display->renderer().SetDrawEveryFrame(false);
    }
    if (!s.host.StepUntil([&] { return s.host.isBooted(); }, 600)) throw std::runtime_error("the game could not load its main scene");

    DataManager::set_CurrentScene(SongFor(s.options.songFolder));
    DataManager::currentDifficult = s.options.difficulty;
    DataManager::isAutoPlay = s.options.autoplay;
    s.host.app().sceneManager().LoadScene(scenes::kBattle, engine::LoadSceneMode::Additive);

    s.host.app().AddFrameHook(engine::FramePhase::Input, [&s] { s.director.Frame(); });
    // After the draw pass, which was hooked first: a frame drawn is complete here.
    s.host.app().AddFrameHook(engine::FramePhase::Render, [&s, display] {
        if (s.options.headless) s.audio.Render(kLoopbackFramesPerFrame);
        const Song* song = Song::instance;
        const auto& shots = s.options.screenshots;
        if (!display || !song || !song->songStarted) return;
        bool drawn = display->renderer().drawsEveryFrame();
        for (; s.shot < shots.size() && song->SongClockMs() >= shots[s.shot].first; ++s.shot) {
            if (!drawn) display->renderer().Render();
            drawn = true;
            display->SaveScreenshot(shots[s.shot].second);
        }
    });
}

BattleSession::~BattleSession() = default;

void BattleSession::StartPlaying() {
    State& s = *state_;
    // The music decodes on workers in real time while manual frames race ahead, so the wait is
    // bounded in wall-clock time and does not spin.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // At least one frame, so a restart asked for since the last one is followed first.
    do {
        if (s.director.failed() || std::chrono::steady_clock::now() > deadline) {
            const std::string& why = s.director.failure();
            throw std::runtime_error("the song could not be prepared" + (why.empty() ? std::string() : ": " + why));
        }
        s.host.Step();
        if (s.director.preparing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (!s.director.tapped());
}

bool BattleSession::PlayFrame() {
    state_->host.Step();
    return !state_->director.ended() && !hasQuit();
}

bool BattleSession::hasQuit() const { return state_->host.app().hasQuit(); }

void BattleSession::Finish() {
    State& s = *state_;
    s.host.Step(30);
    if (!s.options.audioOut.empty() && !s.audio.SaveWav(s.options.audioOut))
        throw std::runtime_error("cannot write " + s.options.audioOut.string());
    const auto& shots = s.options.screenshots;
    for (; s.shot < shots.size(); ++s.shot) engine::Log::Warning("[Game] The song ended before " + std::to_string(shots[s.shot].first) + " ms");
}

nlohmann::json BattleSession::Result() const { return BattleResult::Of(*Song::instance); }

int BattleSession::Run(const Options& options) {
    BattleSession session(options);
    if (!options.headless) {
        session.state_->host.Run();
        return 0;
    }
    session.StartPlaying();
    // Songs run a few minutes at most.
    constexpr int kMaxFrames = kFramesPerSecond * 60 * 15;
    int frames = 0;
    while (session.PlayFrame())
        if (++frames > kMaxFrames) throw std::runtime_error("the song could not be played to its end");
    if (session.hasQuit()) throw std::runtime_error("the game was left before the song ended");
    session.Finish();
    std::cout << session.Result().dump() << '\n';
    return 0;
}

}  // namespace game
