// Payload of a player's hit (OnNoteHited): where it happened and what kind of note it was.
#pragma once

#include "engine/core/Vector3.h"

#include <cstdint>

namespace game {

struct NoteHitParticleDatum {
    // World position of the hit lane's anchor on the player's side.
    engine::Vector3 position;
    // The note's lane; picks the hit effect.
    std::int32_t noteIndex = 0;
    bool isSubNote = false;
    bool isLasSubNote = false;
};

}  // namespace game
