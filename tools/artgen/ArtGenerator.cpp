// The parts of the art, in the folders the game loads them from.
#include "tools/artgen/ArtGenerator.h"

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/HudArt.h"
#include "tools/artgen/NoteArt.h"
#include "tools/artgen/StageArt.h"

namespace game::artgen {

int ArtGenerator::WriteAll(const std::filesystem::path& folder) {
    NoteArt::WriteAll(folder);
    CharacterArt::WriteAll(folder);
    StageArt::WriteAll(folder);
    HudArt::WriteAll(folder);
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png") ++count;
    return count;
}

}  // namespace game::artgen
