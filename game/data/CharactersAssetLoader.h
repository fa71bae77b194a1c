// Reads the authored character catalogues, "data/characters.json" in the packaged resources.
#pragma once

#include "game/data/AssetDocument.h"
#include "game/data/CharactersAsset.h"
#include "game/data/eCharacterType.h"

#include <string_view>

namespace game {

// The file holds both catalogues, under "boyfriend" and "girlfriend".
class CharactersAssetLoader {
public:
    static constexpr std::string_view kFileName = "data/characters.json";

    // Raises AssetLoadError naming the file and field when the file is malformed.
    static CharactersAsset LoadPackaged(eCharacterType character);
    static CharactersAsset Load(const AssetDocument& document, eCharacterType character);

    static std::string_view KeyOf(eCharacterType character);
};

}  // namespace game
