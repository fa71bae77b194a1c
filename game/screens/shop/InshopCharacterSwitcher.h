// In the shop's scene: the boyfriend or the girlfriend on stage by the shop's tab, and a burst
// when a skin is granted.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/core/EventDispatcher.h"

namespace game {

// Scene wiring: girlCharacter, boyInShop, boyInStateIdle (each optional), newUnlockParticle
// (an effect that plays when its object is switched on).
class InshopCharacterSwitcher : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> girlCharacter;
    engine::ObjectRef<engine::GameObject> boyInShop;
    engine::ObjectRef<engine::GameObject> boyInStateIdle;
    engine::ObjectRef<engine::GameObject> newUnlockParticle;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Payload: the tab index (0 boyfriend, 1 girlfriend) as a 32-bit integer.
    void OnSwitchCharacter(const std::any& payload);
    void OnNewCharacterUnlocked(const std::any& payload);
    EventCallback Listener(void (InshopCharacterSwitcher::*handler)(const std::any&));
};

}  // namespace game
