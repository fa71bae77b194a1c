// Loading, merging and saving the player's progress, and the queries on it.
#include "game/data/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UnreadableFile.h"
#include "game/core/FileExtend.h"
#include "game/data/GameDataCodec.h"
#include "game/data/LevelUnlock.h"
#include "game/data/SaturatingAdd.h"
#include "game/flow/LevelContext.h"
#include "game/ui/UIToast.h"

#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>

namespace game {

using engine::Log;

namespace {

std::string Milliseconds(const engine::Stopwatch& watch) { return std::to_string(watch.ElapsedMilliseconds()) + "ms"; }

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The copy shares the authored entries, so progress merged into it lands on the authored
// objects themselves, as the rest of the game expects.
template <class Catalogue>
std::shared_ptr<Catalogue> BuildCatalogue(const std::shared_ptr<Catalogue>& authored) {
    if (!authored) return nullptr;
    auto catalogue = std::make_shared<Catalogue>(*authored);
    catalogue->OnChanged.Clear();
    return catalogue;
}

using SavedList = std::optional<std::vector<SaveData>>;

// A catalogue whose authored asset failed to load keeps the saved list as it was read, so
// the next save does not wipe that progress; it comes back once the asset loads again.
template <class Catalogue>
void MergeSaved(Catalogue* catalogue, SavedList& saved, SavedList& kept) {
    if (!catalogue) {
        kept = std::move(saved);
        return;
    }
    // An absent list merges as an empty one, which also drops the records an earlier
    // load carried for entries this catalogue lacks.
    catalogue->ConvertToData(saved ? *saved : std::vector<SaveData>{});
}

// No data but a file in its place: the file is unreadable, and the next save would
// replace it, so it is moved aside first.
void KeepUnreadableSave() {
    const std::string name = std::string(DataManager::kSaveName) + ".gd";
    const auto kept = engine::UnreadableFile::KeepAside(FileExtend::FileNameToPath(name));
    if (kept)
        Log::Warning("[DataManager] Could not read " + name + ", kept it as " + kept->filename().string() +
                     " and started fresh progress");
}

template <class Catalogue>
void RefillSaved(const Catalogue* catalogue, SavedList& list) {
    if (catalogue) list = catalogue->itemSaveList();
}

}  // namespace

void DataManager::Awake() {
    instance = this;
    LevelContext::currentLevelId = [] {
        const SceneEntry scene = CurrentScene();
        return scene && scene->id ? *scene->id : std::string();
    };
}

void DataManager::Start() {
    if (loadOnStart) Load();
}

// A destroyed manager must read as absent, not dangle.
void DataManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    LevelContext::currentLevelId = nullptr;
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused && saveOnPause) Save(false);
}

void DataManager::OnApplicationQuit() {
    if (saveOnQuit) Save(true);
}

void DataManager::Load() {
    if (!instance) throw std::logic_error("Data Manager instance is NULL. Maybe it hasn't been created.");
    const engine::Stopwatch watch = engine::Stopwatch::StartNew();
    GameData data;
    if (!CharactersAsset) CharactersAsset = BuildCatalogue(instance->charactersAsset);
    if (!Girl_CharactersAsset) Girl_CharactersAsset = BuildCatalogue(instance->girl_charactersAsset);
    if (!ScenesAsset) {
        ScenesAsset = BuildCatalogue(instance->scenesAsset);
        // Before the merge, so the own songs get their saved progress like the others.
        if (ScenesAsset) OwnSongProblems = OwnSongs::AddTo(*ScenesAsset, instance->bundleSongsAsset.get());
    }

    if (std::optional<GameData> saved = FileExtend::LoadData<GameData, GameDataCodec>(std::string(kSaveName))) {
        MergeSaved(CharactersAsset.get(), saved->boy_characters, data.boy_characters);
        MergeSaved(Girl_CharactersAsset.get(), saved->girl_characters, data.girl_characters);
        MergeSaved(ScenesAsset.get(), saved->scenes, data.scenes);
        if (saved->user) {
            data.user = std::move(saved->user);
            game::UserData& user = *data.user;
            if (IsNewSession(user.LastTimeUpdate(), engine::DateTime::Now()))
                user.set_Session(SaturatingAdd(user.Session(), 1));
            if (user.VersionInstall() == 0) user.set_VersionInstall(instance->buildNumber);
            user.set_VersionCurrent(instance->buildNumber);
        }
        Log::Info("LoadData in " + Milliseconds(watch));
    } else {
        KeepUnreadableSave();
        data.user->set_Session(1);
        Log::Info("CreateData in " + Milliseconds(watch));
    }
    // Read with the save, so an unreadable file is found (and told) at start-up.
    engine::Preferences::Store().Load();

    gameData = std::move(data);
    game::UserData& user = *gameData->user;
    if (ScenesAsset) LevelUnlock::Reach(*ScenesAsset, user.level);
    if (user.TotalTimePlay() == 0) {
        IsFirstTime = true;
        user.set_TotalTimePlay(1);
    }
    OnLoaded.Invoke(*gameData);
}

engine::Routine DataManager::DoLoad() {
    if (!instance) co_return;
    if (gameData)
        Log::Warning("GameData not NULL");
    else
        Load();
    // Unscaled, so that a paused game (time scale 0) still gives up after the limit.
    double elapsed = 0;
    while ((!gameData || !CharactersAsset) && elapsed < kLoadWaitSeconds) {
        Log::Warning("GameData load " + OneDecimal(elapsed));
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::Wait::NextFrame();
    }
}

void DataManager::Save(bool saveCloud) {
    if (!instance || !gameData || !gameData->user) return;
    engine::Stopwatch watch = engine::Stopwatch::StartNew();
    gameData->user->set_LastTimeUpdate(engine::DateTime::Now());
    RefillSaved(CharactersAsset.get(), gameData->boy_characters);
    RefillSaved(Girl_CharactersAsset.get(), gameData->girl_characters);
    RefillSaved(ScenesAsset.get(), gameData->scenes);
    Log::Info("ConvertData in " + Milliseconds(watch));
    watch.Restart();
    // The file service replaces the file atomically: a crash or a full disk mid-write
    // leaves the previous save readable.
    FileExtend::SaveData<GameData, GameDataCodec>(std::string(kSaveName), *gameData);
    Log::Info("SaveData in " + Milliseconds(watch));
    if (saveCloud) Log::Info("Save cloud is not implement!");
}

void DataManager::Reset() {
    FileExtend::DeleteData(std::string(kSaveName));
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    Log::Info("Reset game data");
}

game::UserData* DataManager::UserData() { return gameData && gameData->user ? &*gameData->user : nullptr; }

game::GameConfig* DataManager::GameConfig() {
    return instance && instance->configAsset ? &instance->configAsset->gameConfig : nullptr;
}

const BundlesDataConfigs* DataManager::BundleSongAsset() { return instance ? instance->bundleSongsAsset.get() : nullptr; }

DataManager::SceneEntry DataManager::CurrentScene() { return ScenesAsset ? ScenesAsset->Current() : nullptr; }

void DataManager::set_CurrentScene(SceneEntry value) {
    if (ScenesAsset) ScenesAsset->set_Current(std::move(value));
}

DataManager::CharacterEntry DataManager::CurrentCharacter() {
    return CharactersAsset ? CharactersAsset->Current() : nullptr;
}

void DataManager::set_CurrentCharacter(CharacterEntry value) {
    if (CharactersAsset) CharactersAsset->set_Current(std::move(value));
}

DataManager::CharacterEntry DataManager::CurrentGirl_Character() {
    return Girl_CharactersAsset ? Girl_CharactersAsset->Current() : nullptr;
}

void DataManager::set_CurrentGirl_Character(CharacterEntry value) {
    if (Girl_CharactersAsset) Girl_CharactersAsset->set_Current(std::move(value));
}

bool DataManager::gameMode() { return instance && instance->shooterModeTonggle && instance->shooterModeTonggle->isOn(); }

DataManager::SceneEntry DataManager::GetSceneDataOnGameIdle(const RandomRange& draw) {
    if (!instance || !instance->scenesAsset) return nullptr;
    std::vector<SceneEntry> packaged;
    for (const SceneEntry& song : instance->scenesAsset->list) {
        if (song->songURL.empty()) packaged.push_back(song);
    }
    if (packaged.empty()) return nullptr;
    return packaged[static_cast<std::size_t>(draw(static_cast<int>(packaged.size())))];
}

void DataManager::UnlockAll() {
    if (CharactersAsset) CharactersAsset->UnlockAll();
    const bool songsWereLocked = ScenesAsset && ScenesAsset->UnlockAll();
    UIToast::ShowNotice(std::string("Game unlocked ") + (songsWereLocked ? "True" : "False"));
}

void DataManager::ResetAndUpdateData() {
    try {
        if (!instance || !instance->configAsset) throw std::logic_error("no data manager with a configuration");
        instance->buildNumber = instance->configAsset->gameConfig.currentVersion;
        for (const auto& characters : {instance->charactersAsset, instance->girl_charactersAsset}) {
            if (!characters) continue;
            characters->ResetData();
            characters->UpdateData();
        }
        if (instance->scenesAsset) instance->scenesAsset->ResetData();
        Reset();
        Log::Info("Reset and Update data to BUILD!!!");
    } catch (const std::exception& e) {
        Log::Error("Please update and save DATA before build!!!");
        Log::Error(e.what());
    }
}

bool DataManager::IsNewSession(engine::DateTime lastTimeUpdate, engine::DateTime now) {
    return (now - lastTimeUpdate).TotalSeconds() >= kNewSessionSeconds;
}

int DataManager::UniformRange(int count) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

}  // namespace game
