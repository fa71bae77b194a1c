// Reads the authored configuration, "data/config.json" in the packaged resources.
#pragma once

#include "game/data/AssetDocument.h"
#include "game/data/ConfigAsset.h"

#include <string_view>

namespace game {

// Every field of the configuration must be written under "gameConfig", by its field
// name, so that a misspelt key cannot silently leave a value at its default.
class ConfigAssetLoader {
public:
    static constexpr std::string_view kFileName = "data/config.json";

    // Raises AssetLoadError naming the file and field when the file is malformed.
    static ConfigAsset LoadPackaged();
    static ConfigAsset Load(const AssetDocument& document);

private:
    static void RefuseMissesThatPay(const JsonFieldReader& fields, const GameConfig::PerDifficulty& losses);
};

}  // namespace game
