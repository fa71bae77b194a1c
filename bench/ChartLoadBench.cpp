// Loading a 10,000-note chart (text to KessaSong to scheduled notes) against nlohmann-json's
// plain DOM parse of the same text, in the same run; prints the ratio of the two.
#include "bench/RatioReporter.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Generates one chart text in memory and feeds the same string to both benchmarks, so their times
// can be divided by each other. The text is built on first use, which each benchmark triggers
// before its loop, and is then shared for the rest of the run. After the table, main prints the
// ratio if both benchmarks produced a mean.
constexpr int NoteCount = 10'000;
// Gives 10,000 / 16 = 625 full sections.
constexpr int NotesPerSection = 16;

// A chart shaped like the authored ones: fractional times, both sides' codes, some holds.
std::string MakeChart() {
    std::string notes;
    for (int i = 0; i < NoteCount; ++i) {
        // Every sixteenth note opens a section, first closing the one before it if there is one;
        // the other notes only need a comma.
        if (i % NotesPerSection == 0) {
            if (i > 0) notes += "]},";
            // Alternates the flag by section, starting with false for section 0.
            notes += R"({"mustHitSection":)" + std::string((i / NotesPerSection) % 2 ? "true" : "false") +
                     R"(,"typeOfSection":0,"lengthInSteps":16,"sectionNotes":[)";
        } else {
            notes += ',';
        }
        // Times rise by 75 per note, and every third note gets a fraction: note 3 is written as
        // 2725.25.
        const int time = 2500 + i * 75;
        // Every fifth note is a hold. Note 5 gets 150 + 5 * 75 = 525, written as 525.5; the rest
        // have length 0.
        const std::string length = i % 5 == 0 ? std::to_string(150 + i % 7 * 75) + ".5" : "0";
        notes += "[" + std::to_string(time) + (i % 3 == 0 ? ".25" : "") + "," + std::to_string(i % 8) + "," +
                 length + "]";
    }
    // Closes the last section, which the loop leaves open.
    notes += "]}";
    return R"({"song":{"player2":"dad","player1":"bf","speed":2,"needsVoices":true,"sectionLengths":[],)"
           R"("song":"Benchmark","notes":[)" + notes + R"(],"bpm":150,"sections":0},"bpm":150,"sections":0,"notes":[]})";
}

const std::string& ChartText() {
    static const std::string text = MakeChart();
    return text;
}

void BM_ChartLoad(benchmark::State& state) {
    const std::string& text = ChartText();
    for (auto _ : state) {
        // The song and its schedule are local to the iteration, so destroying them is part of the
        // measured time, as it is for the document in BM_DomParse.
        const game::Zorvik::KessaSong song(text);
        auto scheduled = game::NoteSpawnRule::Schedule(song);
        benchmark::DoNotOptimize(scheduled.data());
    }
    state.SetItemsProcessed(state.iterations() * NoteCount);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ChartText().size()));
}
BENCHMARK(BM_ChartLoad)->Unit(benchmark::kMicrosecond);

void BM_DomParse(benchmark::State& state) {
    const std::string& text = ChartText();
    for (auto _ : state) {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetItemsProcessed(state.iterations() * NoteCount);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ChartText().size()));
}
BENCHMARK(BM_DomParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const double load = reporter.Mean("BM_ChartLoad");
    const double dom = reporter.Mean("BM_DomParse");
    // Skips the ratio when a filter left out either benchmark, since its mean is then 0.
    if (load > 0.0 && dom > 0.0) {
        std::printf("chart load / DOM parse ratio: %.2f (%.0f us against %.0f us for %d notes, %zu bytes)\n",
                    load / dom, load, dom, NoteCount, ChartText().size());
    }
    return 0;
}
