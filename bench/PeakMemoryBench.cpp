// Peak resident memory of the built game playing a built-in song: headless, and in a window when there is a display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/GameRunner.h"

namespace {

constexpr const char* kSong = "Neon Rush";

// The whole song on the fixed frame clock, autoplayed, until the result.
void BM_HeadlessSongPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const auto run = bench::RunGame({"--headless", "--autoplay", "--song", kSong}, {}, {}, std::chrono::seconds(120), true);
        if (!run.exitedCleanly) state.SkipWithError("the headless song did not finish");
        state.counters["peak_rss_MiB"] = run.peakMiB;
    }
}
BENCHMARK(BM_HeadlessSongPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// The song in a window on the real clock, through its loading and well into its first notes
// (nobody plays, so it runs on towards its end), with the renderer given by range(0).
void BM_WindowSongPeakMemory(benchmark::State& state) {
    const bool software = state.range(0) == 0;
    state.SetLabel(software ? "software renderer" : "default renderer");
    if (!bench::HasDisplay()) {
        state.SkipWithError("no display (set DISPLAY, e.g. to an Xvfb server)");
        return;
    }
    const std::vector<std::string> environment =
        software ? std::vector<std::string>{"SDL_RENDER_DRIVER=software"} : std::vector<std::string>{};
    for (auto _ : state) {
        const auto run = bench::RunGame({"--song", kSong}, environment, {}, std::chrono::seconds(10), true);
        state.counters["peak_rss_MiB"] = run.peakMiB;
    }
}
BENCHMARK(BM_WindowSongPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
