// A placeholder for an in-scene advert surface; with no in-scene advert service, it removes itself.
#pragma once

#include "engine/core/Component.h"

namespace game {

// Goes when it is enabled and when the player switches in-game adverts off, so that no
// advert surface survives being shown.
class AdvertyGO : public engine::Component {
public:
    // Authored; the placeholder goes whatever it says.
    bool destroyIfDontUse = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHideAdInGameChanged(bool hide);
};

}  // namespace game
