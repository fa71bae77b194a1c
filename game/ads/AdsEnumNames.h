// The names under which the advertising settings file writes the advert enumerations.
#pragma once

#include "game/ads/AdMediation.h"
#include "game/ads/BannerPos.h"
#include "game/data/AssetEnumNames.h"

namespace game {

template <>
struct AssetEnumNames<AdMediation> {
    static constexpr std::array<EnumName<AdMediation>, 5> names{{
        {"NONE", AdMediation::NONE},
        {"IRON", AdMediation::IRON},
        {"MAX", AdMediation::MAX},
        {"ADMOD", AdMediation::ADMOD},
        {"APPOPEN", AdMediation::APPOPEN},
    }};
};

template <>
struct AssetEnumNames<BannerPos> {
    static constexpr std::array<EnumName<BannerPos>, 3> names{{
        {"NONE", BannerPos::NONE},
        {"TOP", BannerPos::TOP},
        {"BOTTOM", BannerPos::BOTTOM},
    }};
};

}  // namespace game
