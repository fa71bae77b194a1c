// Shrinking a UI area away from the banner's edge and giving the space back.
#include "game/ads/AdsBannerArea.h"

#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"

#include <algorithm>

namespace game {

// Remembers the area's original anchors and moves one edge inwards by the banner's share. Enabling
// the area makes the manager lay out all registered areas, which leads back to SetArea.
void AdsBannerArea::Awake() {
    if (!rectTransform) rectTransform.Reset(GetComponent<engine::RectTransform>());
    if (rectTransform) {
        anchorMin = rectTransform->anchorMin();
        anchorMax = rectTransform->anchorMax();
    }
    AdsManager::AdsBannerAreaList.emplace_back(this);
}

void AdsBannerArea::OnEnable() { AdsManager::UpdateBannerArea(); }

void AdsBannerArea::OnDestroy() {
    std::erase_if(AdsManager::AdsBannerAreaList,
                  [this](const engine::ObjectRef<AdsBannerArea>& area) { return !area || area.get() == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (AdsManager::Settings().useBanner == AdMediation::NONE) return;
    if (!rectTransform) return AdsManager::LogError(name() + " AdsBannerArea rectTransform NULL");
    // Both anchors are restored first, so a change of side leaves no old gap. With anchors from 0
    // to 1 and a share of 0.1, BOTTOM gives a lower edge of 0.1 and TOP an upper edge of 0.9.
    rectTransform->SetAnchorMin(anchorMin);
    rectTransform->SetAnchorMax(anchorMax);
    if (bannerPos == BannerPos::BOTTOM) rectTransform->SetAnchorMin({anchorMin.x, anchorMin.y + newAnchor});
    if (bannerPos == BannerPos::TOP) rectTransform->SetAnchorMax({anchorMax.x, anchorMax.y - newAnchor});
}

}  // namespace game
