// The push token kept across starts, topics, and messages taken from the inbox folder.
#include "sdk/firebase/FirebaseMessaging.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "tests/sdk/firebase/FirebaseSdkFixture.h"

namespace {

namespace fs = std::filesystem;
using sdk::FirebaseMessaging;
using sdk::PushMessage;
using sdk::TaskResult;

class FirebaseMessagingTest : public testing_support::FirebaseSdkTest {
protected:
    std::string Token() {
        std::optional<std::string> token;
        const FirebaseMessaging::TokenHandler handler(this, [&token](const std::string& t) { token = t; });
        FirebaseMessaging::AddTokenReceived(handler);
        const bool came = StepUntil([&token] { return token.has_value(); });
        FirebaseMessaging::RemoveTokenReceived(handler);
        if (!came) throw std::runtime_error("no token");
        return *token;
    }

    TaskResult ChangeTopic(bool subscribe, const std::string& topic) {
        std::optional<TaskResult> result;
        const auto done = [&result](const TaskResult& r) { result = r; };
        if (subscribe) FirebaseMessaging::SubscribeAsync(topic, done);
        else FirebaseMessaging::UnsubscribeAsync(topic, done);
        if (!StepUntil([&result] { return result.has_value(); })) throw std::runtime_error("no completion");
        return *result;
    }

    fs::path Inbox() const { return data() / std::string(FirebaseMessaging::kInboxFolder); }
};

TEST_F(FirebaseMessagingTest, TheTokenIsMadeOnceKeptAcrossStartsAndTheOwnersAlone) {
    const std::string token = Token();
    EXPECT_EQ(token.size(), 64u);
    sdk::FirebaseApp::Dispose();
    EXPECT_EQ(Token(), token) << "read back from the data folder";
    const fs::path file = data() / std::string(FirebaseMessaging::kStateFileName);
    EXPECT_NE(testing_support::ReadFile(file).find(token), std::string::npos);
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(file).permissions() & others, fs::perms::none);
}

TEST_F(FirebaseMessagingTest, AHandlerHearsTheTokenOnceHoweverOftenItSubscribes) {
    int heard = 0;
    const FirebaseMessaging::TokenHandler handler(this, [&heard](const std::string&) { ++heard; });
    for (int run = 0; run < 2; ++run) {
        FirebaseMessaging::RemoveTokenReceived(handler);
        FirebaseMessaging::AddTokenReceived(handler);
        app().Step(2);
    }
    EXPECT_EQ(heard, 1);
    FirebaseMessaging::RemoveTokenReceived(handler);
}

TEST_F(FirebaseMessagingTest, AHandlerRemovedBeforeTheTokenArrivesHearsNothing) {
    bool heard = false;
    const FirebaseMessaging::TokenHandler handler(this, [&heard](const std::string&) { heard = true; });
    FirebaseMessaging::AddTokenReceived(handler);
    FirebaseMessaging::RemoveTokenReceived(handler);
    app().Step(3);
    EXPECT_FALSE(heard);
}

TEST_F(FirebaseMessagingTest, TopicsAreKeptAndBadNamesRefused) {
    EXPECT_TRUE(ChangeTopic(true, "news").IsCompleted());
    EXPECT_TRUE(ChangeTopic(true, "offers-2024_v1.~%").IsCompleted());
    EXPECT_TRUE(ChangeTopic(false, "offers-2024_v1.~%").IsCompleted());
    for (const std::string& bad : std::vector<std::string>{"", "two words", "slash/es", std::string(901, 'a')}) {
        const TaskResult refused = ChangeTopic(true, bad);
        ASSERT_TRUE(refused.IsFaulted()) << bad;
        EXPECT_EQ(refused.failures.at(0).firebaseError, "InvalidArgument");
    }
    sdk::FirebaseApp::Dispose();
    EXPECT_EQ(FirebaseMessaging::Topics(), std::vector<std::string>{"news"});
}

TEST_F(FirebaseMessagingTest, MessagesDroppedInTheInboxReachTheHandlersOnceInNameOrder) {
    std::vector<PushMessage> received;
    const FirebaseMessaging::MessageHandler handler(this, [&received](const PushMessage& m) { received.push_back(m); });
    FirebaseMessaging::AddMessageReceived(handler);
    testing_support::WriteFile(Inbox() / "2.json", R"({"messageId": "b", "title": "Sale", "data": {"coins": "50"}})");
    testing_support::WriteFile(Inbox() / "1.json", R"({"messageId": "a", "body": "New song!"})");
    testing_support::WriteFile(Inbox() / "3.json.tmp", R"({"messageId": "still being written"})");

    engine::LogCapture log;
    ASSERT_TRUE(StepUntil([&received] { return received.size() == 2; }));
    EXPECT_EQ(received[0].messageId, "a");
    EXPECT_EQ(received[0].body, "New song!");
    EXPECT_EQ(received[1], (PushMessage{"b", "", "Sale", "", {{"coins", "50"}}}));
    EXPECT_FALSE(fs::exists(Inbox() / "1.json"));
    EXPECT_TRUE(fs::exists(Inbox() / "3.json.tmp"));

    testing_support::WriteFile(Inbox() / "4.json", R"({"messageId": "c", "data": {"coins": 50}})");
    ASSERT_TRUE(StepUntil([this] { return fs::exists(Inbox() / "4.json.rejected"); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "4.json"));
    app().Step(120);
    EXPECT_EQ(received.size(), 2u) << "each message once, a bad one never";
    FirebaseMessaging::RemoveMessageReceived(handler);
}

TEST_F(FirebaseMessagingTest, ThePermissionIsGrantedInALaterFrame) {
    bool granted = false;
    FirebaseMessaging::RequestPermissionAsync([&granted](const TaskResult& r) { granted = r.IsCompleted(); });
    EXPECT_FALSE(granted);
    app().Step();
    EXPECT_TRUE(granted);
}

}  // namespace
