// A console reporter that also keeps each benchmark's mean time, so a benchmark can print ratios after its table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

// With repetitions the reported "mean" aggregate is used, whether or not the single runs
// are shown.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so piped output stays plain text.
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // A benchmark with arguments is kept as "name/args", such as "BM_Frame/1000".
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
                means_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                auto& [sum, count] = iterations_[name];
                sum += run.GetAdjustedRealTime();
                ++count;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // In the benchmark's own time unit; 0 when it did not run.
    double Mean(const std::string& name) const {
        if (const auto mean = means_.find(name); mean != means_.end()) return mean->second;
        const auto found = iterations_.find(name);
        return found == iterations_.end() ? 0.0 : found->second.first / found->second.second;
    }

private:
    std::map<std::string, double> means_;
    std::map<std::string, std::pair<double, int>> iterations_;
};

// Runs the registered benchmarks through `reporter`; false when the arguments were not understood.
inline bool RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
