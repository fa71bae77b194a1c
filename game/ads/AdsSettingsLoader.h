// Reads the authored advertising settings, the resource "AdsSettingsAsset" in the packaged data.
#pragma once

#include "game/ads/AdsSettings.h"
#include "game/data/AssetDocument.h"

#include <string_view>

namespace game {

// Every field must be written, by its field name, so that a misspelt key cannot silently
// leave a value at its default.
class AdsSettingsLoader {
public:
    static constexpr std::string_view kFileName = "data/AdsSettingsAsset.json";

    // Raises AssetLoadError naming the file and field when the file is missing or malformed.
    static AdsSettings LoadPackaged();
    static AdsSettings Load(const AssetDocument& document);
};

}  // namespace game
