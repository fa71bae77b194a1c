// Fitting the banner placeholder to its parent's orientation.
#include "game/ads/AdsBannerObj.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Collects the fitter and rectangle in Awake, then sizes the placeholder in Start from the shape
// of its parent, and does nothing when either is missing.
void AdsBannerObj::Awake() {
    if (!aspectRatioFitter) aspectRatioFitter.Reset(GetComponent<engine::AspectRatioFitter>());
    rectTransform.Reset(GetComponent<engine::RectTransform>());
}

void AdsBannerObj::Start() {
    const engine::RectTransform* parent = rectTransform ? rectTransform->parentRectTransform() : nullptr;
    if (!parent || !aspectRatioFitter) return;
    const engine::Rect area = parent->rect();
    const bool wide = area.width > area.height;
    aspectRatioFitter->SetAspectMode(wide ? engine::AspectRatioFitter::AspectMode::WidthControlsHeight
                                          : engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    // A landscape parent 960 wide gives 960 / 480 = 2, and a portrait parent 480 wide gives 480 /
    // 320 = 1.5. A square parent counts as portrait.
    scaleDelta = area.width / (wide ? kWideReference : kTallReference);
}

void AdsBannerObj::SetActive(bool active) { gameObject().SetActive(active); }

}  // namespace game
