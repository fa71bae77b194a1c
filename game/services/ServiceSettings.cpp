// Reading settings.json and the environment's service addresses.
#include "game/services/ServiceSettings.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/services/ServiceUrl.h"

namespace game {

namespace {

// Builds the settings in layers: the defaults, then the file in the data folder, then the
// environment variables. Each layer overwrites only the fields for which it has an acceptable
// value, and a refused value is logged and skipped. Both address sources pass through the same
// check.
constexpr std::string_view kTag = "[ServiceSettings] ";

void ReportError(const std::string& where, const std::string& problem) {
    engine::Log::Error(std::string(kTag) + where + ": " + problem);
}

// On refusal the target is left untouched, which is how the earlier layer's address survives.
void TakeUrl(std::string& into, const std::string& url, const std::string& where) {
    if (IsServiceUrl(url)) into = url;
    // The address itself is not repeated: it may carry a key.
    else ReportError(where, "not an http or https address; it is ignored");
}

void TakeFile(ServiceSettings& settings, const std::filesystem::path& file) {
    const engine::FileReadResult read = engine::AtomicFile::Read(file);
    // A missing file is normal and gets no error; other read failures go on to the throw below.
    if (read.error == std::errc::no_such_file_or_directory) return;
    const std::string where = file.string();
    nlohmann::json document;
    try {
        if (!read) throw std::runtime_error(read.message);
        document = nlohmann::json::parse(read.bytes);
        // Valid JSON such as [] parses without complaint, and the key searches below would then
        // find nothing and hide the mistake.
        if (!document.is_object()) throw std::invalid_argument("not a JSON object");
    } catch (const std::exception& e) {
        ReportError(where, std::string(e.what()) + "; the defaults hold");
        return;
    }
    if (const auto analytics = document.find("analytics"); analytics != document.end()) {
        // The kind is tested first because get<bool> throws on another kind, and this code is
        // outside the try block.
        if (analytics->is_boolean()) settings.analytics = analytics->get<bool>();
        else ReportError(where, "\"analytics\" is not true or false; collection stays on");
    }
    // Pairs each key with the field it fills, so both addresses get the same checks.
    for (const auto& [key, into] : {std::pair<const char*, std::string*>{"analyticsUrl", &settings.analyticsUrl},
                                    {"remoteConfigUrl", &settings.remoteConfigUrl}}) {
        const auto found = document.find(key);
        if (found == document.end()) continue;
        if (found->is_string()) TakeUrl(*into, found->get<std::string>(), where + ": \"" + key + "\"");
        else ReportError(where, std::string("\"") + key + "\" is not a text; it is ignored");
    }
}

void TakeVariable(std::string& into, const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so it cannot clear the file's address.
    if (!value || !*value) return;
    TakeUrl(into, value, variable);
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder) {
    ServiceSettings settings;
    TakeFile(settings, dataFolder / kFileName);
    TakeVariable(settings.analyticsUrl, kAnalyticsUrlVariable);
    TakeVariable(settings.remoteConfigUrl, kRemoteConfigUrlVariable);
    return settings;
}

}  // namespace game
