// Cost of a battle frame on a dense chart (10,000 notes with holds at speed 3), and the peak memory of a headless run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNotes = 10000;
constexpr int kSeconds = 125;

// Four notes every 48 ms across both sides, every eighth one a hold: far denser than any song.
fs::path DenseSong() {
    const fs::path folder = fs::temp_directory_path() / ("battle-bench-" + std::to_string(::getpid())) / "Dense";
    fs::create_directories(folder);
    nlohmann::json sections = nlohmann::json::array();
    constexpr int kPerSection = 500;
    for (int s = 0; s < kNotes / kPerSection; ++s) {
        nlohmann::json notes = nlohmann::json::array();
        for (int i = 0; i < kPerSection; ++i) {
            const int n = s * kPerSection + i;
            notes.push_back({3100 + n * 12, n % 8, n % 8 == 0 ? 300 : 0});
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
    std::vector<float> samples(static_cast<std::size_t>(kRate) * kSeconds * 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * std::sin(2.0f * std::numbers::pi_v<float> * 220.0f * static_cast<float>(i / 2) / kRate);
    const auto ogg = engine::OggEncoder::Encode(engine::AudioClip("Dense", 2, kRate, samples), 0.1f);
    std::ofstream(folder / "Dense_Inst.ogg", std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
    return folder;
}

// One headless autoplay run of the dense song as a child: its wall time and peak resident memory.
void BM_DenseBattleRun(benchmark::State& state) {
    const fs::path song = DenseSong();
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "game";
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::setenv("ALSOFT_LOGLEVEL", "0", 1);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::execl(game.c_str(), game.c_str(), "--headless", "--autoplay", "--song", song.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the headless run failed");
        state.SetIterationTime(took.count() / 1000.0);
        const double frames = kSeconds * 60.0;
        state.counters["ms_per_frame"] = took.count() / frames;
        // Everything a frame does (scan, note updates, judgement, drawing, audio): an upper bound.
        state.counters["frame_budget_fraction"] = took.count() / frames / (1000.0 / 60.0);
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    fs::remove_all(song.parent_path());
}
BENCHMARK(BM_DenseBattleRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
