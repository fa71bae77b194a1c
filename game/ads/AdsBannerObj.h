// A placeholder drawn where the banner goes, hidden for ad-free players.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class AspectRatioFitter;
class RectTransform;
}  // namespace engine

namespace game {

// Shown and hidden by AdsManager::UpdateBannerArea. Its fitter keeps it at a banner's
// proportions along the longer side of its parent.
class AdsBannerObj : public engine::Component {
public:
    // Reference widths of a banner: landscape and portrait.
    static constexpr float kWideReference = 480.0f;
    static constexpr float kTallReference = 320.0f;

    // Its own when not set.
    engine::ObjectRef<engine::AspectRatioFitter> aspectRatioFitter;
    engine::ObjectRef<engine::RectTransform> rectTransform;
    // The parent's width against the banner's reference width.
    float scaleDelta = 1.0f;

    void SetActive(bool active);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
