// The in-scene advert placeholder's self-removal.
#include "game/ads/AdvertyGO.h"

#include "game/ads/AdvertyHelper.h"

namespace game {

void AdvertyGO::Awake() {
    AdvertyHelper::OnHideAdInGameChanged.Add(engine::Delegate<void(bool)>::Bind(this, &AdvertyGO::OnHideAdInGameChanged));
}

void AdvertyGO::OnEnable() { Destroy(gameObject()); }

// Removal binds the same object and method as Awake did; without it the static list would keep a
// delegate to a destroyed component.
void AdvertyGO::OnDestroy() {
    AdvertyHelper::OnHideAdInGameChanged.Remove(engine::Delegate<void(bool)>::Bind(this, &AdvertyGO::OnHideAdInGameChanged));
}

void AdvertyGO::OnHideAdInGameChanged(bool hide) {
    // The flag plays no part: true and false both remove the object.
    static_cast<void>(hide);
    Destroy(gameObject());
}

}  // namespace game
