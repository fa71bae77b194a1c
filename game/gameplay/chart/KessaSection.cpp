// One section of the chart model and its editing operations.
#include "game/gameplay/chart/KessaSection.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace game::Zorvik {

// Builds a note model for each entry of the shared section record, in the same order, so a
// position in Notes starts out naming the same position in the record. The edits go through
// Entries(), which throws when the record has no list, before either side has changed. AddNote
// appends to both lists, and ModifyNote uses the position found in Notes to replace the entry.
KessaSection::KessaSection(std::shared_ptr<Json::Note> record) : dataNote(std::move(record)) {
    if (!dataNote) throw std::runtime_error("Song Root is null.");
    const auto& entries = Entries();
    Notes.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Only the first three numbers reach the model. A longer entry such as [1200, 2, 0, 7] is
        // accepted, but rewriting it from its model leaves [1200, 2, 0].
        if (entry.size() < 3) {
            throw std::out_of_range("Index was out of range: note entry " + std::to_string(i) + " has only " +
                                    std::to_string(entry.size()) + " of time, lane code and hold length.");
        }
        try {
            Notes.push_back(std::make_shared<KessaNote>(entry[0], entry[1], entry[2]));
        } catch (const std::overflow_error& error) {
            // Rethrown as the same type, so a caller can still tell an overflow from other errors.
            throw std::overflow_error("Lane code of note entry " + std::to_string(i) + ": " + error.what());
        }
    }
}

std::vector<std::vector<engine::Decimal>>& KessaSection::Entries() {
    if (!dataNote->sectionNotes) throw std::runtime_error("\"sectionNotes\" is missing.");
    return *dataNote->sectionNotes;
}

void KessaSection::AddNote(const std::shared_ptr<KessaNote>& newNote) {
    if (!newNote) throw std::invalid_argument("NewNote is null.");
    Entries().push_back(newNote->ConvertToNote());
    Notes.push_back(newNote);
}

std::shared_ptr<KessaNote> KessaSection::ModifyNote(const std::shared_ptr<KessaNote>& toModify,
                                                    const std::shared_ptr<KessaNote>& newProperties) {
    if (!toModify) throw std::invalid_argument("ToModify is null.");
    if (!newProperties) throw std::invalid_argument("NewProperties is null.");
    // Pointers are compared, so a different note with equal values is not found.
    const auto found = std::find(Notes.begin(), Notes.end(), toModify);
    if (found == Notes.end()) throw std::out_of_range("Index was out of range: the note is not in this section.");
    const auto index = static_cast<std::size_t>(found - Notes.begin());
    // at() throws before the model is replaced, so a bad index changes neither list.
    Entries().at(index) = newProperties->ConvertToNote();
    *found = newProperties;
    return newProperties;
}

void KessaSection::RemoveNote(const std::shared_ptr<KessaNote>& removeNote) {
    if (!removeNote) throw std::invalid_argument("RemoveNote is null.");
    auto& entries = Entries();
    const engine::Decimal type(static_cast<std::int32_t>(removeNote->Type));
    auto match = entries.end();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->at(0) == removeNote->Time || entry->at(1) == type) match = entry;
    }
    // Erasing end() is undefined, so a miss has to stop here.
    if (match == entries.end()) throw std::runtime_error("Note not found!");
    entries.erase(match);
    if (const auto note = std::find(Notes.begin(), Notes.end(), removeNote); note != Notes.end()) Notes.erase(note);
}

}  // namespace game::Zorvik
