// The character catalogues' file layout: per character, its avatars and a "characters" array.
#include "game/data/CharactersAssetLoader.h"

#include "game/data/SaveDataReader.h"

namespace game {
namespace {

// Handed to ReadEntries as a callback; it fills only the two fields CharacterData adds to
// SaveData.
void ReadCharacterFields(const JsonFieldReader& entry, CharacterData& character) {
    character.modelTemplate = entry.Optional<std::string>("modelTemplate", "");
    character.thumbnail = entry.Optional<std::string>("thumbnail", "");
}

}  // namespace

// Opens the file on each call, so loading both catalogues opens it twice.
CharactersAsset CharactersAssetLoader::LoadPackaged(eCharacterType character) {
    return Load(AssetDocument::OpenPackaged(kFileName), character);
}

// The entries come from "characters" alone. playerAvatars is just stored, and has no effect on the
// list until UpdateData rebuilds it from those names.
CharactersAsset CharactersAssetLoader::Load(const AssetDocument& document, eCharacterType character) {
    const JsonFieldReader catalogue = document.Root().Object(KeyOf(character));
    CharactersAsset asset;
    asset.playerAvatars = catalogue.Optional<std::vector<std::string>>("playerAvatars", {});
    asset.list = SaveDataReader::ReadEntries<CharacterData>(catalogue, "characters", ReadCharacterFields);
    return asset;
}

// A value other than girlfriend selects "boyfriend".
std::string_view CharactersAssetLoader::KeyOf(eCharacterType character) {
    return character == eCharacterType::girlfriend ? "girlfriend" : "boyfriend";
}

}  // namespace game
