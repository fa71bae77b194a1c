// One section of the chart model, over the section record it was built from.
#pragma once

#include "game/gameplay/chart/KessaNote.h"
#include "game/gameplay/chart/Note.h"

#include <memory>
#include <vector>

namespace game::Zorvik {

class KessaSection {
public:
    // Throws std::runtime_error "Song Root is null." for a null record, and
    // std::out_of_range for an entry of fewer than three numbers.
    explicit KessaSection(std::shared_ptr<Json::Note> dataNote);

    bool MustHitSection() const { return dataNote->MustHitSection; }
    void SetMustHitSection(bool value) { dataNote->MustHitSection = value; }

    // Editing for chart tools; each keeps the record's entries in step with Notes.
    void AddNote(const std::shared_ptr<KessaNote>& newNote);
    // Finds toModify by identity; throws std::out_of_range when it is not in the section.
    std::shared_ptr<KessaNote> ModifyNote(const std::shared_ptr<KessaNote>& toModify,
                                          const std::shared_ptr<KessaNote>& newProperties);
    // Removes the last entry that matches the note's time or its type (either is
    // enough), and the note itself; throws "Note not found!" when no entry matches.
    void RemoveNote(const std::shared_ptr<KessaNote>& removeNote);

    // Shared with the parsed records, so edits through the section reach them.
    std::shared_ptr<Json::Note> dataNote;
    std::vector<std::shared_ptr<KessaNote>> Notes;

private:
    std::vector<std::vector<engine::Decimal>>& Entries();
};

}  // namespace game::Zorvik
