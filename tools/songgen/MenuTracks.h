// The menu music packaged as "tracks/<id>": instrumental loops made the way the songs are.
#pragma once

#include "tools/songgen/SongStyle.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"

namespace game::songgen {

class MenuTracks {
public:
    // Every track, its id in the style's title, each from its own fixed seed.
    static const std::vector<SongStyle>& Catalogue();
    // std::invalid_argument for an id not in the catalogue.
    static engine::AudioClip Render(const std::string& id);
    // OUTDIR/tracks/<id>.ogg for every track, each file replaced whole; std::runtime_error on failure.
    static std::vector<std::filesystem::path> Write(const std::filesystem::path& outDir, float quality);
};

}  // namespace game::songgen
