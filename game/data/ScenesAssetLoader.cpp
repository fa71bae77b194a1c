// The song catalogue's file layout: the catalogue's own fields and a "songs" array.
#include "game/data/ScenesAssetLoader.h"

#include "game/data/SaveDataReader.h"

namespace game {
namespace {

// Turns the authored song catalogue into a ScenesAsset. LoadPackaged opens the packaged file and
// hands it to Load, which reads the catalogue's own fields from the root and then has ReadEntries
// run ReadSceneFields for the "songs" array. Fields a song cannot do without are read as required,
// and the rest fall back to a default when they are absent.
void ReadSceneFields(const JsonFieldReader& entry, SceneData& song) {
    song.loadSceneName = entry.Required<std::string>("loadSceneName");
    song.characterTemplate = entry.Required<std::string>("characterTemplate");
    song.icon = entry.Optional<std::string>("icon", "");
    song.background = entry.Optional<std::string>("background", "");
    song.avatar = entry.Optional<std::string>("avatar", "");
    song.avatarBackGround = entry.Optional<std::string>("avatarBackGround", "");
    song.backgroundOffset = entry.Optional<engine::Vector2>("backgroundOffset", {});
    song.characterPositionOffset = entry.Optional<engine::Vector2>("characterPositionOffset", {});
    song.iconOffsetX = entry.Optional<float>("iconOffsetX", 0.0f);
    song.songName = entry.RequiredName("songName");
    song.bundleName = entry.RequiredName("bundleName");
    // An entry without bundleIndex reads the same as one that states 0.
    song.bundleIndex = entry.Optional<std::int32_t>("bundleIndex", 0);
    song.playerName = entry.Required<std::string>("playerName");
    song.enemyName = entry.Required<std::string>("enemyName");
    song.songFolderDir = entry.RequiredName("songFolderDir");
    song.songTag = entry.Optional<eSongTag>("songTag", eSongTag::None);
    song.isNewSong = entry.Optional<bool>("isNewSong", false);
    song.songURL = entry.Optional<std::string>("songURL", "");
    song.voiceURL = entry.Optional<std::string>("voiceURL", "");
    song.isModified = entry.Optional<bool>("isModified", false);
    song.mainTemplate = entry.Optional<std::string>("mainTemplate", "");
    song.mainPositionOffset = entry.Optional<engine::Vector2>("mainPositionOffset", {});
    song.mainIcon = entry.Optional<std::string>("mainIcon", "");
}

}  // namespace

ScenesAsset ScenesAssetLoader::LoadPackaged() { return Load(AssetDocument::OpenPackaged(kFileName)); }

// Takes any AssetDocument, so a catalogue from another source goes through the same reading as the
// packaged one.
ScenesAsset ScenesAssetLoader::Load(const AssetDocument& document) {
    const JsonFieldReader root = document.Root();
    ScenesAsset asset;
    // The key is matched by this exact spelling, so it can only change together with the catalogue
    // file.
    asset.defaulScene = root.Required<std::string>("defaulScene");
    asset.bundlesDataRef = root.Optional<std::string>("bundlesDataRef", "");
    asset.bundleNames = root.Required<std::vector<std::string>>("bundleNames");
    asset.defaultMain = root.Required<std::string>("defaultMain");
    asset.defaultMainIcon = root.Required<std::string>("defaultMainIcon");
    // A new per-song field is added in ReadSceneFields alone; nothing changes here.
    asset.list = SaveDataReader::ReadEntries<SceneData>(root, "songs", ReadSceneFields);
    return asset;
}

}  // namespace game
