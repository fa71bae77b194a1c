// songgen: writes the built-in songs (audio tracks and charts), the sound effects and the menu music
// into a packaged-resources folder.
#include "engine/media/OggDecoder.h"
#include "tools/songgen/AudioFigures.h"
#include "tools/songgen/MenuTracks.h"
#include "tools/songgen/SongForm.h"
#include "tools/songgen/SongGenerator.h"
#include "tools/songgen/SoundEffects.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using game::songgen::AudioFigures;
using game::songgen::SongGenerator;
using game::songgen::SongStyle;

// The mix the game plays: both tracks of the song's folder summed.
void PrintFigures(const std::string& outDir, const SongStyle& style) {
    // Measures the finished files as decoded from disk, so the figures include whatever the Ogg
    // encoding changed, and the songs must already have been written.
    const auto folder = SongGenerator::SongFolder(outDir, style.title);
    const auto inst = engine::OggDecoder::DecodeFile(folder / (style.title + "_Inst.ogg"));
    const auto voices = engine::OggDecoder::DecodeFile(folder / (style.title + "_Voices.ogg"));
    std::vector<float> mix = inst.data();
    // Samples are added index by index, which lines up only when both tracks share channel count
    // and rate. The mix keeps the instrumental's length: a shorter vocal track leaves the tail as
    // it is, a longer one is cut.
    for (std::size_t i = 0; i < mix.size() && i < voices.data().size(); ++i) mix[i] += voices.data()[i];
    const engine::AudioClip sum(style.title, 2, inst.frequency(), std::move(mix));
    // The pairs hold references, so neither clip is copied; both outlive the loop.
    for (const auto& [name, clip] : {std::pair<const char*, const engine::AudioClip&>{"mix", sum}, {"instrumental", inst}}) {
        const auto figures = AudioFigures::Measure(clip, game::songgen::SongForm::BarSeconds(style.bpm));
        std::printf("songgen: %s %s: %.1f LUFS, peak %.1f dBFS (true %.1f), energy %.0f / %.0f / %.0f %% "
                    "(<200 Hz / to 2 kHz / above), %.0f %% of the bars repeated\n",
                    style.title.c_str(), name, figures.loudness, figures.samplePeak, figures.truePeak,
                    100.0 * figures.bands[0], 100.0 * figures.bands[1], 100.0 * figures.bands[2],
                    100.0 * figures.repeatedBars);
    }
}

// Hands the status back so that callers can print and leave main in one statement: 0 on standard
// output for requested help, 2 on standard error for bad arguments.
int Usage(std::ostream& out, int status) {
    out << "usage: songgen OUTDIR [--seconds S] [--figures]\n"
           "Writes OUTDIR/songs/<Title>/ for every built-in song: <Title>_Inst.ogg, <Title>_Voices.ogg\n"
           "and the charts <title>-easy.json, <title>.json, <title>-hard.json, and the sound effects\n"
           "OUTDIR/Sounds/<name>.ogg, and the menu music OUTDIR/tracks/<id>.ogg. The same build always\n"
           "writes the same bytes.\n"
           "  --seconds S  keep only the whole parts that fit in S seconds (at least the intro, one\n"
           "               sung part and the ending)\n"
           "  --figures    then measure each song's mix and instrumental: loudness, peaks, energy\n"
           "               per band and the share of bars repeated\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> outDir;
    SongGenerator::Options options;
    bool figures = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Arguments are judged in order, so a bad one ahead of the help flag still ends with
        // status 2.
        if (arg == "-h" || arg == "--help") return Usage(std::cout, 0);
        if (arg == "--figures") {
            figures = true;
            continue;
        }
        // As the last argument, with no value after it, --seconds fails this test and is refused
        // below as an unknown option.
        if (arg == "--seconds" && i + 1 < argc) {
            try {
                std::size_t used = 0;
                // Stepping i here consumes the value, so the loop does not take it for OUTDIR.
                const std::string value = argv[++i];
                options.maxSeconds = std::stod(value, &used);
                // For "90s" stod stops after 2 of 3 characters and the text is refused. The
                // negated comparison turns away NaN as well as zero and negatives.
                if (used != value.size() || !(*options.maxSeconds > 0.0)) return Usage(std::cerr, 2);
            } catch (const std::exception&) {
                // stod throws when the text is no number or is out of double's range.
                return Usage(std::cerr, 2);
            }
        } else if (arg.starts_with('-') || outDir) {
            return Usage(std::cerr, 2);
        } else {
            // Only the first plain argument lands here; with outDir set, a second one gets the
            // usage text.
            outDir = std::string(arg);
        }
    }
    if (!outDir) return Usage(std::cerr, 2);

    try {
        const auto started = std::chrono::steady_clock::now();
        // The menu music and the effects are small: they run beside the songs rather than after them.
        auto tracks = std::async(std::launch::async, [&] {
            // The lambdas borrow outDir and options. If song generation throws, the futures'
            // destructors wait for both tasks before those variables go away.
            return game::songgen::MenuTracks::Write(*outDir, options.quality);
        });
        auto sounds = std::async(std::launch::async, [&] {
            return game::songgen::SoundEffects::Write(*outDir, options.quality);
        });
        for (const auto& song : SongGenerator::GenerateAll(*outDir, options)) {
            std::printf("songgen: %s, %.1f s, notes easy %zu / normal %zu / hard %zu, written in %.1f s\n",
                        song.title.c_str(), song.seconds, song.notes[0], song.notes[1], song.notes[2], song.took);
        }
        // get waits for the task and rethrows its exception here, so a failure in the background
        // also ends in the handler below with status 1.
        std::printf("songgen: %zu sound effects\n", sounds.get().size());
        std::printf("songgen: %zu menu tracks\n", tracks.get().size());
        // Read after both get calls, so the time covers the background work but not the figures.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("songgen: done in %.1f s\n", took.count());
        if (figures)
            for (const SongStyle& style : SongStyle::Catalogue()) PrintFigures(*outDir, style);
    } catch (const std::exception& error) {
        std::cerr << "songgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
