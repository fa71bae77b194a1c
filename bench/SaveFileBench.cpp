// Saving and loading a progress of 200 songs and 40 + 40 characters, against mono's BinaryFormatter
// doing the same in the same run (SaveFileBench.cs); prints the ratios of the two.
#include "bench/RatioReporter.h"
#include "engine/platform/DateTime.h"
#include "game/data/GameDataCodec.h"
#include "tests/support/Subprocess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using game::GameData;
using game::GameDataCodec;
using game::SaveData;

// Fills one fixed progress and times encoding it to bytes and reading those bytes back. The
// progress and its encoded form are each built once and shared, so both benchmarks and the printed
// size refer to the same data. Once both have a mean, main compiles and runs the C# counterpart as
// a child process and compares its times with them. That step is optional: without usable mono
// results, only the figures of this side are printed.
constexpr int kSongs = 200;
// Used for the boy and the girl list alike, so a progress holds 200 + 40 + 40 = 280 entries.
constexpr int kCharacters = 40;
// Enough for mono's timing to settle past a second of work.
constexpr int kMonoIterations = 400;

// The same entries as SaveFileBench.cs, so both sides write the same bytes.
SaveData Entry(const std::string& kind, int i) {
    // Indexed by i % 7, so the array must keep seven values; entry 9 gets index 2, Gem.
    static constexpr game::UnlockType kKinds[] = {game::UnlockType::None, game::UnlockType::Cash,
                                                  game::UnlockType::Gem,  game::UnlockType::Ads,
                                                  game::UnlockType::Star, game::UnlockType::Level,
                                                  game::UnlockType::All};
    const std::string n = std::to_string(i);
    SaveData entry;
    entry.name = kind + " " + n;
    entry.id = kind + "_" + n;
    // Entries 0, 3, 6 and so on keep the default idThumb, so the data mixes set and unset values.
    if (i % 3 != 0) entry.idThumb = "thumb_" + n;
    entry.index = i;
    entry.unlockType = kKinds[i % 7];
    entry.unlockPrice = i * 100;
    entry.isUnlocked = i % 2 == 0;
    entry.isPublished = true;
    // Exactly one entry in each list is selected, the one at index 1.
    entry.isSelected = i == 1;
    entry.count = i * 7;
    entry.unlockPay = i % 4;
    entry.complete = i / 2;
    // Three ratings from 0 to 3, shifted by one each: entry 5 gets 1, 2, 3.
    entry.bestRatings = {i % 4, (i + 1) % 4, (i + 2) % 4};
    return entry;
}

const GameData& Progress() {
    // The lambda runs once, on the first call, and later calls return the same object.
    static const GameData data = [] {
        GameData progress;
        auto& user = *progress.user;
        user.level = 37;
        user.set_LastTimeUpdate(engine::DateTime(2024, 6, 15, 10, 30, 0));
        user.set_FistTimeOpen(engine::DateTime(2024, 1, 2, 20, 5, 9));
        user.set_totalCoin(250'000);
        user.set_totalCoin(125'000);
        user.isNew = false;
        user.set_VersionInstall(120);
        user.set_VersionCurrent(131);
        user.set_Session(48);
        user.set_TotalPlay(900);
        user.set_TotalWin(410);
        user.set_WinStreak(3);
        user.set_TotalTimePlay(86'400);
        user.set_TotalAdInterstitial(75);
        user.set_TotalAdRewarded(30);
        user.set_ABTesting("B");
        user.set_Source("organic");
        for (int i = 0; i < kCharacters; ++i) progress.boy_characters->push_back(Entry("boy", i));
        for (int i = 0; i < kCharacters; ++i) progress.girl_characters->push_back(Entry("girl", i));
        for (int i = 0; i < kSongs; ++i) progress.scenes->push_back(Entry("song", i));
        return progress;
    }();
    return data;
}

const std::string& SavedBytes() {
    // Serves as the input of the load benchmark and as the byte count for both throughput figures.
    static const std::string bytes = GameDataCodec::Encode(Progress());
    return bytes;
}

void BM_SaveFileSave(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = GameDataCodec::Encode(Progress());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SavedBytes().size()));
}
BENCHMARK(BM_SaveFileSave)->Unit(benchmark::kMicrosecond);

void BM_SaveFileLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto read = GameDataCodec::Read(SavedBytes());
        // A failed read marks the run as an error. The reporter leaves such runs out, so Mean
        // returns 0 and main ends before starting mono.
        if (!read.ok()) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.data);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SavedBytes().size()));
}
BENCHMARK(BM_SaveFileLoad)->Unit(benchmark::kMicrosecond);

// The figures parsed from the C# program's output. main prints the times as microseconds, the unit
// of the benchmarks here, so the two can be divided directly.
struct MonoTimes {
    double save = 0.0;
    double load = 0.0;
    long bytes = 0;
};

// Builds the C# side with mcs into a temporary folder and runs it; nothing, with the reason
// printed, when mono is missing or the program fails.
std::optional<MonoTimes> RunMono() {
    const auto mcs = testing_support::FindProgram("mcs");
    const auto mono = testing_support::FindProgram("mono");
    // Both are needed: mcs compiles the program and mono runs it.
    if (!mcs || !mono) {
        std::printf("mono (mcs and mono) is not installed: the BinaryFormatter side is skipped; "
                    "scripts/setup installs mono-mcs and mono-runtime\n");
        return std::nullopt;
    }
    // The C# sources are located through the path this file was compiled under, so the source tree
    // must still be there at run time.
    const auto source = std::filesystem::path(__FILE__).parent_path();
    // Passing an error code keeps the folder calls from throwing; a folder that could not be
    // created shows up as a failed compile.
    std::error_code error;
    // The process id keeps simultaneous runs out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, error);
    // The assembly's name is the library the save's classes belong to.
    const auto program = dir / "Assembly-CSharp.exe";
    // Compiles two sources into one program, so -main names the class whose entry point is used.
    const auto built = testing_support::RunProgram(
        {mcs->string(), "-optimize+", "-nowarn:414", "-main:SaveFileBench", "-out:" + program.string(),
         (source / "../tests/engine/serial/interop/SaveGraph.cs").string(), (source / "SaveFileBench.cs").string()});
    std::optional<MonoTimes> times;
    if (built.status != 0) {
        std::printf("mcs failed: %s%s\n", built.out.c_str(), built.err.c_str());
    } else {
        const auto run = testing_support::RunProgram({mono->string(), program.string(), std::to_string(kMonoIterations)});
        std::istringstream out(run.out);
        std::string saveKey, loadKey, bytesKey;
        MonoTimes read;
        // Expects three pairs of label and number, in the order save, load, bytes. The labels are
        // read past without being compared, so the order alone decides which number goes where. A
        // nonzero exit status or a number that does not parse leaves the result empty.
        if (run.status == 0 && out >> saveKey >> read.save >> loadKey >> read.load >> bytesKey >> read.bytes) {
            times = read;
        } else {
            std::printf("mono failed: %s%s\n", run.out.c_str(), run.err.c_str());
        }
    }
    // Reached after success and failure alike, so the folder is removed either way.
    std::filesystem::remove_all(dir, error);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const double save = reporter.Mean("BM_SaveFileSave");
    const double load = reporter.Mean("BM_SaveFileLoad");
    // Both times are divisors further down; if either benchmark was filtered out or failed, there
    // is nothing to compare.
    if (save <= 0.0 || load <= 0.0) return 0;
    std::printf("save file of %d songs, %d + %d characters, %zu bytes: save %.0f us, load %.0f us\n", kSongs,
                kCharacters, kCharacters, SavedBytes().size(), save, load);
    const auto mono = RunMono();
    // Missing mono results still count as a successful run.
    if (!mono) return 0;
    std::printf("mono BinaryFormatter, %d iterations, %ld bytes: save %.0f us, load %.0f us\n", kMonoIterations,
                mono->bytes, mono->save, mono->load);
    // The combined figure divides the summed times rather than averaging the two ratios. With 10
    // against 100 us for save and 30 against 60 us for load, it is 40 / 160 = 0.25, not the
    // average 0.3.
    std::printf("ours / BinaryFormatter ratio: save %.4f, load %.4f, save and load %.4f\n", save / mono->save,
                load / mono->load, (save + load) / (mono->save + mono->load));
    // The same comparison turned round: those example times give 160 / 40 = 4.0.
    std::printf("BinaryFormatter takes as long as ours times: save %.1f, load %.1f, save and load %.1f\n",
                mono->save / save, mono->load / load, (mono->save + mono->load) / (save + load));
    return 0;
}
