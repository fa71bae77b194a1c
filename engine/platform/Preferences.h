// The process-wide preference store, kept in the data folder.
#pragma once

#include "engine/platform/PreferenceStore.h"

namespace engine {

// Main thread only, like the rest of the frame loop's state. Nothing is written
// until Save, so the application's quit path must call it.
class Preferences {
public:
    // Bound on first use to "preferences.json" in AppPaths::DataFolder().
    static PreferenceStore& Store();
    // Drops the store without saving; the next use binds again, for example to a
    // data folder a test has just set.
    static void Reset();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static FileWriteResult Save() { return Store().Save(); }
};

}  // namespace engine
