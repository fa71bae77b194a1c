// Following the shop's tab in its scene.
#include "game/screens/shop/InshopCharacterSwitcher.h"

#include <cstdint>

#include "engine/core/CloneMap.h"

namespace game {

namespace {

// Switches the stage's objects on and off as the shop's events come in. Awake joins the event bus
// and OnDestroy leaves it, so the listening lasts for the component's life and not just while it
// is enabled. SetShown passes over references that are unset or gone.
void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* alive = object.get()) alive->SetActive(shown);
}

}  // namespace

EventCallback InshopCharacterSwitcher::Listener(void (InshopCharacterSwitcher::*handler)(const std::any&)) {
    return EventCallback::Bind(this, handler);
}

void InshopCharacterSwitcher::Awake() {
    SetShown(newUnlockParticle, false);
    RegisterListener(*this, EventID::OnSwitchCharacterInShop, Listener(&InshopCharacterSwitcher::OnSwitchCharacter));
    RegisterListener(*this, EventID::OnNewCharacterUnlocked, Listener(&InshopCharacterSwitcher::OnNewCharacterUnlocked));
}

void InshopCharacterSwitcher::OnDestroy() {
    // The bus may be gone before this object at teardown, and then there is nothing to leave.
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        bus->RemoveListener(EventID::OnSwitchCharacterInShop, Listener(&InshopCharacterSwitcher::OnSwitchCharacter));
        bus->RemoveListener(EventID::OnNewCharacterUnlocked, Listener(&InshopCharacterSwitcher::OnNewCharacterUnlocked));
    }
}

void InshopCharacterSwitcher::RemapReferences(const engine::CloneMap& map) {
    map.Remap(girlCharacter);
    map.Remap(boyInShop);
    map.Remap(boyInStateIdle);
    map.Remap(newUnlockParticle);
}

void InshopCharacterSwitcher::OnSwitchCharacter(const std::any& payload) {
    // The pointer form gives null instead of throwing when the payload is not exactly a 32-bit
    // integer.
    const auto* index = std::any_cast<std::int32_t>(&payload);
    if (!index) return;
    // Index 0 shows the boy, 1 the girl, and another value hides both.
    SetShown(boyInShop, *index == 0);
    SetShown(girlCharacter, *index == 1);
    SetShown(boyInStateIdle, false);
}

void InshopCharacterSwitcher::OnNewCharacterUnlocked(const std::any&) {
    // The effect plays on being switched on, so one still on must go off first to play again.
    SetShown(newUnlockParticle, false);
    SetShown(newUnlockParticle, true);
}

}  // namespace game
