// Reads the authored song catalogue, "data/songs.json" in the packaged resources.
#pragma once

#include "game/data/AssetDocument.h"
#include "game/data/ScenesAsset.h"

#include <string_view>

namespace game {

class ScenesAssetLoader {
public:
    static constexpr std::string_view kFileName = "data/songs.json";

    // Raises AssetLoadError naming the file and field when the file is malformed.
    static ScenesAsset LoadPackaged();
    static ScenesAsset Load(const AssetDocument& document);
};

}  // namespace game
