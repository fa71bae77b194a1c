// Arrangement, charts, rendering and encoding of each song, the songs side by side on worker threads.
#include "tools/songgen/SongGenerator.h"

#include "engine/media/OggEncoder.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/ChartWriter.h"
#include "tools/songgen/SongRenderer.h"
#include "tools/songgen/WholeFile.h"

#include <exception>
#include <future>
#include <stdexcept>

namespace game::songgen {

std::filesystem::path SongGenerator::SongFolder(const std::filesystem::path& outDir, const std::string& title) {
    return outDir / "songs" / title;
}

SongGenerator::Result SongGenerator::Generate(const SongStyle& style, const std::filesystem::path& outDir,
                                              const Options& options) {
    const Arrangement arrangement(style, options.maxSeconds);
    const std::filesystem::path folder = SongFolder(outDir, style.title);
    std::filesystem::create_directories(folder);

    Result result;
    result.title = style.title;
    result.seconds = arrangement.Seconds();
    for (int difficulty : {ChartWriter::Easy, ChartWriter::Normal, ChartWriter::Hard}) {
        const auto chart = ChartWriter::Build(arrangement, difficulty);
        for (const auto& section : *chart.song->Notes)
            result.notes[static_cast<std::size_t>(difficulty)] += section->sectionNotes->size();
        const auto file = folder / ChartWriter::FileName(style.title, difficulty);
        WriteWhole(file, ChartWriter::Write(arrangement, difficulty));
        result.files.push_back(file);
    }

    const SongRenderer::Tracks tracks = SongRenderer::Render(arrangement);
    const auto encode = [&](const StereoBuffer& track, const std::string& suffix) {
        const std::string name = style.title + "_" + suffix;
        const auto file = folder / (name + ".ogg");
        WriteWhole(file, engine::OggEncoder::Encode(track.ToClip(name, SongRenderer::Rate), options.quality));
        return file;
    };
    auto voices = std::async(std::launch::async, encode, std::cref(tracks.voices), "Voices");
    result.files.push_back(encode(tracks.instrumental, "Inst"));
    result.files.push_back(voices.get());
    return result;
}

std::vector<SongGenerator::Result> SongGenerator::GenerateAll(const std::filesystem::path& outDir,
                                                              const Options& options) {
    std::vector<std::future<Result>> running;
    for (const SongStyle& style : SongStyle::Catalogue())
        running.push_back(std::async(std::launch::async, [&style, &outDir, &options] {
            return Generate(style, outDir, options);
        }));
    std::vector<Result> results;
    // Wait for every song before rethrowing, so no worker outlives the call.
    std::exception_ptr failure;
    for (auto& song : running) {
        try {
            results.push_back(song.get());
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    return results;
}

}  // namespace game::songgen
