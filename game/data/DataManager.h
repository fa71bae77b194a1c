// The player's progress while the game runs: run-time catalogues, the save file, the current song and characters.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "game/data/BundlesDataConfigs.h"
#include "game/data/CharactersAsset.h"
#include "game/data/ConfigAsset.h"
#include "game/data/GameData.h"
#include "game/data/OwnSongs.h"
#include "game/data/ScenesAsset.h"
#include "game/ui/UIToggle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A component of the main scene, one per run. Everything other components use is
// process-wide: with no manager the operations do nothing (Load raises an error) and the
// queries give null. Properties read as `name()` and write as `set_name(value)`.
//
// The members named after the catalogue types (`CharactersAsset`, `ScenesAsset`) and the
// queries named after the record types (`UserData()`, `GameConfig()`) hide those type
// names inside the class, so the types are written `game::...` here.
class DataManager : public engine::Component {
public:
    using SceneEntry = game::ScenesAsset::Entry;
    using CharacterEntry = game::CharactersAsset::Entry;
    // Returns a whole number in [0, count).
    using RandomRange = std::function<int(int count)>;

    // The save file is kSaveName + ".gd" in the data folder.
    static constexpr std::string_view kSaveName = "GameData";
    // A start at least this long after the last save counts as a new session.
    static constexpr double kNewSessionSeconds = 15 * 60;
    // DoLoad gives up waiting for the progress after this many seconds.
    static constexpr double kLoadWaitSeconds = 5;

    // Scene settings. The authored assets, loaded by the scene builder; an asset that could
    // not be loaded is null and its run-time catalogue is then never built.
    std::shared_ptr<ConfigAsset> configAsset;
    std::shared_ptr<game::CharactersAsset> charactersAsset;
    std::shared_ptr<game::CharactersAsset> girl_charactersAsset;
    std::shared_ptr<game::ScenesAsset> scenesAsset;
    std::shared_ptr<BundlesDataConfigs> bundleSongsAsset;
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;
    // The build number of the running app, stored in the player record at every load; the
    // scene builder sets it from the game's version.
    std::int32_t buildNumber = 0;
    // The shooter-mode switch of the settings; may be absent.
    engine::ObjectRef<UIToggle> shooterModeTonggle;

    // Set when the component is created, cleared when it is destroyed.
    static inline DataManager* instance = nullptr;
    // The loaded progress; empty until the first load. A later load replaces it in place,
    // so a pointer to the player record stays valid.
    static inline std::optional<GameData> gameData;
    // The run-time catalogues, built at the first load from the authored ones; they hold
    // the authored entries themselves. Null while not built, or when the authored asset is
    // missing.
    static inline std::shared_ptr<game::CharactersAsset> CharactersAsset;
    static inline std::shared_ptr<game::CharactersAsset> Girl_CharactersAsset;
    static inline std::shared_ptr<game::ScenesAsset> ScenesAsset;
    // The folders of the player's own songs that cannot be played, found when ScenesAsset was
    // built; the song list shows them with their reasons.
    static inline std::vector<OwnSongs::Problem> OwnSongProblems;
    // Told after every load.
    static inline engine::SubscriberList<GameData&> OnLoaded;
    // Set by a load that finds no play time yet: the first start ever.
    static inline bool IsFirstTime = false;
    // The difficulty chosen for the next song ("easy", "normal", "hard").
    static inline std::string currentDifficult;
    // The song-list tab last chosen.
    static inline std::int32_t selectedBundleIndex = 0;
    // The new-song panel was shown in this run.
    static inline bool isNewSongShowed = false;
    // The song being played is a modified chart.
    static inline bool isPlayingMod = false;
    // Rotates the idle screen's background.
    static inline std::int32_t idleBGIndex = 0;
    // Debug auto-play.
    static inline bool isAutoPlay = false;

    // Builds the catalogues that do not exist yet (the songs with the player's own, see
    // OwnSongs), reads the save, merges it and installs
    // the progress, then tells OnLoaded. A save that cannot be read is kept aside
    // (engine::UnreadableFile) before fresh progress starts; the preferences are read too,
    // so that StartupNotices can tell the player of either. Throws std::logic_error when
    // there is no manager.
    static void Load();
    // Start-up's wait for the progress: loads unless loaded already, then waits at most
    // kLoadWaitSeconds for it.
    static engine::Routine DoLoad();
    // Refills the saved lists from the catalogues and writes the save file; without a
    // manager or progress it does nothing. A failed write is logged and changes nothing
    // in memory; the file on disk is then still the previous save.
    static void Save(bool saveCloud);
    // Deletes the save file and every preference key.
    static void Reset();

    // Null before the first load, or when no player record was installed.
    static game::UserData* UserData();
    // Null without a manager or configuration asset.
    static game::GameConfig* GameConfig();
    static const BundlesDataConfigs* BundleSongAsset();

    // The current entries of the catalogues (their `Current`); null while the catalogue
    // does not exist.
    static SceneEntry CurrentScene();
    static void set_CurrentScene(SceneEntry value);
    static CharacterEntry CurrentCharacter();
    static void set_CurrentCharacter(CharacterEntry value);
    static CharacterEntry CurrentGirl_Character();
    static void set_CurrentGirl_Character(CharacterEntry value);

    // Whether the shooter mode is switched on: the switch exists and is on. The idle and battle
    // scenes are chosen by it when they load.
    static bool gameMode();
    // A packaged song (no songURL) for the menu music, each with the same chance, from the
    // authored songs; null when there is none.
    static SceneEntry GetSceneDataOnGameIdle(const RandomRange& draw = UniformRange);
    // Debug: toggles ownership of every player character and every song, and says whether
    // the songs were unlocked.
    static void UnlockAll();
    // Maintenance: fresh authored catalogues and no save, for shipping a build.
    static void ResetAndUpdateData();

    // Whether a start at `now` after a save at `lastTimeUpdate` begins a new session.
    static bool IsNewSession(engine::DateTime lastTimeUpdate, engine::DateTime now);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static int UniformRange(int count);
};

}  // namespace game
