// What every scenario test of the real game binary shares: where the binaries and fixtures are,
// the save read back, and a fixture running each scenario in a data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace scenario_test {

namespace fs = std::filesystem;
using nlohmann::json;

inline fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

inline fs::path SaveTool() { return fs::read_symlink("/proc/self/exe").parent_path() / "savetool"; }

inline fs::path Fixture(const std::string& name) { return testing_support::SourceDir() / "tests/fixtures/scenarios" / name; }

inline fs::path BuiltAssets() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

inline json SaveOf(const fs::path& dataDir) {
    const auto save = testing_support::RunProgram({SaveTool().string(), "dump", (dataDir / "GameData.gd").string()});
    EXPECT_EQ(save.status, 0) << save.err;
    return save.status == 0 ? json::parse(save.out) : json::object();
}

inline const json* SceneNamed(const json& save, const std::string& id) {
    for (const json& scene : save["scenes"])
        if (scene["id"] == id) return &scene;
    return nullptr;
}

// Sets an environment variable for a scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (previous_) ::setenv(name_.c_str(), previous_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Each run saves into a data folder of its own.
class GameScenarioTest : public ::testing::Test {
protected:

    struct Outcome {
        int status = -1;
        std::vector<json> lines;
        std::string err;
    };

    static Outcome Run(const fs::path& scenario) {
        const auto run = testing_support::RunProgram({GameBinary().string(), "--headless", "--scenario", scenario.string()});
        Outcome outcome{run.status, {}, run.err};
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) outcome.lines.push_back(json::parse(line));
        return outcome;
    }

    static bool Has(const json& list, const std::string& value) {
        for (const auto& item : list)
            if (item == value) return true;
        return false;
    }

    testing_support::TempDir dir_;
    ScopedVariable dataFolder_{"GAME_DATA_DIR", dir_.path().string()};
    // Steps click by the English labels, whatever the desktop's language.
    ScopedVariable locale_{"LC_ALL", "C"};
};

}  // namespace scenario_test
