// Description of one song of a content bundle, filled from the song's chart.
#pragma once

#include "game/gameplay/chart/KessaSong.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct SongMetaV2 {
    // Names from the chart, the singers lower-cased, the folder
    // "Bundles/<bundle>/<title>" lower-cased with spaces as "_"; the addresses stay empty.
    static SongMetaV2 FromChart(const Zorvik::KessaSong& song, std::string_view bundleName);

    std::string songName;
    std::string bundleName;
    std::string playerName;
    std::string enemyName;
    std::string modURL;
    std::string songFolderDir;
    std::array<std::int32_t, 3> bestRatings{};
    std::string songURL;
    std::string voiceURL;
};

}  // namespace game
