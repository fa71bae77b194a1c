// songgen: writes the built-in songs (audio tracks and charts), the sound effects and the menu music
// into a packaged-resources folder.
#include "tools/songgen/MenuTracks.h"
#include "tools/songgen/SongGenerator.h"
#include "tools/songgen/SoundEffects.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using game::songgen::SongGenerator;

int Usage(std::ostream& out, int status) {
    out << "usage: songgen OUTDIR [--seconds S]\n"
           "Writes OUTDIR/songs/<Title>/ for every built-in song: <Title>_Inst.ogg, <Title>_Voices.ogg\n"
           "and the charts <title>-easy.json, <title>.json, <title>-hard.json, and the sound effects\n"
           "OUTDIR/Sounds/<name>.ogg, and the menu music OUTDIR/tracks/<id>.ogg. The same build always\n"
           "writes the same bytes.\n"
           "  --seconds S  keep only the whole sections that fit in S seconds (at least one)\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> outDir;
    SongGenerator::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") return Usage(std::cout, 0);
        if (arg == "--seconds" && i + 1 < argc) {
            try {
                std::size_t used = 0;
                const std::string value = argv[++i];
                options.maxSeconds = std::stod(value, &used);
                if (used != value.size() || !(*options.maxSeconds > 0.0)) return Usage(std::cerr, 2);
            } catch (const std::exception&) {
                return Usage(std::cerr, 2);
            }
        } else if (arg.starts_with('-') || outDir) {
            return Usage(std::cerr, 2);
        } else {
            outDir = std::string(arg);
        }
    }
    if (!outDir) return Usage(std::cerr, 2);

    try {
        const auto started = std::chrono::steady_clock::now();
        for (const auto& song : SongGenerator::GenerateAll(*outDir, options)) {
            std::printf("songgen: %s, %.1f s, notes easy %zu / normal %zu / hard %zu\n", song.title.c_str(),
                        song.seconds, song.notes[0], song.notes[1], song.notes[2]);
        }
        const auto sounds = game::songgen::SoundEffects::Write(*outDir, options.quality);
        std::printf("songgen: %zu sound effects\n", sounds.size());
        const auto tracks = game::songgen::MenuTracks::Write(*outDir, options.quality);
        std::printf("songgen: %zu menu tracks\n", tracks.size());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("songgen: done in %.1f s\n", took.count());
    } catch (const std::exception& error) {
        std::cerr << "songgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
