// Fetching, activating and keeping remote values against a loopback server.
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Log.h"
#include "sdk/firebase/ServerAddress.h"
#include "tests/sdk/firebase/FirebaseSdkFixture.h"

namespace {

using namespace std::chrono_literals;
using sdk::FetchFailureReason;
using sdk::FirebaseRemoteConfig;
using sdk::LastFetchStatus;
using sdk::TaskResult;
using sdk::ValueSource;

const std::chrono::duration<double> kTwelveHours = 12h;

class FirebaseRemoteConfigTest : public testing_support::FirebaseSdkTest {
protected:
    FirebaseRemoteConfig& Config() {
        MakeAvailable();
        FirebaseRemoteConfig* config = FirebaseRemoteConfig::DefaultInstance();
        if (!config) throw std::logic_error("no remote configuration");
        config->SetDefaultsAsync({{"inter_inter_pacing", std::int64_t{60}}, {"inter_ingame_screen_on", false}}, {});
        return *config;
    }

    TaskResult Fetch(FirebaseRemoteConfig& config, std::chrono::duration<double> maxAge = 0s) {
        std::optional<TaskResult> result;
        config.FetchAsync(maxAge, [&result](const TaskResult& r) { result = r; });
        if (!StepUntil([&result] { return result.has_value(); })) throw std::runtime_error("the fetch never completed");
        return *result;
    }

    bool Activate(FirebaseRemoteConfig& config) {
        std::optional<bool> activated;
        config.ActivateAsync([&activated](const TaskResult&, bool fresh) { activated = fresh; });
        if (!StepUntil([&activated] { return activated.has_value(); })) throw std::runtime_error("no activation");
        return *activated;
    }

    std::filesystem::path StoreFile() const { return data() / std::string(FirebaseRemoteConfig::kStoreFileName); }
};

TEST_F(FirebaseRemoteConfigTest, FetchedValuesTakeEffectWhenActivatedAndMissingKeysKeepTheirDefaults) {
    EXPECT_EQ(FirebaseRemoteConfig::DefaultInstance(), nullptr) << "no instance before the dependency check";
    FirebaseRemoteConfig& config = Config();
    Serve(R"({"inter_inter_pacing": 30, "banner": "top"})");

    EXPECT_TRUE(Fetch(config).IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("inter_inter_pacing").StringValue(), "60") << "fetched, not yet activated";

    EXPECT_TRUE(Activate(config));
    EXPECT_EQ(config.GetValue("inter_inter_pacing").LongValue(), 30);
    EXPECT_EQ(config.GetValue("inter_inter_pacing").source, ValueSource::RemoteValue);
    EXPECT_FALSE(config.GetValue("inter_ingame_screen_on").BooleanValue());
    EXPECT_EQ(config.GetValue("inter_ingame_screen_on").source, ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("absent").source, ValueSource::StaticValue);
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"banner", "inter_ingame_screen_on", "inter_inter_pacing"}));
    EXPECT_FALSE(Activate(config)) << "nothing new the second time";
}

TEST_F(FirebaseRemoteConfigTest, TheLastActivatedValuesAreInForceAtTheNextStart) {
    FirebaseRemoteConfig& config = Config();
    Serve(R"({"inter_inter_pacing": 30})");
    Fetch(config);
    Activate(config);

    sdk::FirebaseApp::Dispose();
    Configure("");
    FirebaseRemoteConfig& next = Config();
    EXPECT_EQ(next.GetValue("inter_inter_pacing").StringValue(), "30");
    Fetch(next);
    EXPECT_EQ(next.Info().lastFetchFailureReason, FetchFailureReason::NotConfigured);
    EXPECT_EQ(next.GetValue("inter_inter_pacing").StringValue(), "30") << "a failed fetch takes nothing away";
}

TEST_F(FirebaseRemoteConfigTest, StoredValuesThatNoLongerFitTheirDefaultsAreDropped) {
    testing_support::WriteFile(StoreFile(), R"({"server": "", "fetchTime": 0, "fetched": {},
        "activated": {"inter_inter_pacing": "soon", "inter_ingame_screen_on": "true"}})");
    engine::LogCapture log;
    FirebaseRemoteConfig& config = Config();
    EXPECT_EQ(config.GetValue("inter_inter_pacing").StringValue(), "60");
    EXPECT_TRUE(config.GetValue("inter_ingame_screen_on").BooleanValue());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inter_inter_pacing does not fit its default"));
}

TEST_F(FirebaseRemoteConfigTest, AFetchWithinTheCacheAgeOfTheSameServerAsksNoOne) {
    FirebaseRemoteConfig& config = Config();
    Serve(R"({"inter_inter_pacing": 30})");
    Fetch(config, kTwelveHours);
    ASSERT_EQ(hits(), 1);

    EXPECT_TRUE(Fetch(config, kTwelveHours).IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(hits(), 1) << "served from the values fetched before";
    Fetch(config, 0s);
    EXPECT_EQ(hits(), 2) << "a cache age of 0 always asks";
}

TEST_F(FirebaseRemoteConfigTest, FetchedValuesTooOldOrFromAnotherServerAreFetchedAgain) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    struct Case {
        const char* name;
        std::string server;
        std::chrono::milliseconds fetchedAgo;
        int hits;
    };
    const Case cases[] = {
        {"an hour old", server().Url("/config"), 1h, 0},
        {"thirteen hours old", server().Url("/config"), 13h, 1},
        {"from another server", "http://127.0.0.1:1/config", 1h, 1},
    };
    for (const Case& c : cases) {
        sdk::FirebaseApp::Dispose();
        const nlohmann::json store{{"server", sdk::AddressDigest(c.server)},
                                   {"fetchTime", (now - c.fetchedAgo).count()},
                                   {"fetched", {{"inter_inter_pacing", "45"}}},
                                   {"activated", nlohmann::json::object()}};
        testing_support::WriteFile(StoreFile(), store.dump());
        const int before = hits();
        FirebaseRemoteConfig& config = Config();
        Fetch(config, kTwelveHours);
        EXPECT_EQ(hits() - before, c.hits) << c.name;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success) << c.name;
    }
}

TEST_F(FirebaseRemoteConfigTest, ARefusedAnswerChangesNothingAndIsLogged) {
    FirebaseRemoteConfig& config = Config();
    Serve(R"({"inter_inter_pacing": 30})");
    Fetch(config);
    Activate(config);
    const std::string stored = testing_support::ReadFile(StoreFile());

    engine::LogCapture log;
    Serve(R"({"inter_inter_pacing": 15, "inter_ingame_screen_on": "maybe"})");
    EXPECT_TRUE(Fetch(config).IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is refused: inter_ingame_screen_on"));
    EXPECT_FALSE(Activate(config));
    EXPECT_EQ(config.GetValue("inter_inter_pacing").StringValue(), "30");
    EXPECT_EQ(testing_support::ReadFile(StoreFile()), stored);
}

TEST_F(FirebaseRemoteConfigTest, AKeyInTheServerAddressIsNeitherLoggedNorStored) {
    Configure(server().Url("/config?key=s3cret"));
    FirebaseRemoteConfig& config = Config();
    engine::LogCapture log;
    Serve("{}", 500);
    Fetch(config);
    Serve(R"({"inter_inter_pacing": 30})");
    Fetch(config);
    ASSERT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, server().Url("/config") + " failed"));
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_EQ(testing_support::ReadFile(StoreFile()).find("s3cret"), std::string::npos);
}

TEST_F(FirebaseRemoteConfigTest, FailedFetchesSayWhy) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {"server error", [this] { Serve("{}", 500); }, FetchFailureReason::Error},
        {"nobody listening", [this] { Configure("http://127.0.0.1:1/config"); }, FetchFailureReason::Error},
        {"no server", [this] { Configure(""); }, FetchFailureReason::NotConfigured},
        {"too many requests", [this] { Serve("{}", 429); }, FetchFailureReason::Throttled},
    };
    for (const Case& c : cases) {
        sdk::FirebaseApp::Dispose();
        Configure(server().Url("/config"));
        c.arrange();
        FirebaseRemoteConfig& config = Config();
        EXPECT_TRUE(Fetch(config).IsCompleted()) << c.name;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure) << c.name;
        EXPECT_EQ(config.Info().lastFetchFailureReason, c.reason) << c.name;
        EXPECT_EQ(config.GetValue("inter_inter_pacing").StringValue(), "60") << c.name;
    }
}

TEST_F(FirebaseRemoteConfigTest, AThrottledServiceHoldsTheNextFetchBack) {
    FirebaseRemoteConfig& config = Config();
    Serve("{}", 429);
    Fetch(config);
    ASSERT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_GT(config.Info().throttledEndTime, std::chrono::system_clock::now());
    Serve(R"({"inter_inter_pacing": 30})");
    Fetch(config);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(hits(), 1);
}

TEST_F(FirebaseRemoteConfigTest, AFetchDuringAnotherIsPendingAndDisposingStopsARunningOne) {
    Configure(server().Url("/stall"));
    FirebaseRemoteConfig& config = Config();
    bool firstDone = false;
    config.FetchAsync(0s, [&firstDone](const TaskResult&) { firstDone = true; });
    EXPECT_TRUE(Fetch(config).IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);

    sdk::FirebaseApp::Dispose();
    app().Step(3);
    EXPECT_FALSE(firstDone) << "a disposed service completes nothing";
}

}  // namespace
