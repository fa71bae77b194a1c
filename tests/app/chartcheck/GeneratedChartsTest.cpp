// The generated charts as chartcheck reports them: each difficulty's pace, waits no longer than
// 6 s outside the intro and breaks, holds and jumps, for the built-in songs and across tempos.
#include "tests/app/chartcheck/ChartCheckRun.h"
#include "tests/support/ParallelEach.h"
#include "tests/support/TempDir.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/ChartWriter.h"
#include "tools/songgen/SongStyle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>

namespace {

using game::songgen::Arrangement;
using game::songgen::ChartWriter;
using game::songgen::SongStyle;

// Checks generated charts by running chartcheck on them and holding the reported figures to limits
// per difficulty. One test takes the charts already on disk under assets/songs; the other arranges
// the catalogue's songs at seven tempos and writes the charts to a temporary folder first. Both
// flatten their nested loops into one run index for ParallelEach and end in
// ExpectInsideTheFigures, which does the judging.
struct Figures {
    double slowest;
    double fastest;
};

// Player notes a second while the player plays, per difficulty.
constexpr std::array<Figures, 3> kPace = {{{1.0, 1.5}, {2.0, 3.0}, {3.5, 5.0}}};
constexpr double kLongestWait = 6.0;

// The difficulty indexes kPace directly, so it must be 0, 1 or 2, in the order of that table. Both
// ends of a range are allowed: difficulty 1 passes from 2.0 up to and including 3.0.
void ExpectInsideTheFigures(const std::filesystem::path& chart, int difficulty) {
    const auto run = chartcheck_test::Check(chartcheck_test::Quoted(chart.string()) + " --json");
    // A failed run ends the checks of this chart only, since ASSERT_EQ returns from this function
    // and the caller carries on.
    ASSERT_EQ(run.status, 0) << chart << run.out;
    const auto report = nlohmann::json::parse(run.out);
    const auto& player = report["player"];
    const Figures& pace = kPace[static_cast<std::size_t>(difficulty)];
    EXPECT_GE(player["notesPerSecond"].get<double>(), pace.slowest) << chart;
    EXPECT_LE(player["notesPerSecond"].get<double>(), pace.fastest) << chart;
    EXPECT_LE(player["longestGap"].get<double>(), kLongestWait) << chart;
    EXPECT_GT(player["holds"].get<int>(), 0) << chart;
    EXPECT_GT(player["jumps"].get<int>(), 0) << chart;
    EXPECT_GT(report["opponent"]["notesPerSecond"].get<double>(), 0.0) << chart << " the opponent sings too";
    EXPECT_EQ(report["errors"].size(), 0U) << chart;
}

constexpr std::array<int, 3> kDifficulties = {ChartWriter::Easy, ChartWriter::Normal, ChartWriter::Hard};

}  // namespace

TEST(GeneratedCharts, EveryBuiltInChartKeepsItsDifficultysPace) {
    // Resolved from the binary, not the working directory: a binary in build/tests looks in
    // build/assets/songs.
    const auto songs = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/songs";
    const auto& catalogue = SongStyle::Catalogue();
    testing_support::ParallelEach(catalogue.size() * kDifficulties.size(), [&](std::size_t run) {
        // Division picks the song and the remainder its difficulty: with three difficulties, run 7
        // is song 2 and entry 1.
        const SongStyle& style = catalogue[run / kDifficulties.size()];
        const int difficulty = kDifficulties[run % kDifficulties.size()];
        ExpectInsideTheFigures(songs / style.title / ChartWriter::FileName(style.title, difficulty), difficulty);
    });
}

TEST(GeneratedCharts, EveryGenreKeepsThePaceFrom80To190Bpm) {
    constexpr std::array<std::int64_t, 7> kTempos = {80, 96, 110, 128, 150, 172, 190};
    testing_support::TempDir out;
    const auto& catalogue = SongStyle::Catalogue();
    // Each song at each tempo is a chartcheck run of its own: they run side by side.
    testing_support::ParallelEach(catalogue.size() * kTempos.size(), [&](std::size_t run) {
        // A copy, because the runs share the catalogue and the tempo is changed below.
        SongStyle style = catalogue[run / kTempos.size()];
        style.bpm = kTempos[run % kTempos.size()];
        const Arrangement arrangement(style, std::nullopt);
        EXPECT_GE(arrangement.Seconds(), 90.0) << style.title << " at " << style.bpm;
        for (int difficulty : kDifficulties) {
            // The runs share one folder, and title and difficulty repeat at each tempo, so without
            // the tempo in the name they would overwrite each other's charts.
            const auto chart = out / (std::to_string(style.bpm) + "-" + ChartWriter::FileName(style.title, difficulty));
            testing_support::WriteFile(chart, ChartWriter::Write(arrangement, difficulty));
            ExpectInsideTheFigures(chart, difficulty);
        }
    });
}
