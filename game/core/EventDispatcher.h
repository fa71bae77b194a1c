// The process-wide publish/subscribe bus keyed by integer event identifiers.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/core/EventID.h"
#include "game/core/LazySingleton.h"

namespace game {

enum class DispatcherType : std::int32_t { Early = 0, Normal = 1, Late = 2 };

// A payload is whatever the poster attached (empty for none); listeners know its type.
using EventCallback = engine::Delegate<void(const std::any&)>;

class EventDispatcher : public LazySingleton<EventDispatcher> {
public:
    void RegisterListener(std::int32_t id, EventCallback callback, DispatcherType type);
    void PostEvent(std::int32_t id, const std::any& payload = {});
    void RemoveListener(std::int32_t id, const EventCallback& callback);
    void ClearAllListener();

    void RegisterListener(EventID id, EventCallback callback, DispatcherType type) {
        RegisterListener(static_cast<std::int32_t>(id), std::move(callback), type);
    }
    void PostEvent(EventID id, const std::any& payload = {}) { PostEvent(static_cast<std::int32_t>(id), payload); }
    void RemoveListener(EventID id, const EventCallback& callback) {
        RemoveListener(static_cast<std::int32_t>(id), callback);
    }

private:
    using Table = std::map<std::int32_t, std::vector<EventCallback>>;

    Table* TableFor(DispatcherType type);
    static void PostTo(Table& table, std::int32_t id, const std::any& payload);

    Table _earlyListeners;
    Table _lateListeners;
    Table _normalListeners;
};

// Forwarders any component can call; they fetch the bus, creating it when absent. The
// caller is not recorded.
void RegisterListener(const engine::Component& caller, EventID id, EventCallback callback,
                      DispatcherType type = DispatcherType::Normal);
void PostEvent(const engine::Component& caller, EventID id, const std::any& payload);
void PostEvent(const engine::Component& caller, EventID id);

}  // namespace game
