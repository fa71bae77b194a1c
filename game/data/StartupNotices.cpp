// Toasts for the files start-up had to keep aside.
#include "game/data/StartupNotices.h"

#include "engine/platform/UnreadableFile.h"
#include "game/ui/UIToast.h"

#include <string>

namespace game {

// Takes the list of files kept aside at start-up and shows an error toast for each.
void StartupNotices::ShowPending() {
    for (const std::filesystem::path& kept : engine::UnreadableFile::TakeKept()) {
        const std::string name = kept.filename().string();
        // Cuts at the last marker, so an earlier one inside the original name survives.
        const std::string original = name.substr(0, name.rfind(engine::UnreadableFile::kMarker));
        UIToast::ShowError("Could not read " + original + ". It is kept as " + name + " and the game started afresh.");
    }
}

}  // namespace game
