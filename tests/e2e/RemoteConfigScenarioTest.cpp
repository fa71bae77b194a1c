// The real game binary starting against a remote configuration server on the loopback: served
// values in force, kept for the next start, and a start-up that a silent or absent server does not hold up.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Expected dump when nothing served reaches the game. Each key differs from its counterpart in
// kServedConfig (pacing 60 against 15, for instance), so one key taken from the wrong side is
// enough to fail a comparison. The tests compare the whole object, so the game's dump must hold
// exactly these four keys.
const json kLocalConfig{{"inter_anyscreen_touchfree_on", false},
                        {"inter_ingame_screen_on", false},
                        {"inter_inter_pacing", 60},
                        {"suggestUpdateVersion", 0}};
const json kServedConfig{{"inter_anyscreen_touchfree_on", true},
                         {"inter_ingame_screen_on", true},
                         {"inter_inter_pacing", 15},
                         {"suggestUpdateVersion", 1}};

// Resolved from the running test's own path through /proc, so the game must be built into the same
// directory as the test binary, whatever the working directory is.
fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

fs::path Scenario() { return testing_support::SourceDir() / "tests/fixtures/scenarios/remote_config.txt"; }

class RemoteConfigScenarioTest : public ::testing::Test {
protected:
    // The handler captures this and uses the mutex, the condition and both flags from the server's
    // side, while the test body runs on its own thread.
    RemoteConfigScenarioTest()
        : server_([this](httplib::Server& server) {
              server.Get("/rc", [this](const httplib::Request&, httplib::Response& res) {
                  std::unique_lock lock(mutex_);
                  // Passes straight through unless Silence() was called. When silent, the request
                  // stays open without an answer until the destructor sets stopping_, which from
                  // the client's side is a server that accepts and never replies.
                  changed_.wait(lock, [this] { return !silent_ || stopping_; });
                  res.set_content(kServedConfig.dump(), "application/json");
              });
          }) {}
    // Runs before the members are destroyed, so a handler still held in its wait is let go before
    // server_ is torn down. Without this a silenced handler would have nothing to wake it.
    ~RemoteConfigScenarioTest() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
    }

    // Must come before the run it is meant for: requests answered earlier are not affected, and
    // nothing in the fixture switches the server back.
    void Silence() {
        std::lock_guard lock(mutex_);
        silent_ = true;
    }

    struct Outcome {
        int status = -1;
        json dump;
        std::string err;
    };

    // The scenario's dump, from a run on the data folder with the remote configuration address.
    Outcome Run(const std::string& url, const fs::path& data) const {
        // The variables are set through env, so they reach the child process and leave the test's
        // own environment alone. An empty url still defines the variable, with an empty value.
        const auto run = testing_support::RunProgram({"/usr/bin/env", "GAME_DATA_DIR=" + data.string(),
                                                      "GAME_REMOTE_CONFIG_URL=" + url, GameBinary().string(),
                                                      "--headless", "--scenario", Scenario().string()});
        Outcome outcome{run.status, {}, run.err};
        std::istringstream lines(run.out);
        // Takes the first line of output and ignores the rest. A run that prints nothing leaves
        // dump null, which is why the tests assert the status before they look into it.
        if (std::string line; std::getline(lines, line)) outcome.dump = json::parse(line);
        return outcome;
    }

    // The names of the events the run logged.
    static std::vector<std::string> Events(const fs::path& data) {
        std::vector<std::string> names;
        std::ifstream log(data / "analytics.jsonl");
        // One JSON object per line. An entry without a name becomes an empty string, and a log
        // that does not exist gives an empty list.
        for (std::string line; std::getline(log, line);) names.push_back(json::parse(line).value("name", ""));
        return names;
    }

    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::string Url() const { return server_.Url("/rc"); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool silent_ = false;
    bool stopping_ = false;
    // Declared last on purpose: members are destroyed in reverse order, so the server goes while
    // the mutex, condition and flags its handler uses still exist.
    testing_support::LoopbackHttpServer server_;
};

TEST_F(RemoteConfigScenarioTest, TheServedValuesAreInForceAndHoldAtTheNextStartWithoutTheServer) {
    const testing_support::TempDir data;
    const Outcome run = Run(Url(), data.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.dump["state"], "Idle");
    EXPECT_EQ(run.dump["config"], kServedConfig);
    const std::vector<std::string> events = Events(data.path());
    EXPECT_TRUE(Has(events, "dofetchremotedata_fetching"));
    EXPECT_TRUE(Has(events, "dofetchremotedata_success"));

    // The second run shares the first one's data folder but gets an address with no server
    // expected behind it, so served values in its dump can have come from that folder alone.
    const Outcome offline = Run("http://127.0.0.1:1/rc", data.path());
    ASSERT_EQ(offline.status, 0) << offline.err;
    EXPECT_EQ(offline.dump["config"], kServedConfig) << "the values activated last are kept";
}

TEST_F(RemoteConfigScenarioTest, ASilentOrAbsentServerLeavesTheLocalValuesAndDoesNotHoldStartUpUp) {
    std::string closed;
    {
        // Borrows an address from a server that is gone at the end of the block, leaving a
        // well-formed URL with nobody listening.
        const testing_support::LoopbackHttpServer gone;
        closed = gone.Url("/rc");
    }
    // Matters to the "server silent" case; the other two never contact server_.
    Silence();
    struct Case {
        const char* name;
        std::string url;
        const char* status;
    };
    for (const Case& c : {Case{"server down", closed, "dofetchremotedata_unkownerror"},
                          Case{"server silent", Url(), "dofetchremotedata_timeout"},
                          Case{"no address", "", "dofetchremotedata_unavailable"}}) {
        // A new folder for each case, since values kept from another run would hide the local
        // ones.
        const testing_support::TempDir data;
        const Outcome run = Run(c.url, data.path());
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.dump["state"], "Idle") << c.name;
        EXPECT_EQ(run.dump["config"], kLocalConfig) << c.name;
        EXPECT_TRUE(Has(Events(data.path()), c.status)) << c.name;
    }
}

}  // namespace
