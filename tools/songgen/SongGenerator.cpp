// Arrangement, charts, rendering and encoding of each song, the songs side by side on worker threads.
#include "tools/songgen/SongGenerator.h"

#include "engine/media/OggDecoder.h"
#include "engine/media/OggEncoder.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/ChartWriter.h"
#include "tools/songgen/Loudness.h"
#include "tools/songgen/SongRenderer.h"
#include "tools/songgen/WholeFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sched.h>
#endif

namespace game::songgen {

namespace {

// The highest true peak, in dBFS, of the instrumental and of both tracks together, as the game decodes them.
// Each channel is taken out once, and the voices are added to it in place once the band's peak is known.
double EncodedPeak(const std::vector<std::uint8_t>& instrumental, const std::vector<std::uint8_t>& voices) {
    const auto inst = engine::OggDecoder::Decode(instrumental, "instrumental");
    const std::size_t frames = inst.data().size() / 2;
    std::array<std::vector<float>, 2> channels;
    float peak = 0.0F;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        channels[channel].resize(frames);
        for (std::size_t i = 0; i < frames; ++i) channels[channel][i] = inst.data()[2 * i + channel];
        peak = std::max(peak, Loudness::TruePeak(channels[channel]));
    }
    const auto sung = engine::OggDecoder::Decode(voices, "voices");
    const auto& sungData = sung.data();
    for (std::size_t channel = 0; channel < 2; ++channel) {
        for (std::size_t i = 0; i < frames && 2 * i + channel < sungData.size(); ++i)
            channels[channel][i] += sungData[2 * i + channel];
        peak = std::max(peak, Loudness::TruePeak(channels[channel]));
    }
    return Loudness::Decibels(peak);
}

// The cores this process may run on, which a CI runner or taskset may hold below the machine's.
std::size_t UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<std::size_t>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace

std::filesystem::path SongGenerator::SongFolder(const std::filesystem::path& outDir, const std::string& title) {
    return outDir / "songs" / title;
}

SongGenerator::Result SongGenerator::Generate(const SongStyle& style, const std::filesystem::path& outDir,
                                              const Options& options) {
    const auto started = std::chrono::steady_clock::now();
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

    SongRenderer::Tracks tracks = SongRenderer::Render(arrangement);
    const auto encode = [&](const StereoBuffer& track, const std::string& suffix) {
        return engine::OggEncoder::Encode(track.ToClip(style.title + "_" + suffix, SongRenderer::Rate), options.quality);
    };
    const auto encodeBoth = [&] {
        auto voices = std::async(std::launch::async, encode, std::cref(tracks.voices), "Voices");
        auto instrumental = encode(tracks.instrumental, "Inst");
        return std::pair{std::move(instrumental), voices.get()};
    };
    auto encoded = encodeBoth();
    // The encoder's noise lifts the peaks a little past the mastering's ceiling; once they are
    // measured, the tracks are brought down by as much and encoded again.
    const double over = EncodedPeak(encoded.first, encoded.second) - PeakLimitDb;
    if (over > 0.0) {
        const auto gain = static_cast<float>(std::pow(10.0, -over / 20.0));
        tracks.instrumental.Scale(gain);
        tracks.voices.Scale(gain);
        encoded = encodeBoth();
    }
    for (const auto& [bytes, suffix] : {std::pair{&encoded.first, "Inst"}, std::pair{&encoded.second, "Voices"}}) {
        const auto file = folder / (style.title + "_" + suffix + ".ogg");
        WriteWhole(file, *bytes);
        result.files.push_back(file);
    }
    result.took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

std::vector<SongGenerator::Result> SongGenerator::GenerateAll(const std::filesystem::path& outDir,
                                                              const Options& options) {
    const auto& catalogue = SongStyle::Catalogue();
    // No more songs at once than there are cores: each holds some hundred megabytes of buses.
    const std::size_t workers = std::clamp<std::size_t>(UsableCores(), 1, std::max<std::size_t>(catalogue.size(), 1));
    std::vector<std::optional<Result>> results(catalogue.size());
    std::vector<std::exception_ptr> failures(catalogue.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t song = next++; song < catalogue.size(); song = next++) {
            try {
                results[song] = Generate(catalogue[song], outDir, options);
            } catch (...) {
                failures[song] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
        work();
    }
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
    std::vector<Result> written;
    for (auto& result : results) written.push_back(std::move(*result));
    return written;
}

}  // namespace game::songgen
