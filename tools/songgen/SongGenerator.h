// Writes a generated song's folder: instrumental and vocal tracks as OGG Vorbis and the three charts.
#pragma once

#include "tools/songgen/SongStyle.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::songgen {

class SongGenerator {
public:
    // The highest peak, in dBFS, of the decoded instrumental and of both tracks together, between samples included.
    static constexpr double PeakLimitDb = -1.3;

    struct Options {
        // Shortens the songs to the whole parts that fit, for quick runs.
        std::optional<double> maxSeconds;
        // Vorbis VBR quality, -0.1..1.
        float quality = 0.2F;
    };

    struct Result {
        std::string title;
        double seconds = 0.0;
        // Notes of the easy, normal and hard charts.
        std::array<std::size_t, 3> notes{};
        std::vector<std::filesystem::path> files;
        // Wall-clock seconds the song took to write.
        double took = 0.0;
    };

    // OUTDIR/songs/<Title>/: "<Title>_Inst.ogg", "<Title>_Voices.ogg" and the charts
    // "<title>-easy.json", "<title>.json", "<title>-hard.json". Each file is replaced whole,
    // so a reader never sees half of one. Throws std::runtime_error on failure.
    static Result Generate(const SongStyle& style, const std::filesystem::path& outDir, const Options& options);

    // Every song of the catalogue, on as many worker threads as there are cores, in catalogue order.
    static std::vector<Result> GenerateAll(const std::filesystem::path& outDir, const Options& options);

    static std::filesystem::path SongFolder(const std::filesystem::path& outDir, const std::string& title);
};

}  // namespace game::songgen
