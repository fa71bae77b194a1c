// The authoring record of the song bundles: the catalogue editor builds songs from it.
#pragma once

#include "game/data/BundleMetaDatum.h"
#include "game/data/BundlesObjectRef.h"
#include "game/data/CharacterLoadData.h"

#include <string>
#include <vector>

namespace game {

// It ships so that the catalogue can be rebuilt; at run time only its opponents are read, to
// dress the player's own songs (OwnSongs). Sprites and
// templates are named by their resource names.
struct BundlesDataConfigs {
    std::string newBundleRefName;
    std::vector<BundlesObjectRef> newSongRefs;
    std::vector<BundlesObjectRef> bundleRefObjects;
    std::vector<std::string> newCharacters;
    std::vector<CharacterLoadData> characterSceneLoads;
    std::vector<std::string> characterBgs;
    std::vector<std::string> characterAvatars;
    std::vector<std::string> characterIcons;
    std::vector<std::string> playSceneBG;
    std::vector<BundleMetaDatum> BundleMetaData;
};

}  // namespace game
