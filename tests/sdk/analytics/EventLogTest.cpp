// What the event log writes: one JSON object per event, only while it runs and collection is on.
#include "sdk/analytics/EventLog.h"

#include "sdk/analytics/EventLine.h"
#include "sdk/analytics/RotatingFile.h"
#include "tests/sdk/analytics/EventLogFixture.h"

#include <regex>
#include <set>

using sdk::EventLog;
using testing_support::EventLogTest;

TEST_F(EventLogTest, EachEventIsOneLineWithTimeIdServiceKindNameAndParametersInOrder) {
    StartLog();
    EventLog::Append("firebase", "level_start", {{"level", std::string("bopeebo")}, {"total_play", 5LL}, {"value", 0.25}});
    EventLog::AppendUserProperty("firebase", "is_vip", "True");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    EXPECT_TRUE(std::regex_match(lines[0]["id"].get<std::string>(), std::regex("[0-9a-f]{32}")));
    EXPECT_NE(lines[0]["id"], lines[1]["id"]);
    EXPECT_EQ(lines[0]["service"], "firebase");
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"level":"bopeebo","total_play":5,"value":0.25})");
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["name"], "is_vip");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"value":"True"})");
}

TEST_F(EventLogTest, TextThatIsNotUtf8StillLeavesItsEvent) {
    StartLog();
    EventLog::Append("firebase", "feedback", {{"content", std::string("caf\xe9")}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["content"], "caf\xef\xbf\xbd");
}

TEST_F(EventLogTest, NothingIsWrittenWithoutStartOrWithCollectionOff) {
    EventLog::Append("firebase", "before_start", {});
    sdk::EventLogOptions off;
    off.folder = folder_.path();
    off.enabled = false;
    off.collectorUrl = "http://127.0.0.1:9/collect";
    EventLog::Start(off);
    EventLog::Append("firebase", "while_off", {});
    EXPECT_FALSE(EventLog::IsRunning());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path())) << "neither a log nor a collector queue";
}

TEST_F(EventLogTest, StartingAgainMovesToTheNewFolderAndStopTwiceIsHarmless) {
    StartLog();
    EventLog::Append("firebase", "first", {});
    testing_support::TempDir other;
    sdk::EventLogOptions options;
    options.folder = other.path() / "nested";
    EventLog::Start(options);
    EventLog::Append("firebase", "second", {});
    EXPECT_EQ(EventLog::LogPath(), options.folder / std::string(EventLog::kFileName));
    EventLog::Stop();
    EventLog::Stop();
    EventLog::Append("firebase", "after_stop", {});

    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["name"], "first");
    const auto moved = testing_support::JsonLines(options.folder / std::string(EventLog::kFileName));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]["name"], "second");
}

TEST_F(EventLogTest, ALaterRunAppendsToTheSameLog) {
    StartLog();
    EventLog::Append("firebase", "first_run", {});
    EventLog::Stop();
    StartLog();
    EventLog::Append("firebase", "second_run", {});
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]["name"], "second_run");
}

TEST_F(EventLogTest, TheLogRotatesAtFiveMegabytes) {
    StartLog();
    const auto rotated = sdk::RotatingFile::RotatedPath(LogFile(), 1);
    // Lines of about 1 KiB; a few more than five thousand pass the limit.
    const std::string filler(1000, 'x');
    for (int i = 0; i < 6000 && !std::filesystem::exists(rotated); ++i) EventLog::Append("firebase", "filler", {{"text", filler}});

    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(rotated), EventLog::kRotateBytes);
    EXPECT_GT(std::filesystem::file_size(rotated), EventLog::kRotateBytes - 2000) << "filled up to the limit";
    EXPECT_EQ(Lines().size(), 1u) << "the event that would have passed the limit starts the new file";
}

TEST(EventLine, UtcTimeHasMillisecondsAndAZ) {
    const std::pair<engine::DateTime, const char*> cases[] = {
        {engine::DateTime(2025, 1, 31, 9, 5, 0, 42), "2025-01-31T09:05:00.042Z"},
        {engine::DateTime(), "0001-01-01T00:00:00.000Z"},
        {engine::DateTime(2024, 12, 31, 23, 59, 59, 999), "2024-12-31T23:59:59.999Z"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(sdk::FormatUtcTime(time), text);
}

TEST(EventLine, IdsDoNotRepeat) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.insert(sdk::EventIdOf(sdk::MakeEventLine("firebase", "e", {})));
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_EQ(sdk::EventIdOf("not json"), "");
    EXPECT_EQ(sdk::EventIdOf(R"({"id": 5})"), "");
}
