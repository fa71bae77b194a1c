// Screen show and hide forwarded to the panel animation.
#include "game/ui/UIBaseScreen.h"

namespace game {

void UIBaseScreen::Show() {
    if (_anim) _anim->Show();
}

void UIBaseScreen::Hide() {
    if (_anim) _anim->Hide();
}

}  // namespace game
