// The Firebase manager's set-up, events, typed readers and messaging.
#include "game/services/FirebaseManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "tests/game/services/FirebaseFixture.h"

namespace {

using engine::LogLevel;
using game::FirebaseManager;
using game::FirebaseStatus;

// These tests take the manager through its states: absent, created but unchecked, checked, in
// debug mode and starting by itself. DoCheckStatus is the turning point, since events sent before
// it are dropped, while afterwards the defaults can be read and messages arrive. Results are read
// from the manager's static members, the captured log and the lines the analytics service wrote.
// What finishes later, such as the token, is awaited by stepping frames.
class FirebaseManagerTest : public testing_support::FirebaseTest {};

// No test step creates a manager here, so the static calls must cope with its absence. The fetch
// routine still ends and calls back once, so a caller waiting for a status is not left hanging.
TEST_F(FirebaseManagerTest, WithoutAManagerEveryCallWarnsAndTheFetchReportsFaulted) {
    engine::LogCapture log;
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Faulted);
    FirebaseManager::LogEvent("level_start", std::nullopt);
    FirebaseManager::SetUser("Type", "New");
    // One warning from LogEvent and one from SetUser; the fetch below reports the same text as an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Firebase] NULL"), 2);

    std::vector<FirebaseStatus> heard;
    ASSERT_TRUE(Run(FirebaseManager::DoFetchRemoteData([&heard](FirebaseStatus s) { heard.push_back(s); }, 12, 2.5)));
    EXPECT_EQ(heard, std::vector<FirebaseStatus>{FirebaseStatus::Faulted});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Firebase] NULL"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseManagerTest, TheCheckSetsUpEveryServiceAndOnlyThenAreEventsSent) {
    Manager();
    engine::LogCapture log;
    // The event is dropped and not queued for later: the count of two lines at the end of this
    // test would otherwise be three.
    FirebaseManager::LogEvent("level_start", std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Firebase] AnalyticStatus: Initialing level_start"));

    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(StartDefaults(), 2.5)));
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::DefaultRemoteConfig, StartDefaults());
    for (const char* line : {"[Firebase] CheckDependencies: Available", "[Firebase] Analytics Initialized",
                             "[Firebase] RemoteConfig SetDefaultsAsync Completed",
                             "[Firebase] Messaging RequestPermissionAsync Completed"})
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;
    // No fetch has run, so the 60 comes from the registered defaults.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("inter_inter_pacing"), 60) << "the defaults answer before a fetch";

    // The dot turns into an underscore and the name is lower-cased, "IRON" is split to "i_r_o_n",
    // and true is sent as the text "True" while numbers stay numbers. The parameter with an empty
    // name is left out, and the rest of the event still goes.
    FirebaseManager::LogEvent("Ad.Inter_ShowSuccess", std::vector<game::AnalyticsParameter>{
                                                          {"Network", std::string("IRON")},
                                                          {"Count", 5LL},
                                                          {"Ratio", 0.5},
                                                          {"Rewarded", true},
                                                          {"", std::string("left out")}});
    FirebaseManager::LogEvent("", std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "eventName IsNullOrEmpty"));
    FirebaseManager::SetUser("Type", "New");
    // A property without a value is not sent. The warning names the status Initialized, so here it
    // is the missing value and not the set-up that stops the call.
    FirebaseManager::SetUser("Type", std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Firebase] SetUser: Type property: New"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Firebase] AnalyticStatus: Initialized"));

    const std::vector<nlohmann::json> lines = FirebaseLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "ad_inter_showsuccess");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"network", "i_r_o_n"}, {"count", 5}, {"ratio", 0.5}, {"rewarded", "True"}}));
    EXPECT_EQ(lines[1]["kind"], "user_property");
    // The property name keeps its capital, unlike event and parameter names.
    EXPECT_EQ(lines[1]["name"], "Type");
}

TEST_F(FirebaseManagerTest, DebugModeSendsNothing) {
    Manager();
    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(std::nullopt, 2.5)));
    // Set after a completed check, so the flag alone is what holds the event back.
    FirebaseManager::isDebugMode = true;
    FirebaseManager::LogEvent("level_start", std::nullopt);
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseManagerTest, AManagerThatStartsChecksByItselfButRegistersNoDefaults) {
    Manager(true);
    ASSERT_TRUE(StepUntil([] { return FirebaseManager::MessageStatus == FirebaseStatus::Completed; }));
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    // Without defaults to register, the remote status stays at Initialing although analytics and
    // messaging are ready.
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialing);
    EXPECT_TRUE(FirebaseManager::DefaultRemoteConfig.empty());
}

TEST_F(FirebaseManagerTest, TypedReadersAnswerForPresentKeysOnly) {
    Manager();
    // The values are served from the defaults, so the readers can be tested without a fetch.
    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(
        FirebaseManager::RemoteDefaults{{"ratio", std::string("2.5")},
                                        {"comma", std::string("1,5")},
                                        {"negative", std::string("-2.5")},
                                        {"padded", std::string(" 2")},
                                        {"whole", std::string("3")},
                                        {"count", std::int64_t{7}},
                                        {"big", std::int64_t{4294967297}},
                                        {"on", true},
                                        {"word", std::string("hello")}},
        2.5)));
    struct FloatCase {
        const char* key;
        float value;
    };
    // The float reader takes plain digits with a dot and gives -1 for the rest. A comma, a leading
    // space or a minus sign is refused, so "-2.5" reads as -1, the same as an absent key.
    for (const FloatCase& c : {FloatCase{"ratio", 2.5f}, FloatCase{"comma", -1.0f}, FloatCase{"negative", -1.0f},
                               FloatCase{"padded", -1.0f}, FloatCase{"whole", 3.0f}, FloatCase{"absent", -1.0f}})
        EXPECT_EQ(FirebaseManager::RemoteGetValueFloat(c.key), c.value) << c.key;
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("count"), 7);
    // 4294967297 is 2^32 + 1, and the low 32 bits hold 1.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("big"), 1) << "narrowed to 32 bits";
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("absent"), 0);
    EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("on"));
    EXPECT_FALSE(FirebaseManager::RemoteGetValueBoolean("absent"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("word"), "hello");
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("absent"), "");
    EXPECT_EQ(FirebaseManager::RemoteGetValueArray("word"), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    // Only the array reader lets a caller tell an absent key from an empty value; the string
    // reader answers "" here.
    EXPECT_EQ(FirebaseManager::RemoteGetValueArray("absent"), std::nullopt);

    engine::LogCapture log;
    // The key is present but its text is neither a number nor a boolean. The readers fall back to
    // 0 and false, as for an absent key, and log an error naming the key.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("word"), 0);
    EXPECT_FALSE(FirebaseManager::RemoteGetValueBoolean("word"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Firebase] RemoteGetValueInt word"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Firebase] RemoteGetValueBoolean word"));
}

TEST_F(FirebaseManagerTest, TheTokenIsKeptAndMessagesReachTheManager) {
    Manager();
    ASSERT_TRUE(Run(FirebaseManager::DoCheckStatus(std::nullopt, 2.5)));
    // The token may come after the check has ended, so frames are stepped until it is there.
    ASSERT_TRUE(StepUntil([] { return !FirebaseManager::FirebaseToken.empty(); }));
    EXPECT_EQ(FirebaseManager::FirebaseToken.size(), 64u);

    const auto inbox = data() / std::string(sdk::FirebaseMessaging::kInboxFolder);
    // A message is delivered by putting a JSON file in the inbox folder under the test's data
    // folder. It is picked up while frames are stepped, and the file is gone afterwards, so it
    // cannot be delivered twice.
    testing_support::WriteFile(inbox / "welcome.json", R"({"messageId": "m1", "title": "New songs", "data": {"song": "bopeebo"}})");
    ASSERT_TRUE(StepUntil([] { return FirebaseManager::FirebaseMessage.has_value(); }));
    EXPECT_EQ(FirebaseManager::FirebaseMessage->messageId, "m1");
    EXPECT_EQ(FirebaseManager::FirebaseMessage->data.at("song"), "bopeebo");
    EXPECT_FALSE(std::filesystem::exists(inbox / "welcome.json"));
}

}  // namespace
