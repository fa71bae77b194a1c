// Saving widget values.
#include "game/ui/WidgetStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace game {

void WidgetStore::Flush(std::string_view tag) {
    // The caller gets no result back, so a failed save shows up only in this log line.
    if (const engine::FileWriteResult result = engine::Preferences::Save(); !result)
        engine::Log::Error("[" + std::string(tag) + "] The setting could not be saved: " + result.message);
}

}  // namespace game
