// Counts kept in the preference store; milestone events for the first counts and then every fifth or tenth.
#include "game/services/AppsflyerHelper.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/services/AnalyticsGateway.h"
#include "sdk/analytics/AppsFlyer.h"

#include <exception>
#include <limits>

namespace game {

namespace {

// Whether the count earns no milestone event: after the first few, only round counts do.
bool SkipsMilestone(AppsflyerHelper::eventId id, std::int32_t count) {
    using Id = AppsflyerHelper::eventId;
    // Banner events step by ten, the others by five. A banner count of 9 or 10 passes, 11 is
    // skipped and 20 passes; another event passes at 4 and 5, is skipped at 6 and passes again at
    // 10.
    switch (id) {
        case Id::ad_banner_show:
        case Id::ad_banner_click: return count > 9 && count % 10 != 0;
        default: return count > 4 && count % 5 != 0;
    }
}

}  // namespace

// Changing one of these texts would abandon the count already stored under the old one. The empty
// text is reached only by a value outside the enumeration.
std::string_view AppsflyerHelper::Name(eventId id) {
    switch (id) {
        case eventId::ad_banner_show: return "ad_banner_show";
        case eventId::ad_banner_click: return "ad_banner_click";
        case eventId::ad_interstitial_show: return "ad_interstitial_show";
        case eventId::ad_interstitial_click: return "ad_interstitial_click";
        case eventId::ad_videorewared_show: return "ad_videorewared_show";
        case eventId::ad_videorewared_click: return "ad_videorewared_click";
        case eventId::session: return "session";
        case eventId::level_up: return "level_up";
    }
    return "";
}

void AppsflyerHelper::Awake() {
    // The latest helper to wake takes over the shared pointer.
    instance = this;
    TAG = "[" + name() + "] ";
}

void AppsflyerHelper::Start() {
    try {
        sdk::AppsFlyer::SetIsDebug(false);
    } catch (const std::exception& e) {
        engine::Log::Error(TAG + " Init Exception: " + e.what());
    }
}

void AppsflyerHelper::OnDestroy() {
    // Only the current holder clears the pointer, so destroying an older helper leaves a newer one
    // in place.
    if (instance == this) instance = nullptr;
}

void AppsflyerHelper::LoadEvent() {
    // Starts from a fresh map and gives each id an entry, 0 when the store has none, so SetEvent
    // finds every id afterwards.
    eventDic.emplace();
    for (const eventId id : kEventIds) (*eventDic)[id] = engine::Preferences::GetInt(Name(id), 0);
}

void AppsflyerHelper::SaveEvent() {
    if (!eventDic) return;
    for (const auto& [id, count] : *eventDic) engine::Preferences::SetInt(Name(id), count);
    engine::Preferences::Save();
}

std::int32_t AppsflyerHelper::SetEvent(eventId id, bool autoSave) {
    if (!eventDic) return 0;
    const auto found = eventDic->find(id);
    if (found == eventDic->end()) return 0;
    // Incrementing past the maximum would be signed overflow, which is undefined behaviour.
    if (found->second < std::numeric_limits<std::int32_t>::max()) ++found->second;
    engine::Preferences::SetInt(Name(id), found->second);
    // Without autoSave the count is only handed to the store, and a later SaveEvent or autoSave
    // call has to save it.
    if (autoSave) engine::Preferences::Save();
    return found->second;
}

void AppsflyerHelper::Log(eventId id) {
    try {
        // The counts are never loaded in this game, so this ends here.
        if (!instance || !eventDic) return;
        const std::int32_t n = SetEvent(id, true);
        const std::string member(Name(id));
        const std::string count = std::to_string(n);
        const AttributionValues values{{member, count}};
        AnalyticsGateway::SendAppsFlyerEvent(member, values);
        // These two send the plain event alone, without a milestone.
        if (id == eventId::session || id == eventId::level_up) {
            engine::Log::Info(TAG + "Log " + member + " " + count);
            return;
        }
        // A count up to 10 becomes part of the name and larger ones share one suffix: 5 gives
        // "ad_interstitial_show_5", 15 gives "ad_interstitial_show_N", sent in lower case. The
        // exact count still travels in the values.
        const std::string name = member + "_" + (n <= 10 ? count : "N");
        if (SkipsMilestone(id, n)) {
            engine::Log::Info(TAG + "Log " + name + " RETURN " + count);
            return;
        }
        const std::string sent = engine::ToLowerAscii(name);
        AnalyticsGateway::SendAppsFlyerEvent(sent, values);
        engine::Log::Info(TAG + "Log " + sent + " " + count);
    } catch (const std::exception& e) {
        engine::Log::Error(TAG + "Log " + e.what());
    }
}

void AppsflyerHelper::LogUser(const std::string& eventName) {
    if (!instance) return;
    // Needs a living helper but not the loaded counts, and sends no values.
    AnalyticsGateway::SendAppsFlyerEvent(engine::ToLowerAscii(eventName), {});
    engine::Log::Info(TAG + "LogUser " + eventName);
}

}  // namespace game
