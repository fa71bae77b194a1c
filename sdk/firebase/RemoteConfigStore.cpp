// Reading and writing the remote configuration's store file.
#include "sdk/firebase/RemoteConfigStore.h"

#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace sdk {

namespace {

// Converts the store to and from one JSON file. Save writes the four fields and Load reads them
// back, with TextsOf checking the two key-to-text objects. Load is all or nothing: an error in one
// member discards the store, so values read before the error are not returned.
constexpr std::string_view kTag = "[RemoteConfig] ";

// An absent member gives an empty map, while one of the wrong shape throws for Load to catch.
// Values must already be texts, as Save writes them: {"speed": "2"} is taken, {"speed": 2} is
// refused.
RemoteTexts TextsOf(const nlohmann::json& object, const char* member) {
    RemoteTexts texts;
    const auto found = object.find(member);
    if (found == object.end()) return texts;
    if (!found->is_object()) throw std::invalid_argument(std::string(member) + " is not an object");
    for (const auto& [key, value] : found->items()) {
        if (!value.is_string()) throw std::invalid_argument(std::string(member) + "." + key + " is not a text");
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

}  // namespace

std::optional<RemoteConfigStore> RemoteConfigStore::Load(const std::filesystem::path& file) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    if (read.error == std::errc::no_such_file_or_directory) return std::nullopt;
    try {
        if (!read) throw std::runtime_error(read.message);
        const nlohmann::json document = nlohmann::json::parse(read.bytes);
        if (!document.is_object()) throw std::invalid_argument("not a JSON object");
        RemoteConfigStore store;
        store.server = document.value("server", "");
        // A missing member gives the epoch itself. The type is spelled out because a plain 0 would
        // make it int, which is too narrow for present-day milliseconds.
        store.fetchTime = Clock::time_point(std::chrono::milliseconds(document.value<std::int64_t>("fetchTime", 0)));
        store.fetched = TextsOf(document, "fetched");
        store.activated = TextsOf(document, "activated");
        return store;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + file.string() + ": " + e.what() + "; the stored values are left out");
        return std::nullopt;
    }
}

void RemoteConfigStore::Save(const std::filesystem::path& file) const {
    // The clock's own tick differs between platforms, so the time is cut to whole milliseconds,
    // the unit Load expects. Anything finer is lost, and a reloaded time can be slightly earlier
    // than the one in memory.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(fetchTime.time_since_epoch());
    const nlohmann::json document{{"server", server},
                                  {"fetchTime", milliseconds.count()},
                                  {"fetched", fetched},
                                  {"activated", activated}};
    if (const engine::FileWriteResult written = engine::AtomicFile::Write(file, document.dump(2)); !written)
        engine::Log::Error(std::string(kTag) + written.message);
}

}  // namespace sdk
