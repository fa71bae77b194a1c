// How long the built game makes a player wait: from launch to the interactive main screen, and from choosing a song to tap-to-play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/GameRunner.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInteractive = "[GameUIManager] The main screen is interactive";
constexpr const char* kTapToPlay = "[LoadGameContent] Tap to play ";

// The game from the splash in a window, on the real clock, offline.
void BM_WindowLaunchToMainScreen(benchmark::State& state) {
    if (!bench::HasDisplay()) {
        state.SkipWithError("no display (set DISPLAY, e.g. to an Xvfb server)");
        return;
    }
    for (auto _ : state) {
        const auto run = bench::RunGame({}, {}, {kInteractive}, std::chrono::seconds(30));
        if (!run.seen[0]) {
            state.SkipWithError("the main screen never became interactive");
            break;
        }
        state.counters["launch_to_menu_ms"] = *run.seen[0];
    }
}
BENCHMARK(BM_WindowLaunchToMainScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

// A scenario on the fixed frame clock: the menu without the app-open advert, then a song's PLAY.
// Frames run as fast as they are made, so the times are the work done, not the frames' pacing
// (the loading bar's at least 80 frames take 1.33 s in a window at 60 frames a second).
void BM_HeadlessMenuAndChooseToTapToPlay(benchmark::State& state) {
    const fs::path scenario = fs::temp_directory_path() / ("bench-startup-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(scenario) << "advert nofill\nuntil UIMainScreen\nclick PLAY\nuntil Ready 20000\n";
    for (auto _ : state) {
        const auto run = bench::RunGame({"--headless", "--scenario", scenario.string()}, {}, {kInteractive, kTapToPlay},
                                        std::chrono::seconds(60));
        if (!run.seen[0] || !run.seen[1]) {
            state.SkipWithError("the scenario did not reach tap-to-play");
            break;
        }
        state.counters["launch_to_menu_ms"] = *run.seen[0];
        state.counters["choose_to_tap_to_play_ms"] = *run.seen[1] - *run.seen[0];
    }
    fs::remove(scenario);
}
BENCHMARK(BM_HeadlessMenuAndChooseToTapToPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
