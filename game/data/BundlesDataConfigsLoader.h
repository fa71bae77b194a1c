// Reads the authored bundle record, "data/bundles.json" in the packaged resources.
#pragma once

#include "game/data/AssetDocument.h"
#include "game/data/BundlesDataConfigs.h"

#include <string_view>

namespace game {

// Every list may be left out; the records in a list must name their bundle or character.
class BundlesDataConfigsLoader {
public:
    static constexpr std::string_view kFileName = "data/bundles.json";

    // Raises AssetLoadError naming the file and field when the file is malformed.
    static BundlesDataConfigs LoadPackaged();
    static BundlesDataConfigs Load(const AssetDocument& document);
};

}  // namespace game
