// Holds the one shared preference store.
#include "engine/platform/Preferences.h"

#include "engine/platform/AppPaths.h"

#include <memory>

namespace engine {

namespace {

// Creates the shared store on first use and hands out the same one until Reset destroys it, after
// which references from an earlier Store call dangle.
std::unique_ptr<PreferenceStore>& Shared() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& Preferences::Store() {
    auto& store = Shared();
    if (!store) store = std::make_unique<PreferenceStore>(AppPaths::DataFolder() / PreferenceStore::kFileName);
    return *store;
}

void Preferences::Reset() { Shared().reset(); }

}  // namespace engine
