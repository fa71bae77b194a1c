// Cost of a battle frame on a dense chart (10,000 notes with holds at speed 3) against the same density
// over 1,000 notes, and the peak memory of a headless run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/BattleSession.h"
#include "bench/RatioReporter.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "game/gameplay/Song.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNotes = 10000;
constexpr int kFewNotes = 1000;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// A note every 12 ms from 3.1 s of the song; the music lasts 2 s past the last one, and at
// least the minute a song needs.
constexpr int kFirstNoteMs = 3100;
constexpr std::int64_t kNoteGapUs = 12000;
// Two million notes, five a millisecond: a song of about seven minutes. A tenth of it has the
// lanes as full for 40 s, to try changes on.
constexpr int kHugeNotes = 2'000'000;
constexpr int kDenseMinuteNotes = 200'000;
constexpr std::int64_t kHugeNoteGapUs = 200;
constexpr int Seconds(std::int64_t notes, std::int64_t gapUs) {
    return std::max(62, static_cast<int>((kFirstNoteMs + notes * gapUs / 1000) / 1000 + 2));
}
// Frames are timed from 4 s of the song, when the lanes are full, for 10 s or 100 s.
constexpr std::int64_t kTimedFromMs = 4000;
constexpr int TimedFrames(int notes) { return static_cast<int>((notes * kNoteGapUs / 1000 - 2000) / 1000 * 60); }

// Four notes every 48 ms across both sides (or as many as the gap gives), every eighth one a
// hold: far denser than any song.
class DenseSong {
public:
    DenseSong(int noteCount, std::int64_t gapUs)
        : root_(fs::temp_directory_path() / ("battle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(noteCount))),
          seconds_(Seconds(noteCount, gapUs)) {
        const fs::path folder = this->folder();
        fs::create_directories(folder);
        nlohmann::json sections = nlohmann::json::array();
        constexpr int kPerSection = 500;
        for (int s = 0; s < noteCount / kPerSection; ++s) {
            nlohmann::json notes = nlohmann::json::array();
            for (int i = 0; i < kPerSection; ++i) {
                const int n = s * kPerSection + i;
                notes.push_back({kFirstNoteMs + static_cast<std::int64_t>(n) * gapUs / 1000, n % 8, n % 8 == 0 ? 300 : 0});
            }
            sections.push_back({{"mustHitSection", s % 2 == 0}, {"typeOfSection", 0}, {"lengthInSteps", 16}, {"bpm", 150},
                                {"changeBPM", false}, {"sectionNotes", notes}});
        }
        nlohmann::json chart = {{"song", {{"song", "Dense"}, {"bpm", 150}, {"speed", 3}, {"needsVoices", false}, {"player1", "bf"},
                                          {"player2", "luna"}, {"sections", sections.size()}, {"sectionLengths", nlohmann::json::array()},
                                          {"notes", sections}}},
                                {"bpm", 150}, {"sections", sections.size()}, {"notes", nlohmann::json::array()}};
        std::ofstream(folder / "dense.json") << chart.dump();
        constexpr int kRate = 44100;
        std::vector<float> samples(static_cast<std::size_t>(kRate) * static_cast<std::size_t>(seconds_) * 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.1f * std::sin(2.0f * std::numbers::pi_v<float> * 220.0f * static_cast<float>(i / 2) / kRate);
        const auto ogg = engine::OggEncoder::Encode(engine::AudioClip("Dense", 2, kRate, samples), 0.1f);
        std::ofstream(folder / "Dense_Inst.ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
    }
    ~DenseSong() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    DenseSong(const DenseSong&) = delete;
    DenseSong& operator=(const DenseSong&) = delete;

    fs::path folder() const { return root_ / "Dense"; }
    int seconds() const { return seconds_; }

private:
    fs::path root_;
    int seconds_;
};

const DenseSong& Song(int notes) {
    if (notes == kHugeNotes) {
        static const DenseSong huge(kHugeNotes, kHugeNoteGapUs);
        return huge;
    }
    if (notes == kDenseMinuteNotes) {
        static const DenseSong minute(kDenseMinuteNotes, kHugeNoteGapUs);
        return minute;
    }
    static const DenseSong many(kNotes, kNoteGapUs);
    static const DenseSong few(kFewNotes, kNoteGapUs);
    return notes == kNotes ? many : few;
}

std::size_t LiveNotes(const game::Song& song) {
    std::size_t live = 0;
    for (const auto* side : {&song.player1NotesObjects, &song.player2NotesObjects})
        for (const auto& lane : *side) live += lane.size();
    return live;
}

// One autoplayed frame of the running song, in-process and without a display: the spawning
// scan, every live note's update, judgement, the characters, HUD and audio mixing. Drawing,
// which a window adds on top, is left out.
void BM_BattleFrame(benchmark::State& state) {
    const engine::LogCapture quiet;
    game::BattleSession::Options options;
    options.songFolder = Song(static_cast<int>(state.range(0))).folder();
    options.headless = true;
    options.display = false;
    options.autoplay = true;
    game::BattleSession session(options);
    session.StartPlaying();
    while (!game::Song::instance->songStarted || game::Song::instance->SongClockMs() < kTimedFromMs) session.PlayFrame();
    double totalMs = 0.0;
    double worstMs = 0.0;
    std::size_t peakLiveNotes = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const bool playing = session.PlayFrame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        if (!playing) {
            state.SkipWithError("the song ended before the timed frames");
            break;
        }
        totalMs += took.count();
        worstMs = std::max(worstMs, took.count());
        state.SetIterationTime(took.count() / 1000.0);
        peakLiveNotes = std::max(peakLiveNotes, LiveNotes(*game::Song::instance));
    }
    state.counters["budget_fraction"] = totalMs / static_cast<double>(state.iterations()) / kFrameBudgetMs;
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["peak_live_notes"] = static_cast<double>(peakLiveNotes);
}
BENCHMARK(BM_BattleFrame)->Arg(kFewNotes)->UseManualTime()->Iterations(TimedFrames(kFewNotes))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(kNotes)->UseManualTime()->Iterations(TimedFrames(kNotes))->Unit(benchmark::kMicrosecond);

// The real game binary, headless, autoplaying the whole dense song as a child, to its result:
// its peak resident memory and its wall time per frame of the song from start-up on. The
// two-million-note chart shows that the frame cost does not grow with the chart.
void BM_DenseHeadlessRun(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "game";
    // Written before the fork: a child writing its own would leave it behind when it execs.
    const DenseSong& song = Song(notes);
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::setenv("ALSOFT_LOGLEVEL", "0", 1);
            ::execl(game.c_str(), game.c_str(), "--headless", "--autoplay", "--song", song.folder().c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the headless run did not play to its end");
        state.SetIterationTime(took.count() / 1000.0);
        state.counters["ms_per_song_frame"] = took.count() / (song.seconds() * 60.0);
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_DenseHeadlessRun)->Arg(kNotes)->Arg(kDenseMinuteNotes)->Arg(kHugeNotes)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const double few = reporter.Mean("BM_BattleFrame/" + std::to_string(kFewNotes));
    const double many = reporter.Mean("BM_BattleFrame/" + std::to_string(kNotes));
    if (few <= 0.0 || many <= 0.0) return 0;
    std::printf("battle frame at %d notes: %.1f us, %.2f %% of the %.1f ms budget; %.2f x its cost at %d notes (%.1f us)\n",
                kNotes, many, many / 10.0 / kFrameBudgetMs, kFrameBudgetMs, many / few, kFewNotes, few);
    return 0;
}
