// Shows the pause panel on the conductor's call and hides it when the song resumes.
#include "game/scenes/PauseAnimPanel.h"

#include "engine/core/CloneMap.h"
#include "game/gameplay/Song.h"

namespace game {

void PauseAnimPanel::Show() {
    if (anim) anim->Show();
}

void PauseAnimPanel::LateUpdate() {
    const Song* song = Song::instance;
    if (!anim || !song || song->_isSongPause) return;
    // A resume during the show animation is caught on the first frame the panel is fully up.
    if (anim->Status() == UIAnimStatus::IsShow) anim->Hide();
}

void PauseAnimPanel::RemapReferences(const engine::CloneMap& map) { map.Remap(anim); }

}  // namespace game
