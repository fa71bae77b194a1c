// The idle track: a calm groove of the song renderer without singers, short enough to loop.
#include "tools/songgen/MenuTracks.h"

#include <stdexcept>

#include "engine/media/OggEncoder.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/SongGenres.h"
#include "tools/songgen/SongRenderer.h"
#include "tools/songgen/WholeFile.h"

namespace game::songgen {

namespace {

// Renders the menu loop through the same arrangement and renderer as the songs and stores it as
// Ogg. Write walks the catalogue and passes each style's title to Render, which looks the style up
// again by that title, arranges it and keeps just the instrumental bus. The title thus serves as
// id, lookup key and file name, so two styles must not share one: the lookup returns the first
// match.
SongStyle Idle() {
    SongStyle style;
    style.title = "idle";
    style.opponent = "none";
    style.genre = genres::Lounge();
    style.bpm = 96;
    style.seed = 0x1D1E7A2C;
    style.tonic = 60;
    style.minor = false;
    style.seconds = 40.0;
    return style;
}

const SongStyle& Find(const std::string& id) {
    for (const SongStyle& style : MenuTracks::Catalogue())
        if (style.title == id) return style;
    throw std::invalid_argument("no menu track \"" + id + "\"");
}

}  // namespace

const std::vector<SongStyle>& MenuTracks::Catalogue() {
    // Built once, on the first call; the references that this and Find hand out stay valid until
    // the program ends.
    static const std::vector<SongStyle> catalogue = {Idle()};
    return catalogue;
}

engine::AudioClip MenuTracks::Render(const std::string& id) {
    const Arrangement arrangement(Find(id), std::nullopt);
    return SongRenderer::Render(arrangement).instrumental.ToClip(id, SongRenderer::Rate);
}

std::vector<std::filesystem::path> MenuTracks::Write(const std::filesystem::path& outDir, float quality) {
    const std::filesystem::path folder = outDir / "tracks";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    for (const SongStyle& style : Catalogue()) {
        const std::filesystem::path file = folder / (style.title + ".ogg");
        WriteWhole(file, engine::OggEncoder::Encode(Render(style.title), quality));
        // Listed after its write has returned, so if a track throws, the files before it are
        // already on disk.
        files.push_back(file);
    }
    return files;
}

}  // namespace game::songgen
