// The conductor of the battle: preparation, the running song, hits, misses and the end.
#include "game/gameplay/Song.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITween.h"
#include "game/core/EventDispatcher.h"
#include "game/core/FileExtend.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfigs.h"
#include "game/data/GameStatisticsManager.h"
#include "game/data/OwnSongs.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/GameCompleteResultDatum.h"
#include "game/gameplay/IIngameStats.h"
#include "game/gameplay/IPausePanel.h"
#include "game/data/TimingOffsets.h"
#include "game/gameplay/NoteHitParticleDatum.h"
#include "game/gameplay/NoteObject.h"
#include "game/gameplay/NoteObjectPool.h"
#include "game/gameplay/NumberText.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RatingEffectManager.h"
#include "game/gameplay/SpinAnimController.h"
#include "game/gameplay/SpriteTween.h"
#include "game/gameplay/chart/NoteSpawnRule.h"
#include "game/gameplay/tutMessage.h"
#include "game/ui/UIToast.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

namespace game {

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr std::int32_t kLanes = 4;
constexpr float kLaneGroupHeight = 4.45f;
constexpr float kPlayerGroupDepth = 10.0f;
constexpr float kOpponentGroupDepth = 15.0f;
constexpr float kShowKeysSeconds = 0.25f;
constexpr float kTutHandSeconds = 0.5f;
constexpr float kTutHandPulseScale = 1.1f;
constexpr float kTutHandPulseSeconds = 0.4f;
constexpr float kTutHandPulseDelay = 0.01f;
constexpr float kMissVolume = 0.25f;
constexpr std::int32_t kForcedJudged = 100;
constexpr float kForcedWinHealth = 200.0f;
constexpr float kForcedLossHealth = 10.0f;

// Only ASCII letters change, the same on every device.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string StatusName(FileStatus status) {
    switch (status) {
        case FileStatus::Fail: return "Fail";
        case FileStatus::Download: return "Download";
        case FileStatus::Success: return "Success";
        case FileStatus::TimeOut: return "TimeOut";
        case FileStatus::NoInternet: return "NoInternet";
        case FileStatus::NotFound: return "NotFound";
        case FileStatus::Exception: return "Exception";
    }
    return std::to_string(static_cast<int>(status));
}

// A packaged resource name must not lead out of the assets folder.
bool StaysInside(std::string_view name) {
    // Normalising first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused for its leading "..". Absolute and empty names are refused as
    // well.
    const fs::path relative = fs::path(name).lexically_normal();
    return !name.empty() && relative.is_relative() && !relative.empty() && *relative.begin() != "..";
}

// Where the song's folder name leads: the packaged resources, or the data folder for an own song.
fs::path FilesRoot(const std::shared_ptr<SceneData>& song) {
    return song ? OwnSongs::FilesRoot(*song) : engine::AppPaths::AssetsFolder();
}

bool IsRegularFile(const fs::path& path) {
    // The overload with an error code does not throw, so a path that cannot be queried simply
    // counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::shared_ptr<const engine::AudioBuffer> ToBuffer(const std::shared_ptr<engine::PcmClip>& clip) {
    if (!clip) return nullptr;
    try {
        // The clip's contents are moved out, so the caller must not use its PcmClip afterwards. A
        // clip the buffer rejects gives null, which DoLoadAsset treats like a failed load.
        return engine::AudioBuffer::Create(std::move(*clip));
    } catch (const std::invalid_argument& e) {
        Log::Error(std::string("[Song] The audio clip cannot be played: ") + e.what());
        return nullptr;
    }
}

eCharacterState LanePose(std::int32_t lane) {
    switch (lane) {
        case 0: return eCharacterState::Left;
        case 1: return eCharacterState::Down;
        case 2: return eCharacterState::Up;
        default: return eCharacterState::Right;
    }
}

eCharacterState SadPose(std::int32_t lane) {
    switch (lane) {
        case 0: return eCharacterState::SadLeft;
        case 1: return eCharacterState::SadDown;
        case 2: return eCharacterState::SadUp;
        default: return eCharacterState::SadRight;
    }
}

void SetPose(const engine::ObjectRef<SpinAnimController>& controller, eCharacterState state) {
    if (SpinAnimController* alive = controller.get()) alive->set_CurrentState(state);
}

}  // namespace

// Tells only that the music is there. The vocals load after it and may still be on their way.
bool Song::IsLoadAssetDone() { return instance && instance->musicClip; }

float Song::speed() {
    // Zero without a chart, which in Player's reach simply removes the part that grows with speed.
    return instance && instance->_song ? static_cast<float>(instance->_song->Speed()) : 0.0f;
}

const GameConfig& Song::Config() {
    // The fallback is static, so the returned reference stays valid when no configuration is
    // loaded.
    static const GameConfig defaults;
    const GameConfig* config = DataManager::GameConfig();
    return config ? *config : defaults;
}

std::int32_t Song::PerDifficulty(const GameConfig::PerDifficulty& values) const {
    // The index is forced into 0 to 2, so an unexpected difficulty of 5 reads the third value and
    // -1 the first.
    return values[static_cast<std::size_t>(std::clamp(_difficultIndex, 0, 2))];
}

// The parts are joined without separators: song "A", bundle "b", difficulty "Hard" and mode 1 give
// "Abhard1". Scores are stored under this text, so changing its form makes saved scores
// unreachable.
std::string Song::BestScoreKey() {
    const SceneData* meta = currentSongMeta.get();
    const std::string name = meta ? meta->songName + meta->bundleName : std::string();
    return name + ToLower(_difficulty) + std::to_string(modeOfPlay);
}

void Song::Awake() {
    instance = this;
    // Both sides get one list per lane here, so NotesOf finds its four lanes even before a chart
    // is built.
    player1NotesObjects.assign(kLanes, {});
    player2NotesObjects.assign(kLanes, {});
}

void Song::OnEnable() {
    RegisterListener(*this, EventID::OnGameForceOver, EventCallback::Bind(this, &Song::OnGameForceOverHandler),
                     DispatcherType::Normal);
}

void Song::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Existing())
        bus->RemoveListener(EventID::OnGameForceOver, EventCallback::Bind(this, &Song::OnGameForceOverHandler));
}

void Song::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The argument is ignored: any call pauses, and PauseSong does nothing when already paused.
// Resuming is left to ContinueSong.
void Song::OnApplicationPause(bool) { PauseSong(); }

engine::AudioSourceComponent* Song::Instrumental() const {
    return musicSources.empty() ? nullptr : musicSources.front().get();
}

bool Song::IsInstrumentalPlaying() const {
    const long long frame = engine::Time::frameCount();
    // The source is asked once a frame, so every check in that frame agrees. Code that starts,
    // stops or pauses the music sets _playingFrame to -1, which matches no frame and forces a new
    // reading.
    if (frame != _playingFrame) {
        _playingFrame = frame;
        const engine::AudioSourceComponent* source = Instrumental();
        _playing = source && source->isPlaying();
    }
    return _playing;
}

engine::Transform* Song::LaneAnchor(bool mustHit, std::int32_t lane) const {
    switch (lane) {
        case 0: return (mustHit ? player1Left : player2Left).get();
        case 1: return (mustHit ? player1Down : player2Down).get();
        case 2: return (mustHit ? player1Up : player2Up).get();
        case 3: return (mustHit ? player1Right : player2Right).get();
        default: return nullptr;
    }
}

engine::GameObject* Song::LaneMarker(bool mustHit, std::int32_t lane) const {
    if (lane < 0 || lane >= kLanes) return nullptr;
    return (mustHit ? player1NoteSprites : player2NoteSprites)[static_cast<std::size_t>(lane)].get();
}

Song::LaneList& Song::NotesOf(bool mustHit, std::int32_t lane) {
    SideLists& side = mustHit ? player1NotesObjects : player2NotesObjects;
    if (lane < 0 || static_cast<std::size_t>(lane) >= side.size()) {
        // An invalid lane gets a shared spare list instead of a failure. It is emptied each time,
        // so anything a previous caller added does not show up for the next.
        _noLane.clear();
        return _noLane;
    }
    return side[static_cast<std::size_t>(lane)];
}

NoteObjectPool* Song::TapPool(std::int32_t lane) const {
    switch (lane) {
        case 0: return leftNotesPool.get();
        case 1: return downNotesPool.get();
        case 2: return upNotesPool.get();
        case 3: return rightNotesPool.get();
        default: return nullptr;
    }
}

// --- Preparation -------------------------------------------------------------------------

engine::Routine Song::DoLoadAsset() {
    currentSongMeta = DataManager::CurrentScene();
    // The old clips go first: IsLoadAssetDone looks at musicClip and would otherwise report the
    // previous song as loaded.
    musicClip.reset();
    vocalClip.reset();
    InitSongDone = false;
    audioError.clear();
    const std::shared_ptr<SceneData> meta = currentSongMeta;
    if (!meta) {
        Log::Error("[Song] There is no current song to load");
        GameStateManager::Idle({}, false);
        co_return;
    }

    // The callback only stores the clip and logs the status. The routine itself decides on success
    // after the wait, by looking at musicClip. The address is captured by value because the
    // callback is moved into another routine.
    AudioCallback onMusic = [this, url = meta->songURL](std::shared_ptr<engine::PcmClip> clip, FileStatus status) {
        musicClip = ToBuffer(clip);
        if (status != FileStatus::Success) Log::Error("LoadAudio Song -> " + url + " : " + StatusName(status));
    };
    engine::Routine loadMusic = DoLoadAudio(meta->songURL, meta->songName, meta->songFolderDir, "Inst", std::move(onMusic));
    co_await loadMusic;
    // Music is required and its absence ends the preparation in the idle state. The vocals further
    // down are optional: their absence only leaves hasVoiceLoaded false.
    if (!musicClip) {
        Log::Error("Could not found song audioclip [isOnline: " + std::string(meta->songURL.empty() ? "True" : "False") +
                   "]: [" + meta->songName + "]");
        // A song on the device failed for a reason of its own file, which a connection would not mend.
        audioError = meta->songURL.empty() ? FileExtend::loadError : std::string();
        // When the loader left no reason, one is built from the names, so a failed song on the
        // device still shows what is missing. For a song with an address audioError stays empty,
        // which selects the connection toast below.
        if (audioError.empty() && meta->songURL.empty())
            audioError = "the song audio " + meta->songFolderDir + "/" + meta->songName + "_Inst.ogg cannot be loaded";
        UIToast::ShowError(audioError.empty() ? std::string(kNoConnectionToast) : audioError);
        GameStateManager::Idle({}, false);
        co_return;
    }

    AudioCallback onVoice = [this, url = meta->voiceURL](std::shared_ptr<engine::PcmClip> clip, FileStatus status) {
        vocalClip = ToBuffer(clip);
        if (status != FileStatus::Success) Log::Error("LoadAudio Voice -> " + url + " : " + StatusName(status));
    };
    engine::Routine loadVoice =
        DoLoadAudio(meta->voiceURL, meta->songName, meta->songFolderDir, "Voices", std::move(onVoice));
    co_await loadVoice;
    hasVoiceLoaded = vocalClip != nullptr;
}

// Picks one of four ways: without an address the song's own folder, else a file already in local
// storage, else a download, else a NoInternet result. The strings are taken by value because a
// coroutine lives on after the call that created it, when references to the caller's temporaries
// would dangle.
engine::Routine Song::DoLoadAudio(std::string url, std::string name, std::string dir, std::string subfix,
                                  AudioCallback onDone) {
    if (url.empty()) {
        const std::string fileName = dir + "/" + name + "_" + subfix + ".ogg";
        const fs::path path = FilesRoot(currentSongMeta) / fileName;
        Log::Info("Setup song -> Load from Streaming Asset -> " + path.string());
        engine::Routine load = FileExtend::DOLoadAudioClip(std::move(onDone), path.string(), fileName, true);
        co_await load;
        co_return;
    }
    const std::string fileName = name + "_" + subfix + ".ogg";
    const fs::path path = FileExtend::FileNameToPath(fileName);
    // A file already on the device is used before the network is considered, so such a song also
    // loads offline.
    if (IsRegularFile(path)) {
        Log::Info("Setup song -> Load from Local Storage -> " + path.string());
        engine::Routine load = FileExtend::DOLoadAudioClip(std::move(onDone), path.string(), fileName, true);
        co_await load;
    } else if (engine::Reachability::Current() != engine::NetworkReachability::NotReachable) {
        engine::Routine download = FileExtend::DOGet<engine::PcmClip>(std::move(onDone), fileName, url);
        co_await download;
    } else if (onDone) {
        // Being offline is reported through the same callback as any other result, so the caller
        // needs no separate path for it.
        onDone(nullptr, FileStatus::NoInternet);
    }
}

engine::GameObject* Song::CreateCharacter(const std::string& templateName, engine::Transform* parent,
                                          engine::Vector2 offset) {
    // An unknown or destroyed template gives null and a warning. InitPlay then carries on without
    // that singer, because poses are set through references that may be empty.
    const auto found = characterTemplates.find(templateName);
    engine::GameObject* original = found == characterTemplates.end() ? nullptr : found->second.get();
    if (!original) {
        Log::Warning("[Song] No character template \"" + templateName + "\"");
        return nullptr;
    }
    engine::GameObject& character = engine::Object::Instantiate(*original, parent);
    character.transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    // Switched on explicitly, so that a template kept inactive still gives a visible singer.
    character.SetActive(true);
    return &character;
}

void Song::InitPlay() {
    // The pause button stays off until DoStartSong switches it on, as PauseSong has nothing to
    // pause before then.
    SetPauseButtonInteractable(false);
    const std::shared_ptr<SceneData> meta = currentSongMeta;
    if (!meta) return;

    // A second preparation in the same battle replaces the singers instead of stacking them.
    for (engine::ObjectRef<engine::GameObject>* created : {&_mainCharacter, &_enemyCharacter}) {
        if (engine::GameObject* character = created->get()) engine::Object::Destroy(*character);
        created->Reset();
    }
    // These controllers belong to the singers just destroyed. Clearing them keeps them empty if
    // the new singer cannot be made.
    mainAnimController.Reset();
    enemyAnimController.Reset();

    const std::string opponent = ToLower(meta->enemyName);
    // For this opponent no singer is created: the girlfriend already in the scene sings the part.
    // The comparison uses the lower-case name, so "GF" matches too.
    if (opponent == "gf" || opponent == "girlfriend") {
        isTutorialSong = true;
        enemyAnimController = girlFriendAnimController;
    } else {
        _enemyCharacter = CreateCharacter(meta->characterTemplate, enemyTf.get(), meta->characterPositionOffset);
        if (engine::GameObject* enemy = _enemyCharacter.get())
            enemyAnimController = enemy->GetComponentInChildren<SpinAnimController>();
        SetPose(enemyAnimController, eCharacterState::Idle);
        isTutorialSong = false;
        enemyName = meta->enemyName;
    }
    _mainCharacter = CreateCharacter(meta->mainTemplate, mainTf.get(), meta->mainPositionOffset);
    if (engine::GameObject* main = _mainCharacter.get()) mainAnimController = main->GetComponentInChildren<SpinAnimController>();
    SetPose(mainAnimController, eCharacterState::Idle);

    if (SpinAnimController* girlfriend = girlFriendAnimController.get()) girlfriend->gameObject().SetActive(!meta->isModified);
    DataManager::isPlayingMod = meta->isModified;

    playerOneStats = PlayerStat{};
    isNewBestScore = false;
    GameStatisticsManager::cashEarn = 0;

    selectedSongDir = meta->songFolderDir;
    _difficulty = DataManager::currentDifficult;
    _difficultIndex = static_cast<std::int32_t>(GameConfigs::GetDifficultIndex(_difficulty));
    const std::string difficulty = ToLower(_difficulty);
    // Folder "week", song "Abc" and difficulty "Hard" give "week/abc-hard", while "Normal" gives
    // "week/abc". DoGenerateSong falls back to that second form when the first has no chart.
    jsonDir = selectedSongDir + "/" + ToLower(meta->songName);
    if (difficulty != "normal") jsonDir += "-" + difficulty;
    // The chart is built in a coroutine, so it may not be ready when this method returns.
    // InitSongDone tells when it is.
    StartCoroutine(DoGenerateSong());
}

std::optional<std::string> Song::LoadChartText(const std::string& path) const {
    if (!StaysInside(path)) {
        Log::Error("[Song] Chart name \"" + path + "\" refused: it must stay inside the assets folder");
        return std::nullopt;
    }
    const fs::path base = FilesRoot(currentSongMeta) / path;
    // The name as given comes last, for a chart name that already carries its extension. The first
    // file found decides: if it cannot be read, the other suffixes are not tried.
    for (const char* suffix : {".json", ".txt", ""}) {
        fs::path candidate = base;
        // Appending keeps a dot inside the song's name, where replacing the extension would cut
        // "a.b" down to "a".
        candidate += suffix;
        if (!IsRegularFile(candidate)) continue;
        const engine::FileReadResult read = engine::AtomicFile::Read(candidate);
        if (!read) {
            Log::Error("[Song] " + candidate.string() + ": " + read.message);
            return std::nullopt;
        }
        return std::string(read.bytes.begin(), read.bytes.end());
    }
    return std::nullopt;
}

engine::Routine Song::DoGenerateSong() {
    const std::string normalDir = selectedSongDir + "/" + (currentSongMeta ? ToLower(currentSongMeta->songName) : "");
    chartError.clear();
    std::optional<std::string> text = LoadChartText(jsonDir);
    // A missing difficulty chart falls back to the normal one. On normal difficulty both paths are
    // equal, and the error text below then names the path once.
    if (!text) text = LoadChartText(normalDir);
    Log::Info("Song text asset:" + jsonDir + " || " + normalDir);
    if (!text) {
        chartError = "no chart " + jsonDir + (normalDir == jsonDir ? "" : " or " + normalDir) + " (.json or .txt)";
        Log::Error("[Song] " + chartError);
        GameStateManager::Idle({}, false);
        co_return;
    }
    // The size only: a big chart's text would flood the log.
    Log::Info("Song text: " + std::to_string(text->size()) + " bytes");
    try {
        // The chart's constructor reports a bad chart by throwing. The reason is kept in
        // chartError and the routine ends before InitSongDone is set.
        _song = std::make_unique<Zorvik::KessaSong>(*text);
    } catch (const std::exception& e) {
        chartError = std::string("the chart cannot be built: ") + e.what();
        Log::Error("[Song] The chart cannot be built: " + std::string(e.what()));
        co_return;
    }

    const std::int64_t bpm = _song->Bpm();
    // Despite its name this holds seconds per beat: 120 beats a minute give 60 / 120 = 0.5. Update
    // compares it with the beat stopwatch in seconds.
    beatsPerSecond = 60.0f / static_cast<float>(bpm);
    // The step is in milliseconds: GenNote adds it to strumTime to space out the pieces of a hold.
    stepCrochet = NoteSpawnRule::StepCrochet(bpm);

    // The lists are emptied before the notes go back to their pools, so no lane list still names a
    // note that the pool may hand out again.
    EmptyLaneLists();
    ReturnAllNotes();
    player1NotesObjects.assign(kLanes, {});
    player2NotesObjects.assign(kLanes, {});

    if (engine::GameObject* group = player1Notes.get())
        group->transform().SetPosition({0.0f, kLaneGroupHeight, kPlayerGroupDepth});
    if (engine::GameObject* group = player2Notes.get())
        group->transform().SetPosition({0.0f, kLaneGroupHeight, kOpponentGroupDepth});

    _noteBehaviours = NoteSpawnRule::Schedule(*_song);
    // TakeDue answers with positions in _noteBehaviours, so the queue must be rebuilt whenever
    // that list is, or its positions would point at the wrong notes.
    _spawnQueue = NoteSpawnQueue(_noteBehaviours);
    SetLaneGroupsActive(true);
    if (isDead) {
        isDead = false;
        respawning = false;
    }
    // From here Update runs and may already spawn notes that are due, while songStarted, still
    // false, keeps the beat, the pause and the end of the song switched off.
    songSetupDone = true;
    songStarted = false;
    // The clock is reset with its stopwatch standing still. DoStartSong resets it again, running,
    // once the music plays.
    ResetSongClock(false);
    if (engine::AudioSourceComponent* music = Instrumental()) {
        music->SetLoop(false);
        music->Stop();
    }
    _playingFrame = -1;
    HideInputKeys();
    InitSongDone = true;
}

void Song::StartSong() {
    // The music waits as long as the start sound lasts, or not at all without one. GenNote uses
    // the same length to place notes further down, so change both together.
    const float delay = startSound ? static_cast<float>(startSound->length()) : 0.0f;
    StartCoroutine(DoStartSong(delay));
}

engine::Routine Song::DoStartSong(float delay) {
    Log::Info("Song start delay 3s from: " + NumberText::Double(engine::Time::realtimeSinceStartup()));
    co_await engine::Wait::Seconds(delay);
    Log::Info("Song start at: " + NumberText::Double(engine::Time::realtimeSinceStartup()));
    beatStopwatch = engine::Stopwatch::StartNew();
    if (engine::AudioSourceComponent* music = Instrumental()) music->SetClip(musicClip);
    engine::AudioSourceComponent* vocal = vocalSource.get();
    if (hasVoiceLoaded && vocal) vocal->SetClip(vocalClip);
    for (const auto& source : musicSources)
        if (engine::AudioSourceComponent* alive = source.get()) alive->Play();
    if (vocal) vocal->Play();
    // The cached answer may still say "not playing" from earlier in this frame. Together with
    // songStarted below, Update would take that for the end of the song.
    _playingFrame = -1;
    songStarted = true;
    _isSongPause = false;
    // Reset after the sources have been told to play, so that the song clock counts from the start
    // of the music and not from the wait before it.
    ResetSongClock(true);
    SetPauseButtonInteractable(true);
    if (isTutorialSong) StartCoroutine(YieldShowTutControll());
}

// The waits follow the song clock rather than elapsed seconds, so a pause holds the tutorial back
// too. They match the numbers in the messages: 7.0 ends at 7000 ms, and 5.5 more ends at 12500.
engine::Routine Song::YieldShowTutControll() {
    PostEvent(*this, EventID::OnShowTextTutorial, tutMessage{"Get ready for the colorful notes", 7.0f});
    co_await engine::Wait::While([this] { return SongClockMs() < 7000; });
    PostEvent(*this, EventID::OnShowTextTutorial, tutMessage{"Not these", 5.5f});
    co_await engine::Wait::While([this] { return SongClockMs() < 12500; });
    PostEvent(*this, EventID::OnShowTextTutorial, tutMessage{"Now", 2.0f});
}

void Song::ShowTutHand(std::int32_t index) {
    // The previous routine is stopped first, or its end would hide the hand that the new one has
    // just shown.
    if (_tutHandRoutine) StopCoroutine(_tutHandRoutine);
    _tutHandRoutine = StartCoroutine(DoShowTutHand(index, kTutHandSeconds));
}

engine::Routine Song::DoShowTutHand(std::int32_t index, float seconds) {
    engine::Transform* hand = tutHandTf.get();
    // Clamping serves here as a range test: 2 stays 2 and is used, while 7 and -1 both change
    // under the clamp and so fall to lane 3.
    const engine::Transform* anchor = LaneAnchor(true, std::clamp(index, 0, 3) == index ? index : 3);
    if (!hand || !anchor) co_return;
    // The hand is moved to the lane's column, which is the anchor's parent, or the anchor itself
    // when it has none. Only x is taken from it, and the hand keeps its own height.
    const engine::Transform* column = anchor->parent() ? anchor->parent() : anchor;
    hand->SetLocalPosition({column->localPosition().x, hand->localPosition().y, 0.0f});
    hand->gameObject().SetActive(true);
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (tweens) {
        // The pulse loops without end, so one still running must be killed before another begins.
        // Killing it can leave the hand between two sizes, hence the scale of 1 that follows.
        tweens->KillByTarget(hand);
        hand->SetLocalScale(engine::Vector3::one());
        engine::UITween::DOScale(*tweens, *hand, kTutHandPulseScale, kTutHandPulseSeconds)
            .SetDelay(kTutHandPulseDelay)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    co_await engine::Wait::Seconds(seconds);
    // The manager and the hand are both looked up again, since either may have gone during the
    // wait. The pointers taken before the wait must not be used here.
    if (engine::TweenManager* running = engine::TweenManager::current(); running && tutHandTf)
        running->KillByTarget(tutHandTf.get());
    if (engine::Transform* alive = tutHandTf.get()) alive->gameObject().SetActive(false);
}

void Song::HideInputKeys() { FadeInputKeys(0.0f, 0.0f); }

void Song::ShowInputKeys() {
    // In game mode the lane keys are not shown, so they keep the alpha 0 that HideInputKeys gave
    // them.
    if (DataManager::gameMode()) return;
    FadeInputKeys(1.0f, kShowKeysSeconds);
}

void Song::FadeInputKeys(float alpha, float duration) {
    engine::TweenManager* tweens = engine::TweenManager::current();
    for (const auto& marker : player1NoteSprites) {
        engine::GameObject* object = marker.get();
        engine::SpriteRenderer* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        // An earlier fade is killed first, or it would go on changing the alpha against the new
        // one.
        if (tweens) tweens->KillByTarget(sprite);
        // A duration of 0, as HideInputKeys passes, sets the alpha at once, and so does a missing
        // tween manager.
        if (tweens && duration > 0.0f)
            SpriteTween::DOFade(*tweens, *sprite, alpha, duration);
        else
            sprite->SetColor(sprite->color().WithAlpha(alpha));
    }
}

void Song::SetPauseButtonInteractable(bool interactable) {
    if (engine::Button* button = _pauseButton.get()) button->SetInteractable(interactable);
}

void Song::SetLaneGroupsActive(bool active) {
    for (const auto* group : {&player1Notes, &player2Notes})
        if (engine::GameObject* alive = group->get()) alive->SetActive(active);
}

void Song::EmptyLaneLists() {
    for (SideLists* side : {&player1NotesObjects, &player2NotesObjects})
        for (LaneList& lane : *side) lane.clear();
}

void Song::ReturnAllNotes() {
    for (const auto* pool : {&leftNotesPool, &downNotesPool, &upNotesPool, &rightNotesPool, &holdNotesPool})
        if (NoteObjectPool* alive = pool->get()) alive->ReturnAll();
}

// --- The running song --------------------------------------------------------------------

void Song::Update() {
    if (!songSetupDone) return;

    // Read once and used both to collect the due notes and to generate them, so both steps work at
    // the same song time.
    const std::int64_t clock = SongClockMs();
    const NoteBehaviour::GenNote spawn = [this](const Zorvik::KessaSection& section,
                                                const std::vector<engine::Decimal>& note) { GenNote(section, note); };
    // A behaviour whose count is already above 0 is skipped, so its note is not generated a second
    // time.
    for (const std::size_t due : _spawnQueue.TakeDue(clock))
        if (NoteBehaviour& behaviour = _noteBehaviours[due]; behaviour.count <= 0) behaviour.GenerateNote(clock, spawn);

    const float frame = engine::Time::deltaTime();
    _currentMainIdleTimer -= frame;
    _currentEnemyIdleTimer -= frame;

    // The stopwatch restarts in the frame that notices the beat, and the overshoot is not carried
    // over: with 0.5 seconds a beat noticed at 0.51, the next falls due at 1.01, not 1.0. This is
    // good enough for poses, so time notes from SongClockMs and not from currentBeat.
    if (songStarted && IsInstrumentalPlaying() &&
        static_cast<float>(beatStopwatch.ElapsedMilliseconds()) / 1000.0f >= beatsPerSecond) {
        beatStopwatch.Restart();
        ++currentBeat;
        // Singers return to idle on even beats, and only once their timer has run out, so that a
        // sung pose is held for its time.
        if (_currentMainIdleTimer <= 0.0f && currentBeat % 2 == 0) SetPose(mainAnimController, eCharacterState::Idle);
        if (_currentEnemyIdleTimer <= 0.0f && currentBeat % 2 == 0) SetPose(enemyAnimController, eCharacterState::Idle);
    }

    if (health > MAXHealth) {
        health = MAXHealth;
    } else if (health <= 0.0f) {
        // Ending by death clears songStarted, so the check below cannot end the song a second time
        // in this frame, and no best score is saved for a lost play.
        EndByDeath();
    }

    // Music that stopped without a pause has reached its end. The score is saved first, so
    // isNewBestScore is settled before the handler moves the game to its result state.
    if (!IsInstrumentalPlaying() && songStarted && !_isSongPause) {
        SaveBestScore();
        OnSongEndHandler();
    }
}

// Gives one time for the whole frame, so every note, spawn and check in it agrees. The first call
// in a frame advances the playback clock and later calls return the stored value.
std::int64_t Song::SongClockMs() const {
    const long long frame = engine::Time::frameCount();
    if (frame != _clockFrame) {
        _clockFrame = frame;
        std::optional<double> heardMs;
        // The heard position is passed on only while the music runs. During a pause, or before the
        // start, the playback clock gets the stopwatch alone.
        if (songStarted && !_isSongPause && IsInstrumentalPlaying()) heardMs = Instrumental()->heardTime() * 1000.0;
        _clockRealtime = engine::Time::realtimeSinceStartup();
        // The player's audio offset is taken off here, once for every user of the clock: with an
        // offset of 50 ms, a playback time of 1000 reads as 950.
        _clockExactMs = _playback.Advance(stopwatch.Elapsed(), heardMs) - _audioOffsetMs;
        // A frame step of 1/60 s lands on whole milliseconds every third frame; rounding
        // error must not read those as the millisecond before.
        _clockMs = static_cast<std::int64_t>(std::floor(_clockExactMs + 1e-6));
    }
    return _clockMs;
}

// Turns a real time, such as that of a press, into song time by its distance from this frame's
// reading. If the clock read 5000 ms at real time 10.0, a press at 9.992 gives 4992.
float Song::SongTimeAt(double realtime) const {
    // Called for its effect, not its result: it brings _clockExactMs and _clockRealtime up to this
    // frame before they are used.
    SongClockMs();
    return static_cast<float>(_clockExactMs + (realtime - _clockRealtime) * 1000.0);
}

void Song::ResetSongClock(bool running) {
    stopwatch = engine::Stopwatch{};
    if (running) stopwatch.Start();
    _playback.Reset();
    // Both offsets are read at a reset and then kept, so a changed setting reaches the song at the
    // next reset and not in the middle of play.
    _audioOffsetMs = TimingOffsets::AudioMs();
    _visualOffsetMs = TimingOffsets::VisualMs();
    // No frame has this number, so the next call computes the clock afresh instead of returning a
    // time from before the reset.
    _clockFrame = -1;
}

float Song::MissLimitMs() const {
    // A time scale of 0 is a stopped game (a pause in the spawn frame), not a window of 0 ms:
    // the note is judged once the song runs again, at scale 1.
    const float scale = engine::Time::timeScale();
    // The limit grows with the time scale: at scale 2 a note may be 600 ms late instead of 300.
    return NoteObject::kMissLimitMs * (scale > 0.0f ? scale : 1.0f);
}

void Song::EndByDeath() {
    // Health may have dropped below 0, and is set to exactly 0 for whatever reads it afterwards.
    // isDead stays set until the next chart is built.
    health = 0.0f;
    isDead = true;
    OnSongEndHandler();
}

void Song::SaveBestScore() {
    const std::string key = BestScoreKey();
    // An equal score is not a new best. A song without a saved score reads as 0, so a score of 0
    // is not saved either.
    if (playerOneStats.currentScore <= engine::Preferences::GetInt(key, 0)) return;
    isNewBestScore = true;
    engine::Preferences::SetInt(key, playerOneStats.currentScore);
    engine::Preferences::Save();
}

void Song::GenNote(const Zorvik::KessaSection& section, const std::vector<engine::Decimal>& note) {
    // The entries of a note are its time in milliseconds, the number that gives side and lane, and
    // the hold length. All three are read without a size check, so the caller must supply them.
    const bool mustHit = NoteSpawnRule::IsPlayerNote(section, note[1]);
    const std::int32_t lane = NoteSpawnRule::Lane(note[1]);
    const float holdLength = note[2].ToFloat();
    if (!NoteSpawnRule::IsValidLane(lane)) {
        Log::Error("Invalid note data.");
        return;
    }
    NoteObjectPool* pool = TapPool(lane);
    const engine::Transform* anchor = LaneAnchor(mustHit, lane);
    // Everything the note needs is checked before one is taken from a pool, so an early return
    // leaves no half-filled note behind.
    if (!pool || !anchor || !_song) {
        Log::Error("[Song] Lane " + std::to_string(lane) + " has no note pool or anchor");
        return;
    }

    const float s = static_cast<float>(_song->Speed());
    const float time = note[0].ToFloat();
    float travel = 0.0f;
    try {
        // The division is done in decimals, and a failure drops this one note while the rest of
        // the chart plays on.
        travel = (note[0] / engine::Decimal::FromFloat(notesOffset)).ToFloat();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Song] A note cannot be placed: ") + e.what());
        return;
    }
    const float startSeconds = startSound ? static_cast<float>(startSound->length()) : 0.0f;
    const float countIn = startSeconds * static_cast<float>(_song->Bpm() / 60) * s;
    const engine::Vector3 at = anchor->position();
    // Read once, so the head and every piece of its hold share one miss limit, even if the time
    // scale changes later.
    const float missLimit = MissLimitMs();

    NoteObject* head = pool->Take({at.x, at.y - (travel * speedOffset + noteDelay * s) - countIn, at.z});
    if (!head) return;
    // A pooled note still carries the values of its last use, so the fields are written again for
    // each spawn. Add any new per-note field here, and below for hold pieces.
    head->set_ScrollSpeed(-s);
    head->strumTime = time;
    head->typePlayer = lane;
    head->keyType = lane;
    head->mustHit = mustHit;
    head->dummyNote = false;
    head->_maxHitRoom = missLimit;
    LaneList& list = NotesOf(mustHit, lane);
    // The head is added before its pieces, and the pieces in order of time. Player searches the
    // list from the front and relies on older notes coming first.
    list.push_back(head);
    lastNote = head;

    NoteObjectPool* holds = holdNotesPool.get();
    if (!holds) return;
    std::int64_t pieces = NoteSpawnRule::HoldPieceCount(holdLength, stepCrochet);
    // Pieces due after the music has ended are never played; an absurd hold in a downloaded
    // chart must not spawn millions of objects.
    if (musicClip && stepCrochet > 0.0f) {
        // With 100 seconds of music, a note at 99000 ms and a step of 150, 1000 ms remain and at
        // most 6 pieces are kept, the last due at 99900. A note after the end of the music gets
        // none.
        const double lastDue = musicClip->length() * 1000.0 - static_cast<double>(time);
        pieces = std::min<std::int64_t>(pieces, std::max<std::int64_t>(0, static_cast<std::int64_t>(lastDue / stepCrochet)));
    }
    for (std::int64_t i = 0; i < pieces; ++i) {
        const bool last = i == pieces - 1;
        NoteObject* piece = holds->Take({at.x, at.y - (travel + noteDelay * s) - countIn, at.z});
        // If the pool gives nothing the hold stays shorter. The pieces already made remain in
        // play.
        if (!piece) return;
        if (engine::SpriteRenderer* sprite = piece->_sprite.get()) sprite->SetSprite(last ? holdNoteEnd : holdNoteSprite);
        piece->typePlayer = lane;
        piece->keyType = lane;
        piece->set_ScrollSpeed(-s);
        piece->mustHit = mustHit;
        piece->susNote = true;
        piece->dummyNote = false;
        // The first piece is due one step after the head: a head at 1000 with a step of 150 has
        // pieces at 1150, 1300 and 1450.
        piece->strumTime = time + stepCrochet + stepCrochet * static_cast<float>(i);
        piece->lastSusNote = last;
        piece->_maxHitRoom = missLimit;
        // Must follow the line that sets lastSusNote, because the shape is taken from that field
        // and not from the argument.
        piece->GenerateHold(false);
        list.push_back(piece);
        lastNote = piece;
    }
}

void Song::PauseSong() {
    if (!songSetupDone || !songStarted || _isSongPause) return;
    // Marks the pause before the sources fall silent. Update treats silent music without this flag
    // as the end of the song.
    _isSongPause = true;
    // The song clock is fed by this stopwatch, so stopping it holds the notes' time where it is.
    // Clearing the time scale would not do that for a stopwatch.
    stopwatch.Stop();
    beatStopwatch.Stop();
    for (const auto& source : musicSources)
        if (engine::AudioSourceComponent* alive = source.get()) alive->Pause();
    if (uiPauseAnim) uiPauseAnim->Show();
    if (engine::AudioSourceComponent* vocal = vocalSource.get(); hasVoiceLoaded && vocal) vocal->Pause();
    _playingFrame = -1;
    engine::Time::SetTimeScale(0.0f);
}

void Song::ContinueSong() {
    if (!songSetupDone || !songStarted || !_isSongPause) return;
    engine::Time::SetTimeScale(1.0f);
    stopwatch.Start();
    beatStopwatch.Start();
    for (const auto& source : musicSources)
        if (engine::AudioSourceComponent* alive = source.get()) alive->UnPause();
    if (engine::AudioSourceComponent* vocal = vocalSource.get(); hasVoiceLoaded && vocal) vocal->UnPause();
    // Forces a fresh reading now that the sources run again. A stored "not playing" from the pause
    // would end the song as soon as the flag below is cleared.
    _playingFrame = -1;
    _isSongPause = false;
}

// --- Hits, misses and the end ------------------------------------------------------------

Song::Rating Song::RatingOf(float diff) {
    // With the offset of 300 the limits are 90 and 210 ms: an error of 80 is Sick, 100 is Good and
    // 250 is Bad. The caller passes the size of the error without its sign, or an early hit would
    // rate as Sick.
    const double offset = static_cast<double>(Player::safeZoneOffset);
    if (static_cast<double>(diff) > 0.7 * offset) return Rating::Bad;
    if (static_cast<double>(diff) > 0.3 * offset) return Rating::Good;
    return Rating::Sick;
}

void Song::MainPlayAnimation(eCharacterState eState) {
    SetPose(mainAnimController, eState);
    // Starts the time during which Update leaves this pose alone instead of returning the singer
    // to idle.
    _currentMainIdleTimer = boyfriendIdleTimer;
}

void Song::EnemyPlayAnimation(eCharacterState eState) {
    SetPose(enemyAnimController, eState);
    _currentEnemyIdleTimer = enemyIdleTimer;
}

void Song::NoteHit(NoteObject* note) {
    if (!note) return;
    if (engine::AudioSourceComponent* vocal = vocalSource.get(); hasVoiceLoaded && vocal) vocal->SetMute(false);
    const std::int32_t lane = note->typePlayer;
    const engine::Transform* anchor = LaneAnchor(true, lane);
    const engine::Vector3 anchorPosition = anchor ? anchor->position() : engine::Vector3{};
    if (note->mustHit) {
        MainPlayAnimation(LanePose(lane));
        // Hold pieces score here too, although they are not rated or counted in the statistics
        // further down.
        playerOneStats.currentScore += PerDifficulty(Config().pointChangePerHit);
        PostEvent(*this, EventID::OnNoteHited,
                  NoteHitParticleDatum{anchorPosition, note->keyType, note->susNote, note->lastSusNote});
    } else {
        EnemyPlayAnimation(LanePose(lane));
    }

    if (note->susNote) {
        UpdateScoringInfo();
    } else {
        PlayerStat& stats = note->mustHit ? playerOneStats : playerTwoStats;
        stats.totalNoteHits += 1;
        // Positive is late: a press judged at 1020 for a note due at 1000 gives 20. The signed
        // value goes into hitErrors, and the rating uses its size.
        const float error = JudgeClock() - note->strumTime - Player::inputOffset;
        stats.hitErrors.push_back(error);
        const Rating rating = RatingOf(std::fabs(error));
        stats.currentCombo += 1;
        switch (rating) {
            case Rating::Sick: stats.totalSicks += 1; break;
            case Rating::Good: stats.totalGoods += 1; break;
            default: stats.totalBads += 1; break;
        }
        stats.highestCombo = std::max(stats.highestCombo, stats.currentCombo);
        stats.hitNotes += 1;
        if (note->mustHit) {
            // Health may pass its maximum here. Update cuts it back in its next run.
            health += rating == Rating::Sick ? 4.0f : rating == Rating::Good ? 2.0f : 1.0f;
            if (RatingEffectManager* effects = _ratingFXManager.get()) {
                effects->DoAnimation(rating == Rating::Sick ? sickSprite : rating == Rating::Good ? goodSprite : badSprite);
                const std::size_t key = static_cast<std::size_t>(note->keyType);
                // The conversion to an unsigned index turns a negative keyType into a huge number,
                // so one comparison catches both ends and white is used.
                effects->DoComboAnim(stats.currentCombo, anchorPosition,
                                     key < NoteColors.size() ? NoteColors[key] : engine::Color::white());
            }
        }
        UpdateScoringInfo();
    }

    // The note leaves its lane list before it goes back to the pool, so the list cannot offer a
    // note that is being reused. It comes last because everything above still reads the note's
    // fields.
    NotesOf(note->mustHit, lane).erase(note);
    ReturnToPool(*note);
}

void Song::ReturnToPool(NoteObject& note) {
    // Must mirror GenNote, which takes hold pieces from the shared hold pool and heads from their
    // lane's pool.
    NoteObjectPool* pool = note.susNote ? holdNotesPool.get() : TapPool(note.typePlayer);
    if (pool) pool->Return(note);
}

void Song::NoteMiss(NoteObject* note) {
    engine::AudioSourceComponent* oops = oopsSource.get();
    if (oops && !noteMissClip.empty()) {
        // Both ends of this distribution are included, hence the -1. The list must not be empty,
        // as 0 - 1 would wrap to a huge index.
        std::uniform_int_distribution<std::size_t> pick(0, noteMissClip.size() - 1);
        oops->PlayOneShot(noteMissClip[pick(_missRandom)], kMissVolume);
    }
    // A null note or one of the opponent's still plays the sound and refreshes the display, but
    // costs nothing.
    if (note && note->mustHit) {
        MainPlayAnimation(SadPose(note->typePlayer));
        if (RatingEffectManager* effects = _ratingFXManager.get()) effects->DoAnimation(shitSprite);
        health -= 4.0f;
        // The change is added, so the configured value must be negative to cost points. The score
        // stops at 0: a score of 50 with a change of -100 becomes 0, not -50.
        playerOneStats.currentScore = std::max(0, playerOneStats.currentScore + PerDifficulty(Config().pointChangePerMiss));
        playerOneStats.currentCombo = 0;
        playerOneStats.missedHits += 1;
        playerOneStats.totalNoteHits += 1;
    }
    UpdateScoringInfo();
    // At once: waiting for the next frame's update would let a hit in between cancel the death.
    if (songSetupDone && health <= 0.0f) EndByDeath();
}

void Song::UpdateScoringInfo() {
    // The display gets health as a fraction of its maximum, so 50 of 200 arrives as 0.25.
    if (_uiIngame) _uiIngame->UpDateStats(health / MAXHealth, playerOneStats.currentScore);
}

float Song::HitRatio() const {
    // With nothing judged the ratio is 0, not 0 / 0: the result screen shows it.
    if (playerOneStats.totalNoteHits == 0) return 0.0f;
    // 45 hits of 50 judged give 0.9. The clamp matters after a forced end, which sets the judged
    // count to a fixed 100: 150 real hits would otherwise give 1.5.
    return std::clamp(static_cast<float>(playerOneStats.hitNotes) / static_cast<float>(playerOneStats.totalNoteHits), 0.0f, 1.0f);
}

std::int32_t Song::StarCount() const {
    const GameConfig& config = Config();
    const float ratio = HitRatio();
    // The highest stage is tested first and reaching it exactly is enough: with stages of 0.9, 0.7
    // and 0.5, a ratio of 0.75 earns 2 stars.
    return ratio >= config.threeStarStage ? 3 : ratio >= config.twoStarStage ? 2 : ratio >= config.oneStarStage ? 1 : 0;
}

// Reached from the natural end, from a death and from a forced end. It silences the song, clears
// the flags and the notes, and then chooses between game over and completion by health.
void Song::OnSongEndHandler() {
    // Every track of the song, not only the instrumental: after a death the vocals must not sing over the result.
    for (const auto& source : musicSources)
        if (engine::AudioSourceComponent* alive = source.get()) alive->Stop();
    if (engine::AudioSourceComponent* vocal = vocalSource.get()) vocal->Stop();
    _playingFrame = -1;
    stopwatch.Stop();
    beatStopwatch.Stop();
    // With both flags down, Update returns at its first line and NoteMiss no longer starts a
    // death, so the end is not handled twice.
    songSetupDone = false;
    songStarted = false;

    // Emptied before the event goes out and before the pools take the notes back, so no listener
    // finds a finished note in a lane.
    EmptyLaneLists();
    PostEvent(*this, EventID::OnSongPlayEndingNotice);
    ReturnAllNotes();
    SetLaneGroupsActive(false);
    EnemyPlayAnimation(eCharacterState::Idle);

    const GameConfig& config = Config();
    const float ratio = HitRatio();
    const std::int32_t stars = StarCount();
    // This runs before the health test, so a lost play reports its stars as well. A song without
    // an id is left out.
    if (DataManager::ScenesAsset && currentSongMeta && currentSongMeta->id)
        DataManager::ScenesAsset->SaveBestRatingStarNumber(_difficulty, *currentSongMeta->id, stars);

    // Playing to the end is not enough: a song finished with less health than it began with is
    // also a game over. That path returns before coins are counted, leaving cashEarn at the 0 set
    // by InitPlay.
    if (health < kStartHealth) {
        GameStateManager::WaitGameOver({});
        MainPlayAnimation(eCharacterState::Sad);
        return;
    }
    const std::int32_t earned = playerOneStats.hitNotes * PerDifficulty(config.coinGainPerHit) -
                                playerOneStats.missedHits * PerDifficulty(config.coinLosePerMiss);
    // 40 hits at 2 coins less 5 misses at 3 earn 65. A negative balance becomes 0, so a bad play
    // costs the player no coins.
    GameStatisticsManager::cashEarn = std::max(0, earned);
    GameStateManager::WaitComplete(GameCompleteResultDatum{playerOneStats.currentScore, ratio, stars});
    MainPlayAnimation(eCharacterState::Idle);
}

void Song::OnGameForceOverHandler(const std::any& obj) {
    // The pointer form gives null for a wrong type instead of throwing. The type must match
    // exactly, so an int of 1 is refused as well.
    const bool* win = std::any_cast<bool>(&obj);
    if (!win) {
        Log::Warning("[Song] OnGameForceOver needs a bool");
        return;
    }
    playerOneStats.totalNoteHits = kForcedJudged;
    playerOneStats.currentScore = PerDifficulty(Config().pointChangePerHit) * kForcedJudged;
    // The requested outcome travels through health alone: OnSongEndHandler compares it with the
    // starting health and does not see the bool.
    health = *win ? kForcedWinHealth : kForcedLossHealth;
    OnSongEndHandler();
}

}  // namespace game
