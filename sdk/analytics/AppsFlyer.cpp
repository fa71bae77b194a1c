// AppsFlyer calls as event-log lines.
#include "sdk/analytics/AppsFlyer.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/SecretMask.h"

#include <atomic>
#include <chrono>
#include <random>

namespace sdk {

namespace {

// Turns attribution calls into event-log lines and keeps a lasting id for the installation.
// Sending needs no start call here, but a line is written only while the event log runs. The debug
// flag adds a platform-log message to the two sending calls and changes nothing in what they
// append.
std::atomic<bool> debugMode{false};

// The shape of the platform's own ids: install time in milliseconds, a dash, 19 random digits.
std::string NewAppsFlyerId() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = std::to_string(now.count()) + "-";
    // Built digit by digit as text, because a 19-digit number can exceed a signed 64-bit integer.
    for (int i = 0; i < 19; ++i) id += static_cast<char>('0' + digit(device));
    return id;
}

}  // namespace

void AppsFlyer::SetIsDebug(bool debug) { debugMode = debug; }

bool AppsFlyer::IsDebug() { return debugMode; }

void AppsFlyer::SendEvent(const std::string& name, const EventValues& values) {
    if (name.empty()) {
        engine::Log::Warning("[AppsFlyer] An event without a name is not sent");
        return;
    }
    std::vector<EventParameter> parameters;
    parameters.reserve(values.size());
    // Values stay text, so a "5" is logged as a JSON string and not as a number.
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    EventLog::Append(kService, name, parameters);
    if (debugMode) engine::Log::Info("[AppsFlyer] sendEvent " + name);
}

void AppsFlyer::UpdateServerUninstallToken(const std::string& token) {
    // Masked once, up front, so that both the event log and the debug message get the masked form.
    const std::string masked = MaskSecret(token);
    EventLog::Append(kService, "update_uninstall_token", {{"token", masked}});
    if (debugMode) engine::Log::Info("[AppsFlyer] updateServerUninstallToken " + masked);
}

std::string AppsFlyer::GetAppsFlyerId() {
    std::string id = engine::Preferences::GetString(kIdKey);
    // An empty stored value counts as no id, so a new one is made and stored before it is
    // returned; later calls then read that same id back.
    if (id.empty()) {
        id = NewAppsFlyerId();
        engine::Preferences::SetString(kIdKey, id);
    }
    return id;
}

}  // namespace sdk
