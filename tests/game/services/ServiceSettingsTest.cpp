// Service addresses and the analytics switch from settings.json and the environment.
#include "game/services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "game/services/ServiceUrl.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

namespace {

using game::ServiceSettings;

using testing_support::ScopedVariable;

// The tests write a settings.json into a folder of their own, load it and compare the resulting
// fields and the log. The file is read over built-in defaults and the environment over the file,
// and an entry that is refused leaves the earlier value in place with an error logged. Both
// address settings must be http or https, and the last test checks the functions that judge
// addresses by themselves.
struct Expected {
    bool analytics;
    const char* analyticsUrl;
    const char* remoteConfigUrl;
    // Part of the error logged, or nothing logged.
    const char* error;
};

TEST(ServiceSettings, ReadsTheFileAndKeepsTheDefaultsForWhatItCannotUse) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        Expected expected;
    };
    // Refusal goes key by key: in the last row two values have the wrong kind, yet the analytics
    // address beside them is taken. A file that cannot be parsed, or is not an object, leaves all
    // the defaults.
    const Case cases[] = {
        {"no file", std::nullopt, {true, "", "", nullptr}},
        {"every key",
         R"({"analytics": false, "analyticsUrl": "https://collect.example.com/e", "remoteConfigUrl": "http://127.0.0.1:9/rc"})",
         {false, "https://collect.example.com/e", "http://127.0.0.1:9/rc", nullptr}},
        {"other keys left alone", R"({"banner": "top"})", {true, "", "", nullptr}},
        {"not JSON", R"({"analytics": false,)", {true, "", "", "settings.json: "}},
        {"not an object", R"(["https://a.example.com"])", {true, "", "", "not a JSON object; the defaults hold"}},
        {"a file address", R"({"remoteConfigUrl": "file:///etc/passwd"})", {true, "", "", "not an http or https address"}},
        {"no host", R"({"analyticsUrl": "https://"})", {true, "", "", "not an http or https address"}},
        {"wrong kinds", R"({"analytics": "no", "remoteConfigUrl": 5, "analyticsUrl": "https://c.example.com"})",
         {true, "https://c.example.com", "", "\"analytics\" is not true or false"}},
    };
    // The variables are cleared for the whole test, because values set on the machine would take
    // the place of the file's addresses.
    const ScopedVariable analytics(ServiceSettings::kAnalyticsUrlVariable, nullptr);
    const ScopedVariable remote(ServiceSettings::kRemoteConfigUrlVariable, nullptr);
    for (const Case& c : cases) {
        // A new folder for each case, so that no file is left over from the case before.
        const testing_support::TempDir dir;
        if (c.file) testing_support::WriteFile(dir / "settings.json", *c.file);
        engine::LogCapture log;
        const ServiceSettings settings = ServiceSettings::Load(dir.path());
        EXPECT_EQ(settings.analytics, c.expected.analytics) << c.name;
        EXPECT_EQ(settings.analyticsUrl, c.expected.analyticsUrl) << c.name;
        EXPECT_EQ(settings.remoteConfigUrl, c.expected.remoteConfigUrl) << c.name;
        // Where no error is expected the log must be empty at any level, so a missing file or an
        // unknown key passes without a word.
        if (c.expected.error) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected.error)) << c.name;
        else EXPECT_TRUE(log.entries().empty()) << c.name;
    }
}

TEST(ServiceSettings, TheEnvironmentTakesThePlaceOfTheFilesAddresses) {
    const testing_support::TempDir dir;
    testing_support::WriteFile(dir / "settings.json",
                               R"({"analyticsUrl": "https://file.example.com/e", "remoteConfigUrl": "https://file.example.com/rc"})");
    const ScopedVariable analytics(ServiceSettings::kAnalyticsUrlVariable, "http://127.0.0.1:1/e");
    // The ftp scheme is refused, so the file's address stays in use. The error names the variable
    // but leaves out its value, since the query part may hold a key.
    const ScopedVariable remote(ServiceSettings::kRemoteConfigUrlVariable, "ftp://127.0.0.1/rc?key=s3cret");
    engine::LogCapture log;
    const ServiceSettings settings = ServiceSettings::Load(dir.path());
    EXPECT_EQ(settings.analyticsUrl, "http://127.0.0.1:1/e");
    EXPECT_EQ(settings.remoteConfigUrl, "https://file.example.com/rc") << "a refused variable leaves the file's";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GAME_REMOTE_CONFIG_URL: not an http or https address"));
    EXPECT_FALSE(log.Contains("s3cret")) << "an address may carry a key";
}

TEST(ServiceUrl, TellsServiceAndLoopbackAddresses) {
    struct Case {
        const char* url;
        bool service;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/rc", true, true},
        {"HTTPS://LOCALHOST/rc", true, true},
        {"http://[::1]:80/", true, true},
        {"http://user@127.0.0.2/", true, true},
        {"https://127.0.0.1.example.com/", true, false},
        {"http://127.0.0.256/", true, false},
        {"https://config.example.com/v1?x=1", true, false},
        {"http://localhost.example.com/", true, false},
        {"http://evil.com@config.example.com/", true, false},
        {"file:///tmp/rc.json", false, false},
        {"https://", false, false},
        {"http://a b/", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::IsServiceUrl(c.url), c.service) << c.url;
        EXPECT_EQ(game::IsLoopbackUrl(c.url), c.loopback) << c.url;
    }
}

}  // namespace
