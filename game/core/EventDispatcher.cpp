// Registration, removal and delivery of bus events.
#include "game/core/EventDispatcher.h"

#include <algorithm>

namespace game {

// Maps a type to the table it files under. The pointer leads to the member itself, so
// RegisterListener changes the live table.
EventDispatcher::Table* EventDispatcher::TableFor(DispatcherType type) {
    switch (type) {
        case DispatcherType::Early: return &_earlyListeners;
        case DispatcherType::Normal: return &_normalListeners;
        case DispatcherType::Late: return &_lateListeners;
    }
    // Reached only by a number cast to DispatcherType outside 0 to 2; RegisterListener then drops
    // the callback without a word.
    return nullptr;
}

void EventDispatcher::RegisterListener(std::int32_t id, EventCallback callback, DispatcherType type) {
    // operator[] creates the list on first use. Nothing checks for duplicates, so a callback
    // registered twice runs twice per post.
    if (Table* table = TableFor(type)) (*table)[id].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(std::int32_t id, const std::any& payload) {
    // Each table is copied only at its turn, so a Late listener registered by an Early callback
    // still receives this same post.
    PostTo(_earlyListeners, id, payload);
    PostTo(_normalListeners, id, payload);
    PostTo(_lateListeners, id, payload);
}

// The list is copied when the table's turn comes, so callbacks may register or remove
// during the post; emptied entries are pruned here rather than on removal.
void EventDispatcher::PostTo(Table& table, std::int32_t id, const std::any& payload) {
    const auto entry = table.find(id);
    if (entry == table.end()) return;
    if (entry->second.empty()) {
        table.erase(entry);
        return;
    }
    // A callback removed during the loop still runs this time, because the loop walks the copy.
    const std::vector<EventCallback> snapshot = entry->second;
    for (const EventCallback& callback : snapshot) callback(payload);
}

void EventDispatcher::RemoveListener(std::int32_t id, const EventCallback& callback) {
    for (Table* table : {&_earlyListeners, &_normalListeners, &_lateListeners}) {
        const auto entry = table->find(id);
        if (entry == table->end()) continue;
        auto& list = entry->second;
        // Searches from the back, so the newest of equal registrations goes first, at most one per
        // table. With A, B, A the reverse iterator rests on the last A; its base is one past it,
        // hence the std::next before base().
        const auto last = std::find(list.rbegin(), list.rend(), callback);
        if (last != list.rend()) list.erase(std::next(last).base());
    }
}

void EventDispatcher::ClearAllListener() {
    _earlyListeners.clear();
    _lateListeners.clear();
    _normalListeners.clear();
}

void RegisterListener(const engine::Component&, EventID id, EventCallback callback, DispatcherType type) {
    // Without a bus the registration is dropped.
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->RegisterListener(id, std::move(callback), type);
}

void PostEvent(const engine::Component&, EventID id, const std::any& payload) {
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->PostEvent(id, payload);
}

void PostEvent(const engine::Component& caller, EventID id) { PostEvent(caller, id, std::any{}); }

}  // namespace game
