// Adjust calls as event-log lines, once it has been started with a well-formed app token.
#include "sdk/analytics/Adjust.h"

#include "engine/core/Log.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/SecretMask.h"

#include <algorithm>
#include <atomic>

namespace sdk {

namespace {

// Passes attribution calls on to the shared event log, behind one process-wide flag. Start checks
// its arguments and raises the flag, the two tracking calls test it through Ready before they
// append anything, and Stop lowers it again. The flag is atomic, so it can be read and set from
// different threads without a lock. It says nothing about the event log itself, which must also be
// running for a line to be written.
std::atomic<bool> started{false};

// The length must match exactly, and the ranges are plain ASCII, so the locale plays no part: with
// a length of 6, "abc123" passes while "ABC123" and "abc12" do not.
bool IsToken(const std::string& token, std::size_t length) {
    return token.size() == length &&
           std::all_of(token.begin(), token.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool Ready(const char* call) {
    if (!started) engine::Log::Warning(std::string("[Adjust] Not started: ") + call + " dropped");
    return started;
}

}  // namespace

void Adjust::Start(const std::string& appToken, const std::string& environment, bool sendInBackground) {
    // Cleared before the checks, so a restart with bad arguments leaves tracking off instead of
    // running on under the earlier token.
    started = false;
    if (!IsToken(appToken, kAppTokenLength)) {
        engine::Log::Error("[Adjust] Malformed app token " + MaskSecret(appToken) + ": it must be " +
                           std::to_string(kAppTokenLength) + " lower-case letters and digits");
        return;
    }
    // The comparison is exact and case-sensitive: "Production" is refused.
    if (environment != kEnvironmentProduction && environment != kEnvironmentSandbox) {
        engine::Log::Error("[Adjust] Unknown environment \"" + environment + "\"");
        return;
    }
    started = true;
    EventLog::Append(kService, "start",
                     {{"app_token", MaskSecret(appToken)},
                      {"environment", environment},
                      {"send_in_background", std::string(sendInBackground ? "true" : "false")}});
}

bool Adjust::IsStarted() { return started; }

void Adjust::TrackEvent(const std::string& eventToken) {
    // Tested before the token, so a call made too early gives one warning, whatever its token
    // looks like.
    if (!Ready("event")) return;
    if (!IsToken(eventToken, kEventTokenLength)) {
        engine::Log::Warning("[Adjust] Malformed event token \"" + eventToken + "\": event dropped");
        return;
    }
    EventLog::Append(kService, "track_event", {{"event_token", eventToken}});
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    if (!Ready("ad revenue")) return;
    EventLog::Append(kService, "track_ad_revenue",
                     {{"source", revenue.source},
                      {"revenue", revenue.revenue},
                      {"currency", revenue.currency},
                      {"network", revenue.adRevenueNetwork},
                      {"unit", revenue.adRevenueUnit},
                      {"placement", revenue.adRevenuePlacement}});
}

// Only the flag changes; the event log keeps running for the other services.
void Adjust::Stop() { started = false; }

}  // namespace sdk
