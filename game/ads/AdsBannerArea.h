// A UI area that must stay clear of the banner: it gives up the banner's strip on the banner's side.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "game/ads/BannerPos.h"

namespace engine {
class RectTransform;
}

namespace game {

// Registers with AdsManager::AdsBannerAreaList while it exists, and asks the manager to lay
// the areas out again whenever it is enabled.
class AdsBannerArea : public engine::Component {
public:
    // Its own rectangle when not set.
    engine::ObjectRef<engine::RectTransform> rectTransform;
    // The anchors as they were when the component was created.
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;

    // newAnchor: the banner's height as a share of the UI root's height. Each call starts from
    // the remembered anchors, so calls do not add up; NONE gives the whole area back.
    void SetArea(float newAnchor, BannerPos bannerPos);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
