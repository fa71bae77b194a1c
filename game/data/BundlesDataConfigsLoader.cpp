// The bundle record's file layout: bundles of charts, opponents, sprite lists, song metadata.
#include "game/data/BundlesDataConfigsLoader.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// A plain function pointer, so the record readers below can be handed to ReadList by name.
template <class T>
using ReadOne = T (*)(const JsonFieldReader&);

// Collects the records in the order OptionalObjects yields them. Nothing is caught here, so an
// error raised by `read` for one record abandons the whole list and no partly read one is
// returned.
template <class T>
std::vector<T> ReadList(const JsonFieldReader& root, std::string_view key, ReadOne<T> read) {
    std::vector<T> items;
    for (const JsonFieldReader& entry : root.OptionalObjects(key)) items.push_back(read(entry));
    return items;
}

// Only the name is demanded. An entry holding just a bundleName gives a bundle with no songs that
// does not count as modified.
BundlesObjectRef ReadBundle(const JsonFieldReader& entry) {
    BundlesObjectRef bundle;
    bundle.bundleName = entry.RequiredName("bundleName");
    bundle.songs = entry.Optional<Strings>("songs", {});
    bundle.ismod = entry.Optional<bool>("ismod", false);
    return bundle;
}

// A character needs only its name. The resource names fall back to empty strings and iconOffsetX
// to 0, so whoever uses the record must expect an empty name where the author left one out.
CharacterLoadData ReadCharacter(const JsonFieldReader& entry) {
    CharacterLoadData character;
    character.characterName = entry.RequiredName("characterName");
    character.characterTemplate = entry.Optional<std::string>("characterTemplate", "");
    character.icon = entry.Optional<std::string>("icon", "");
    character.background = entry.Optional<std::string>("background", "");
    character.avatar = entry.Optional<std::string>("avatar", "");
    character.backgroundOffset = entry.Optional<engine::Vector2>("backgroundOffset", {});
    character.characterPositionOffset = entry.Optional<engine::Vector2>("characterPositionOffset", {});
    character.iconOffsetX = entry.Optional<float>("iconOffsetX", 0.0f);
    character.loadScene = entry.Optional<std::string>("loadScene", "");
    return character;
}

// The song's own bundleName is optional, although the BundleMetaDatum around it must have one. The
// two are neither compared nor copied into each other.
SongMetaV2 ReadSongMeta(const JsonFieldReader& entry) {
    SongMetaV2 meta;
    meta.songName = entry.RequiredName("songName");
    meta.bundleName = entry.Optional<std::string>("bundleName", "");
    meta.playerName = entry.Optional<std::string>("playerName", "");
    meta.enemyName = entry.Optional<std::string>("enemyName", "");
    meta.modURL = entry.Optional<std::string>("modURL", "");
    meta.songFolderDir = entry.Optional<std::string>("songFolderDir", "");
    // The array has a fixed size of three, and the empty default makes all three ratings 0.
    meta.bestRatings = entry.Optional<std::array<std::int32_t, 3>>("bestRatings", {});
    meta.songURL = entry.Optional<std::string>("songURL", "");
    meta.voiceURL = entry.Optional<std::string>("voiceURL", "");
    return meta;
}

// The inner list is read from `entry` and not from the document root, so each bundle gets just the
// songs nested in it. A bundle without "songMetas" is kept, with an empty list.
BundleMetaDatum ReadBundleMeta(const JsonFieldReader& entry) {
    BundleMetaDatum datum;
    datum.bundleName = entry.RequiredName("bundleName");
    datum.songMetas = ReadList<SongMetaV2>(entry, "songMetas", ReadSongMeta);
    return datum;
}

}  // namespace

// Only opens the file; the layout rules are all in Load, so a document opened in another way is
// read by the same rules.
BundlesDataConfigs BundlesDataConfigsLoader::LoadPackaged() { return Load(AssetDocument::OpenPackaged(kFileName)); }

// No key is required at this level, so an empty root object gives a record of empty lists. The
// demands start inside the lists, where each reader insists on a name. Each key is spelled exactly
// like the field it fills, including the capital B of "BundleMetaData".
BundlesDataConfigs BundlesDataConfigsLoader::Load(const AssetDocument& document) {
    const JsonFieldReader root = document.Root();
    BundlesDataConfigs bundles;
    bundles.newBundleRefName = root.Optional<std::string>("newBundleRefName", "");
    bundles.newSongRefs = ReadList<BundlesObjectRef>(root, "newSongRefs", ReadBundle);
    bundles.bundleRefObjects = ReadList<BundlesObjectRef>(root, "bundleRefObjects", ReadBundle);
    bundles.newCharacters = root.Optional<Strings>("newCharacters", {});
    bundles.characterSceneLoads = ReadList<CharacterLoadData>(root, "characterSceneLoads", ReadCharacter);
    bundles.characterBgs = root.Optional<Strings>("characterBgs", {});
    bundles.characterAvatars = root.Optional<Strings>("characterAvatars", {});
    bundles.characterIcons = root.Optional<Strings>("characterIcons", {});
    bundles.playSceneBG = root.Optional<Strings>("playSceneBG", {});
    bundles.BundleMetaData = ReadList<BundleMetaDatum>(root, "BundleMetaData", ReadBundleMeta);
    return bundles;
}

}  // namespace game
