// Switching the battle's buffs on from their events, counting them down, and off at the song's end.
#include "game/gameplay/BuffManager.h"

#include <stdexcept>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"

namespace game {

namespace {

// Connects the battle's buffs to the event bus. While enabled it listens for each buff's eventOn,
// and the EventID in the payload names the buff to switch on. LateUpdate feeds frame time to the
// active ones, and certain state changes switch them off. Lookups use indexes that Start stores,
// so entries of buffes must keep their places afterwards.
EventCallback Listener(BuffManager* manager, void (BuffManager::*handler)(const std::any&)) {
    return EventCallback::Bind(manager, handler);
}

}  // namespace

void BuffManager::Awake() { instance = this; }

void BuffManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BuffManager::Start() {
    // emplace keeps the first entry for a key: if buffs 0 and 2 share an eventOn, lookups find
    // buff 0.
    for (std::size_t i = 0; i < buffes.size(); ++i) DicBuffesByEventID.emplace(buffes[i].eventOn, i);
}

void BuffManager::OnEnable() {
    for (const BuffItem& buff : buffes)
        RegisterListener(*this, buff.eventOn, Listener(this, &BuffManager::OnBuffEvent), DispatcherType::Normal);
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &BuffManager::OnStateChanged));
}

void BuffManager::OnDisable() {
    // Mirrors OnEnable, so buffes must still name the events it named then, or a listener stays
    // behind.
    if (EventDispatcher* bus = EventDispatcher::Existing())
        for (const BuffItem& buff : buffes) bus->RemoveListener(buff.eventOn, Listener(this, &BuffManager::OnBuffEvent));
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &BuffManager::OnStateChanged));
}

void BuffManager::OnBuffEvent(const std::any& data) {
    if (const EventID* id = std::any_cast<EventID>(&data)) DoActive(*id);
}

void BuffManager::OnStateChanged(GameState current, GameState, const std::any&) {
    if (current != GameState::Idle && current != GameState::WaitGameOver && current != GameState::WaitComplete) return;
    // Deactive also runs on buffs that are off, so OnBuffDeActive is posted for each entry.
    for (BuffItem& buff : buffes) buff.Deactive();
}

BuffItem* BuffManager::Find(EventID eventID) {
    const auto found = DicBuffesByEventID.find(eventID);
    return found == DicBuffesByEventID.end() ? nullptr : &buffes.at(found->second);
}

void BuffManager::DoActive(EventID eventID) {
    BuffItem* buff = Find(eventID);
    // The index is empty until Start has run, so an earlier call throws as well. IsActive answers
    // false for an unknown event instead.
    if (!buff) throw std::runtime_error("Cannot found buff '" + ToString(eventID) + "'");
    buff->Active();
}

bool BuffManager::IsActive(EventID eventID) const {
    const auto found = DicBuffesByEventID.find(eventID);
    return found != DicBuffesByEventID.end() && buffes.at(found->second).active;
}

void BuffManager::LateUpdate() {
    if (GameStateManager::CurrentState() != GameState::Play) return;
    // The end of an advert lets game time run again under the pause popup it opened; the
    // buff waits for the song, as the notes do.
    if (Song::instance && Song::instance->_isSongPause) return;
    const float dt = engine::Time::deltaTime();
    for (BuffItem& buff : buffes)
        if (buff.active) buff.DoUpdate(dt);
}

}  // namespace game
