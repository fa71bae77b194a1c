// The song descriptions of one authored bundle.
#pragma once

#include "game/gameplay/chart/SongMetaV2.h"

#include <string>
#include <vector>

namespace game {

struct BundleMetaDatum {
    std::string bundleName;
    std::vector<SongMetaV2> songMetas;
};

}  // namespace game
