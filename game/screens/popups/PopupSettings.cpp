// Shows and hides the settings popup.
#include "game/screens/popups/PopupSettings.h"

#include "engine/core/CloneMap.h"

namespace game {

void PopupSettings::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(closeButton);
}

void PopupSettings::Start() {
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
}

void PopupSettings::Show() {
    if (anim && anim->Status() == UIAnimStatus::IsHide) anim->Show(nullptr, nullptr, true);
}

void PopupSettings::Hide() {
    if (anim && anim->Status() == UIAnimStatus::IsShow) anim->Hide();
}

}  // namespace game
