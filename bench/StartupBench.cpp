// How long the built game makes a player wait: from launch to the interactive main screen, and from choosing a song to tap-to-play.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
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

// The first song's PLAY on the first-launch menu, in window pixels of the 540x960 window.
constexpr int kPlayX = 452;
constexpr int kPlayY = 300;

// The window's X id once it is open, polled for up to `limit`; none without xdotool.
std::optional<std::string> FindGameWindow(std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (FILE* search = ::popen("xdotool search --name 'Rhythm Duel' 2>/dev/null", "r")) {
            char line[64] = {};
            const bool found = std::fgets(line, sizeof line, search) != nullptr;
            ::pclose(search);
            if (found) return std::string(line, std::strcspn(line, "\n"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

// The game in a window, offline (no network fills an advert, so none covers the menu): PLAY is
// clicked once the menu has long been up, and the time to tap-to-play is taken from the click.
// Needs xdotool, and a screen that shows the window's top (xvfb-run -s "-screen 0 1080x1920x24").
void BM_WindowChooseToTapToPlay(benchmark::State& state) {
    if (!bench::HasDisplay() || std::system("command -v xdotool >/dev/null") != 0) {
        state.SkipWithError("no display or no xdotool");
        return;
    }
    const fs::path data = fs::temp_directory_path() / ("bench-offline-" + std::to_string(::getpid()));
    const std::string dataSetting = "GAME_DATA_DIR=" + data.string();
    for (auto _ : state) {
        // A first launch each time, in a data folder of its own that holds the offline networks.
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "ad_networks.json") << R"({"defaults": {"fill": "nofill"}})";
        const auto started = std::chrono::steady_clock::now();
        std::atomic<double> clickedMs{-1.0};
        std::thread clicker([&] {
            const auto window = FindGameWindow(std::chrono::seconds(10));
            if (!window) return;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const std::string click = "xdotool mousemove --window " + *window + " " + std::to_string(kPlayX) + " " +
                                      std::to_string(kPlayY) + " click 1";
            clickedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            if (std::system(click.c_str()) != 0) clickedMs = -1.0;
        });
        const auto run = bench::RunGame({}, {dataSetting}, {kInteractive, kTapToPlay}, std::chrono::seconds(30));
        clicker.join();
        if (!run.seen[1] || clickedMs < 0.0) {
            state.SkipWithError("the click on PLAY did not reach tap-to-play");
            break;
        }
        state.counters["choose_to_tap_to_play_ms"] = *run.seen[1] - clickedMs;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_WindowChooseToTapToPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

// A scenario on the fixed frame clock: the menu without the app-open advert, then a song's PLAY.
// Frames run as fast as they are made, so the times are the work done, not the frames' pacing,
// which the window figures add.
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
