// One chart note waiting to be spawned by the conductor.
#include "game/gameplay/chart/NoteBehaviour.h"

#include "game/gameplay/chart/NoteSpawnRule.h"

#include <utility>

namespace game {

NoteBehaviour::NoteBehaviour(const Zorvik::KessaSection& owner, std::shared_ptr<Zorvik::KessaNote> data)
    : section(&owner), noteData(std::move(data)), note(noteData->ConvertToNote()) {}

void NoteBehaviour::GenerateNote(std::int64_t songClockMs, const GenNote& genNote) {
    if (NoteSpawnRule::IsDue(note[0], songClockMs) && count <= 0) {
        genNote(*section, note);
        ++count;
    }
}

}  // namespace game
