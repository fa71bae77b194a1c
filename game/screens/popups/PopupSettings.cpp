// Shows and hides the settings popup.
#include "game/screens/popups/PopupSettings.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/LayoutElement.h"

namespace game {

// Opens and closes the popup through its animation and keeps the scrolled column at least as tall
// as the view. Show acts only from IsHide and Hide only from IsShow, so a repeated call does
// nothing.
void PopupSettings::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(closeButton);
    map.Remap(scroll);
}

void PopupSettings::Start() {
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
}

// Follows the screen's height, which a resized window changes.
void PopupSettings::LateUpdate() {
    const engine::ScrollRect* view = scroll.get();
    engine::RectTransform* column = view ? view->content() : nullptr;
    auto* floor = column ? column->gameObject().GetComponent<engine::LayoutElement>() : nullptr;
    if (!floor) return;
    const float height = engine::RectTransform::Of(view->gameObject()).rect().height;
    // Checked on every LateUpdate but written only when the height differs, so an unchanged screen
    // sets nothing.
    if (floor->minHeight() != height) floor->SetMinHeight(height);
}

void PopupSettings::Show() {
    if (anim && anim->Status() == UIAnimStatus::IsHide) anim->Show(nullptr, nullptr, true);
}

void PopupSettings::Hide() {
    if (anim && anim->Status() == UIAnimStatus::IsShow) anim->Hide();
}

}  // namespace game
