// The attribution debug switch, and counted attribution events with milestone events.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class AppsflyerHelper : public engine::Component {
public:
    enum class eventId : std::int32_t {
        ad_banner_show = 0,
        ad_banner_click = 1,
        ad_interstitial_show = 2,
        ad_interstitial_click = 3,
        ad_videorewared_show = 4,
        ad_videorewared_click = 5,
        session = 6,
        level_up = 7,
    };
    static constexpr eventId kEventIds[] = {eventId::ad_banner_show,       eventId::ad_banner_click,
                                            eventId::ad_interstitial_show, eventId::ad_interstitial_click,
                                            eventId::ad_videorewared_show, eventId::ad_videorewared_click,
                                            eventId::session,              eventId::level_up};

    static inline AppsflyerHelper* instance = nullptr;
    static inline std::string TAG;
    // None until LoadEvent.
    static inline std::optional<std::map<eventId, std::int32_t>> eventDic;

    // The member's name, which is also its key in the preference store.
    static std::string_view Name(eventId id);

    static void LoadEvent();
    static void SaveEvent();
    // The new count, or 0 when the counts are not loaded. Counts stop at the largest 32-bit value.
    static std::int32_t SetEvent(eventId id, bool autoSave);
    // Counts the event and sends it, and its milestone event when the count is one.
    static void Log(eventId id);
    static void LogUser(const std::string& eventName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
