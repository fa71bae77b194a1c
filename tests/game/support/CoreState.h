// Forgets what the core services keep for the whole process, so a test starts as a fresh run.
// The single instances go with their application; what is left is plain process-wide data.
#pragma once

#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/core/FileExtend.h"

namespace testing_support {

inline void ForgetCoreState() {
    game::FileExtend::request.reset();
    game::FileExtend::OnProcessChanged.Clear();
    game::FileExtend::network.clear();
    game::FileExtend::loadError.clear();
    engine::Preferences::Reset();
    engine::WallClock::Reset();
}

}  // namespace testing_support
