// The authored fields of a catalogue entry.
#include "game/data/SaveDataReader.h"

namespace game {

// Fills the authored fields of an item that ReadEntries has just created, leaving progress at its
// defaults; the id is required because ReadEntries dereferences it right afterwards to find
// duplicates.
void SaveDataReader::ReadAuthoredFields(const JsonFieldReader& entry, SaveData& item) {
    item.id = entry.RequiredName("id");
    item.name = entry.RequiredName("name");
    item.idThumb = entry.Optional<std::optional<std::string>>("idThumb", std::nullopt);
    item.index = entry.Required<std::int32_t>("index");
    item.description = entry.Optional<std::optional<std::string>>("description", std::nullopt);
    item.unlockType = entry.Required<UnlockType>("unlockType");
    item.unlockPrice = entry.Required<std::int32_t>("unlockPrice");
    item.isUnlocked = entry.Required<bool>("isUnlocked");
    // An entry that leaves out these flags is neither published nor selected.
    item.isPublished = entry.Optional<bool>("isPublished", false);
    item.isSelected = entry.Optional<bool>("isSelected", false);
}

}  // namespace game
