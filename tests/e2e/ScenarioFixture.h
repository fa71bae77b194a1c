// What every scenario test of the real game binary shares: where the binaries and fixtures are,
// the save read back, and a fixture running each scenario in a data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ScopedVariable.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace scenario_test {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ScopedVariable;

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

// Each run saves into a data folder of its own.
class GameScenarioTest : public ::testing::Test {
protected:
    // The app-open advert would cover the menu for five seconds at every start; the paths that
    // are not about it start without it.
    GameScenarioTest() { WithAppOpenAdvert(false); }

    void WithAppOpenAdvert(bool shown) {
        const fs::path file = dir_.path() / "ad_networks.json";
        if (shown) {
            fs::remove(file);
            return;
        }
        // The packaged behaviour, but for the app-open network.
        testing_support::WriteFile(file, R"({"defaults": {"initSeconds": 0.25, "loadSeconds": 0.5},
                                             "networks": {"googleMobileAds": {"fill": "nofill"}}})");
    }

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

    // A save the next run starts from, made of the save tool's JSON.
    void Seed(const json& save) const {
        testing_support::WriteFile(dir_.path() / "seed.json", save.dump());
        const auto seeded = testing_support::RunProgram(
            {SaveTool().string(), "build", (dir_.path() / "seed.json").string(), (dir_.path() / "GameData.gd").string()});
        ASSERT_EQ(seeded.status, 0) << seeded.err;
    }

    // A copy of the scenario fixture `name` in the run's folder, its shots written there too.
    fs::path InRunFolder(const std::string& name) const {
        std::string text = testing_support::ReadFile(Fixture(name));
        for (std::size_t at = text.find("\nshot "); at != std::string::npos; at = text.find("\nshot ", at + 1))
            text.insert(at + 6, (dir_.path() / "").string());
        const fs::path scenario = dir_.path() / name;
        testing_support::WriteFile(scenario, text);
        return scenario;
    }

    json StoredInts() const {
        return json::parse(testing_support::ReadFile(dir_.path() / "preferences.json"))["ints"];
    }

    // The names of the analytics events logged to Firebase, in order.
    std::vector<std::string> FirebaseEvents() const {
        std::vector<std::string> events;
        std::istringstream log(testing_support::ReadFile(dir_.path() / "analytics.jsonl"));
        for (std::string line; std::getline(log, line);) {
            const json event = json::parse(line);
            if (event["service"] == "firebase" && event["kind"] == "event") events.push_back(event["name"]);
        }
        return events;
    }

    testing_support::TempDir dir_;
    ScopedVariable dataFolder_{"GAME_DATA_DIR", dir_.path().string()};
    // Steps click by the English labels, whatever the desktop's language.
    ScopedVariable locale_{"LC_ALL", "C"};
};

}  // namespace scenario_test
