// The pool paints every job once, stops on an error, and writes the same bytes on any number of workers.
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/ArtJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using game::artgen::ArtJob;
using game::artgen::ArtPool;

TEST(ArtPool, RunsEveryJobExactlyOnce) {
    for (unsigned workers : {1u, 3u, 16u}) {
        std::vector<std::atomic<int>> runs(50);
        std::vector<ArtJob> jobs;
        for (std::size_t i = 0; i < runs.size(); ++i) jobs.push_back({{}, [&runs, i](const std::filesystem::path&) { ++runs[i]; }});
        ArtPool::Run(jobs, "unused", workers);
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i << " on " << workers << " workers";
    }
}

TEST(ArtPool, AJobsErrorReachesTheCallerAndStopsTheRest) {
    std::atomic<int> started = 0;
    std::vector<ArtJob> jobs;
    jobs.push_back({{}, [](const std::filesystem::path&) { throw std::runtime_error("no paint"); }});
    for (int i = 0; i < 200; ++i) jobs.push_back({{}, [&started](const std::filesystem::path&) { ++started; }});
    EXPECT_THROW(ArtPool::Run(jobs, "unused", 1), std::runtime_error);
    EXPECT_EQ(started.load(), 0);
    EXPECT_THROW(ArtPool::Run(jobs, "unused", 4), std::runtime_error);
}

TEST(ArtPool, ManyWorkersWriteWhatOneWrites) {
    // A sample across the parts of the art, small enough to paint twice: the full-screen
    // backdrops are left out, they take longest and share their painting with the rest.
    std::vector<ArtJob> sample;
    std::size_t index = 0;
    for (const ArtJob& job : game::artgen::ArtGenerator::Jobs())
        if (job.files.front().parent_path() != "backgrounds" && index++ % 25 == 0) sample.push_back(job);
    const testing_support::TempDir serial;
    const testing_support::TempDir parallel;
    ArtPool::Run(sample, serial.path(), 1);
    ArtPool::Run(sample, parallel.path(), 6);
    for (const ArtJob& job : sample)
        for (const auto& file : job.files) {
            const std::string one = testing_support::ReadFile(serial.path() / file);
            ASSERT_FALSE(one.empty()) << file;
            EXPECT_TRUE(one == testing_support::ReadFile(parallel.path() / file)) << file << " differs";
        }
}

}  // namespace
