// The names under which the authored data files write each enumeration's members.
#pragma once

#include "game/data/AdMobile.h"
#include "game/data/AdSupport.h"
#include "game/data/EnumName.h"
#include "game/data/GamePlayMode.h"
#include "game/data/RebornBy.h"
#include "game/data/RebornType.h"
#include "game/data/UnlockType.h"
#include "game/data/eGameMode.h"
#include "game/data/eSongTag.h"
#include "game/flow/GameState.h"

#include <array>
#include <cstddef>

namespace game {

// Members are written by their names in code, so the files read like the code.
template <class E>
struct AssetEnumNames;

// Code that is generic over an enumeration reads `names` from the specialisation for its type. The
// general template is only declared, so using an enumeration without a table fails to compile. The
// array size is written by hand: a row beyond it does not compile, while a missing row leaves a
// value-initialised pair at the end, so change both together.
template <>
struct AssetEnumNames<UnlockType> {
    static constexpr std::array<EnumName<UnlockType>, 7> names{{
        {"None", UnlockType::None},
        {"Cash", UnlockType::Cash},
        {"Gem", UnlockType::Gem},
        {"Ads", UnlockType::Ads},
        {"Star", UnlockType::Star},
        {"Level", UnlockType::Level},
        {"All", UnlockType::All},
    }};
};

template <>
struct AssetEnumNames<eSongTag> {
    static constexpr std::array<EnumName<eSongTag>, 4> names{{
        {"None", eSongTag::None},
        {"Hot", eSongTag::Hot},
        {"New", eSongTag::New},
        {"Dark", eSongTag::Dark},
    }};
};

template <>
struct AssetEnumNames<eGameMode> {
    static constexpr std::array<EnumName<eGameMode>, 2> names{{
        {"Normal", eGameMode::Normal},
        {"Shooter", eGameMode::Shooter},
    }};
};

template <>
struct AssetEnumNames<RebornType> {
    static constexpr std::array<EnumName<RebornType>, 2> names{{
        {"Continue", RebornType::Continue},
        {"Checkpoint", RebornType::Checkpoint},
    }};
};

// "Gem" and "Ads" also stand in the UnlockType table. They do not clash, because each table
// belongs to one enumeration type.
template <>
struct AssetEnumNames<RebornBy> {
    static constexpr std::array<EnumName<RebornBy>, 4> names{{
        {"Free", RebornBy::Free},
        {"Gold", RebornBy::Gold},
        {"Gem", RebornBy::Gem},
        {"Ads", RebornBy::Ads},
    }};
};

template <>
struct AssetEnumNames<GamePlayMode> {
    static constexpr std::array<EnumName<GamePlayMode>, 3> names{{
        {"HyperCasual", GamePlayMode::HyperCasual},
        {"HybridCasual", GamePlayMode::HybridCasual},
        {"StageMode", GamePlayMode::StageMode},
    }};
};

// The text repeats the member's spelling exactly, so the files have to say "ADMOD".
template <>
struct AssetEnumNames<AdMobile> {
    static constexpr std::array<EnumName<AdMobile>, 3> names{{
        {"IRON", AdMobile::IRON},
        {"MAX", AdMobile::MAX},
        {"ADMOD", AdMobile::ADMOD},
    }};
};

template <>
struct AssetEnumNames<AdSupport> {
    static constexpr std::array<EnumName<AdSupport>, 2> names{{
        {"MULTI", AdSupport::MULTI},
        {"SINGLE", AdSupport::SINGLE},
    }};
};

// The state names are the ones the state machine logs.
template <>
struct AssetEnumNames<GameState> {
    // Counts from 0 up to and including UpgradeRoom: were its value 5, the table would hold 6
    // rows. UpgradeRoom therefore has to stay the last state, as one added after it would get no
    // name here.
    static constexpr std::size_t kCount = static_cast<std::size_t>(GameState::UpgradeRoom) + 1;
    // Filled by a lambda and not constexpr like the tables above, so the initialiser of another
    // static object should not count on finding it ready.
    static inline const std::array<EnumName<GameState>, kCount> names = [] {
        std::array<EnumName<GameState>, kCount> all{};
        for (std::size_t i = 0; i < kCount; ++i) {
            // The index is taken as the state's number, which needs the states to run from 0
            // without gaps. Changing a text in ToString also changes what the data files have to
            // write.
            const auto state = static_cast<GameState>(i);
            all[i] = {ToString(state), state};
        }
        return all;
    }();
};

}  // namespace game
