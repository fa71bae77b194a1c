// Splashes replayed at the hit lane's anchor.
#include "game/fx/NoteHitEffect.h"

#include "engine/core/Transform.h"
#include "game/gameplay/NoteHitParticleDatum.h"

namespace game {

// Shows a splash for hits announced by OnNoteHited while the component is enabled. The payload's
// noteIndex picks the lane, and a counter per lane walks its splashes in a ring, so quick hits can
// overlap.
void NoteHitEffect::OnEnable() {
    RegisterListener(*this, EventID::OnNoteHited, EventCallback::Bind(this, &NoteHitEffect::OnNoteHited));
}

void NoteHitEffect::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Existing())
        bus->RemoveListener(EventID::OnNoteHited, EventCallback::Bind(this, &NoteHitEffect::OnNoteHited));
}

void NoteHitEffect::OnNoteHited(const std::any& payload) {
    const auto* datum = std::any_cast<NoteHitParticleDatum>(&payload);
    if (!datum || datum->noteIndex < 0 || datum->noteIndex > 3) return;
    if (datum->isSubNote && !datum->isLasSubNote) return;
    auto& lane = splashes[static_cast<std::size_t>(datum->noteIndex)];
    if (lane.empty()) return;
    std::size_t& next = next_[static_cast<std::size_t>(datum->noteIndex)];
    // With three splashes the slots go 0, 1, 2, 0. The counter advances before the null test, so a
    // dead reference costs one splash and not the whole lane.
    engine::SpriteAnimator* splash = lane[next % lane.size()].get();
    ++next;
    if (!splash) return;
    splash->transform().SetPosition({datum->position.x, datum->position.y, datum->position.z - 0.5f});
    splash->gameObject().SetActive(true);
    splash->Play(kClipName);
}

}  // namespace game
