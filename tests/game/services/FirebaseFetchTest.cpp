// Fetching the remote configuration through the manager, against a loopback server.
#include "game/services/FirebaseManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "tests/game/services/FirebaseFixture.h"

namespace {

using engine::LogLevel;
using game::FirebaseManager;
using game::FirebaseStatus;

// The tests run the manager's fetch routine frame by frame on the manual clock and judge it by
// what the callback heard, the static status, the events written and the values then readable. The
// fixtures first create a manager and run its check, which registers the defaults a fetch falls
// back on. One parameterized test covers how a fetch can end, and the others cover reachability,
// the time-out and the wait for defaults. Time-outs are counted in frames, while the server
// answers on a real thread.
constexpr double kTimeOut = 2.5;
// The manual clock steps 60 frames to the second here: 2.5 * 60 = 150.
constexpr int kTimeOutFrames = 150;  // kTimeOut of frames on the manual clock
// For fetches whose time-out is not the point: the server's answer takes real time.
constexpr double kPatient = 60.0;

class FirebaseFetchTest : public testing_support::FirebaseTest {
protected:
    // The manager has to exist before the check, and the check has to end before a fetch, or the
    // fetch would spend its time-out waiting for defaults.
    void SetUp() override {
        Manager();
        ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(StartDefaults(), kTimeOut)));
    }

    // The statuses the callback heard.
    std::vector<FirebaseStatus> Fetch(double timeOut = kPatient) {
        // A list rather than a single value, so that a callback heard twice, or not at all, fails
        // the comparison.
        std::vector<FirebaseStatus> heard;
        // Run gives up after 2000 frames, about 33 seconds on this clock. With the 60 second
        // time-out a server that stays silent therefore ends in this exception and not in a
        // TimeOut status.
        if (!Run(FirebaseManager::DoFetchRemoteData([&heard](FirebaseStatus s) { heard.push_back(s); }, 12, timeOut)))
            throw std::runtime_error("the fetch routine never ended");
        return heard;
    }
};

// One way a fetch can end: how to set up the server or its address, the status expected, and a
// fragment of the log line that goes with it.
struct FetchCase {
    const char* name;
    std::function<void(testing_support::FirebaseTest&)> arrange;
    FirebaseStatus status;
    const char* logged;
};

class FirebaseFetchOutcomeTest : public FirebaseFetchTest, public ::testing::WithParamInterface<FetchCase> {
protected:
    // The case is arranged before the base set-up, so the check already runs with the address or
    // answer under test.
    void SetUp() override {
        GetParam().arrange(*this);
        FirebaseFetchTest::SetUp();
    }
};

TEST_P(FirebaseFetchOutcomeTest, TheCallbackHearsOneStatusAndEachStatusIsSentAsAnEvent) {
    const FetchCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(Fetch(), std::vector<FirebaseStatus>{c.status});
    EXPECT_EQ(FirebaseManager::RemoteStatus, c.status);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // For TimeOut this gives "dofetchremotedata_timeout", the same lower-casing the event naming
    // rules apply.
    const std::string final = "dofetchremotedata_" + engine::ToLowerAscii(game::FirebaseStatusName(c.status));
    // The whole list is compared, so the checking and fetching events must come first even where
    // no server is configured, and nothing may follow the final one.
    EXPECT_EQ(Events(), (std::vector<std::string>{"dofetchremotedata_checking", "dofetchremotedata_fetching", final}));
    if (c.status == FirebaseStatus::Success) {
        EXPECT_EQ(FirebaseManager::RemoteGetValueInt("inter_inter_pacing"), 15);
        EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("inter_ingame_screen_on"));
        EXPECT_EQ(FirebaseManager::RemoteGetValueInt("suggestUpdateVersion"), 0) << "a key not served keeps its default";
    } else {
        // A failed fetch leaves the defaults in force as a whole. In the partial case the 15 is
        // valid by itself, yet 60 is still read because the other key was refused.
        EXPECT_EQ(FirebaseManager::RemoteGetValueInt("inter_inter_pacing"), 60);
        EXPECT_FALSE(FirebaseManager::RemoteGetValueBoolean("inter_ingame_screen_on"));
    }
}

// A 429 is reported as TimeOut although no time has run out, while a 503, a refused connection and
// an unusable body share UnkownError. An empty address is told apart as UnAvailable.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirebaseFetchOutcomeTest,
    ::testing::Values(
        FetchCase{"served",
                  [](testing_support::FirebaseTest& t) { t.Serve(R"({"inter_inter_pacing": 15, "inter_ingame_screen_on": true})"); },
                  FirebaseStatus::Success, "[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time "},
        FetchCase{"malformed", [](testing_support::FirebaseTest& t) { t.Serve(R"({"inter_inter_pacing": 15,)"); },
                  FirebaseStatus::UnkownError, "[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason"},
        FetchCase{"partial",
                  [](testing_support::FirebaseTest& t) { t.Serve(R"({"inter_inter_pacing": 15, "inter_ingame_screen_on": "sometimes"})"); },
                  FirebaseStatus::UnkownError, "is refused: inter_ingame_screen_on"},
        FetchCase{"failing", [](testing_support::FirebaseTest& t) { t.Serve("{}", 503); }, FirebaseStatus::UnkownError,
                  "503 Service Unavailable"},
        FetchCase{"throttled", [](testing_support::FirebaseTest& t) { t.Serve("{}", 429); }, FirebaseStatus::TimeOut,
                  "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until "},
        FetchCase{"down", [](testing_support::FirebaseTest& t) { t.Configure("http://127.0.0.1:1/config"); },
                  FirebaseStatus::UnkownError, "Couldn't connect"},
        FetchCase{"no server", [](testing_support::FirebaseTest& t) { t.Configure(""); }, FirebaseStatus::UnAvailable,
                  "[Firebase] DoFetchRemoteData LastFetchStatus.Failure: NotConfigured"}),
    [](const ::testing::TestParamInfo<FetchCase>& info) {
        // Test names may not hold spaces, so "no server" becomes "no_server".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(FirebaseFetchTest, WithoutANetworkNothingIsFetchedUnlessTheServerIsOnThisMachine) {
    FirebaseManager::reachability = [] { return engine::NetworkReachability::NotReachable; };
    // The server's untouched answer is an empty object, which counts as a success that changes no
    // value.
    EXPECT_EQ(Fetch(), std::vector<FirebaseStatus>{FirebaseStatus::Success}) << "a loopback server needs no network";

    // This host is not a loopback one, so now the reachability answer decides and no request goes
    // out.
    Configure("http://config.example.com/rc");
    // A second fetch waits its whole time-out for defaults registered anew.
    EXPECT_EQ(Fetch(kTimeOut), std::vector<FirebaseStatus>{FirebaseStatus::NoInternet});
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::NoInternet);
    EXPECT_EQ(Events().back(), "dofetchremotedata_nointernet");
    // The one hit belongs to the first fetch.
    EXPECT_EQ(hits(), 1);
}

TEST_F(FirebaseFetchTest, ANoServerAnswerComesAtOnce) {
    // The set-up has already started the app with the loopback address, so it is disposed of
    // before the empty address is configured. The check then runs again to register defaults,
    // without which the fetch would first wait out its time-out.
    sdk::FirebaseApp::Dispose();
    Configure("");
    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(StartDefaults(), kTimeOut)));
    const int before = frames();
    EXPECT_EQ(Fetch(), std::vector<FirebaseStatus>{FirebaseStatus::UnAvailable});
    EXPECT_LT(frames() - before, 10);
}

TEST_F(FirebaseFetchTest, ASlowServerTimesOutAndItsLateAnswerChangesNothing) {
    // The server takes the request but holds its answer, so the time-out is reached with the
    // request still open.
    Hold();
    Serve(R"({"inter_inter_pacing": 15})");
    engine::LogCapture log;
    const int before = frames();
    EXPECT_EQ(Fetch(kTimeOut), std::vector<FirebaseStatus>{FirebaseStatus::TimeOut});
    // Together the two bounds allow 150 to 159 frames.
    EXPECT_GE(frames() - before, kTimeOutFrames);
    EXPECT_LT(frames() - before, kTimeOutFrames + 10) << "start-up waits no longer than the time-out";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Firebase] DoFetchRemoteData TimeOut 2.5"));
    EXPECT_EQ(Events().back(), "dofetchremotedata_timeout");

    Release();
    // The late answer does arrive and is logged. The five frames after it give the main thread
    // time to act on it, so the checks below would notice a status or value that changed.
    ASSERT_TRUE(StepUntil([&log] { return log.Contains("Fetch completed successfully!"); }));
    app().Step(5);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::TimeOut);
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("inter_inter_pacing"), 60) << "not activated after the time-out";
}

class FirebaseFetchWithoutDefaultsTest : public testing_support::FirebaseTest {};

TEST_F(FirebaseFetchWithoutDefaultsTest, WaitsTheWholeTimeOutBeforeFetching) {
    Manager();
    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(std::nullopt, kTimeOut)));
    const int before = frames();
    // Started rather than run to its end, because only the moment of the request matters. The
    // server counts a hit as the request arrives, before it answers.
    Start(FirebaseManager::DoFetchRemoteData({}, 12, kTimeOut));
    ASSERT_TRUE(StepUntil([this] { return hits() == 1; }));
    // One frame of slack is allowed on the 150.
    EXPECT_GE(frames() - before, kTimeOutFrames - 1);
}

}  // namespace
