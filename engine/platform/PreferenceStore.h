// Small typed key-value settings kept in one JSON file, loaded on first use.
#pragma once

#include "engine/platform/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A key holds one value of one type; setting another type replaces it, and reading
// it as the wrong type gives the default. Changes reach the file only on Save.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    explicit PreferenceStore(std::filesystem::path file);

    // Reads the file now rather than on first use. A file that cannot be read is moved
    // aside (UnreadableFile) and the store starts empty.
    void Load();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key atomically; a failure is logged and returned, and the keys
    // stay in memory for a later Save.
    FileWriteResult Save();

    const std::filesystem::path& file() const { return file_; }
    // Follows the write of each Save; tests use it to stop the process mid-write.
    void SetWriteProgress(AtomicFile::Progress progress) { progress_ = std::move(progress); }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void EnsureLoaded();
    template <typename T>
    const T* Find(std::string_view key);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool loaded_ = false;
    AtomicFile::Progress progress_;
};

}  // namespace engine
