// What a remote configuration answer gives, and which answers are refused whole.
#include "sdk/firebase/RemoteConfigAnswer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sdk::RemoteConfigAnswer;
using sdk::RemoteTexts;
using sdk::RemoteValues;

const RemoteValues kDefaults{{"inter_inter_pacing", std::int64_t{60}},
                             {"inter_ingame_screen_on", false},
                             {"ratio", 0.5},
                             {"greeting", std::string("hi")}};

TEST(RemoteConfigAnswer, TakesEveryValueAsTextAndLeavesMissingKeysToTheirDefaults) {
    struct Case {
        const char* body;
        RemoteTexts values;
    };
    const Case cases[] = {
        {R"({"inter_inter_pacing": 30, "inter_ingame_screen_on": true, "ratio": 2.5, "greeting": "hello"})",
         {{"inter_inter_pacing", "30"}, {"inter_ingame_screen_on", "true"}, {"ratio", "2.5"}, {"greeting", "hello"}}},
        {R"({"inter_inter_pacing": "45"})", {{"inter_inter_pacing", "45"}}},
        {R"({"inter_ingame_screen_on": "1", "ratio": 3})", {{"inter_ingame_screen_on", "1"}, {"ratio", "3"}}},
        {R"({"unknown": {"nested": [1, 2]}, "flag": false})", {{"unknown", R"({"nested":[1,2]})"}, {"flag", "false"}}},
        {"{}", {}},
    };
    for (const Case& c : cases) {
        const RemoteConfigAnswer answer = RemoteConfigAnswer::Parse(c.body, kDefaults);
        EXPECT_TRUE(answer.accepted()) << c.body << ": " << answer.problem;
        EXPECT_EQ(answer.values, c.values) << c.body;
    }
}

TEST(RemoteConfigAnswer, RefusesAnswersThatAreNotAWholeObjectOfFittingValues) {
    struct Case {
        const char* body;
        const char* problem;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {R"({"inter_inter_pacing": 30, "inter_ingame)", "not JSON"},
        {"<html>busy</html>", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"\"inter_inter_pacing\"", "not a JSON object"},
        {R"({"inter_inter_pacing": null})", "inter_inter_pacing has no value"},
        {R"({"inter_inter_pacing": "soon"})", "inter_inter_pacing: \"soon\" is not an integer"},
        {R"({"inter_inter_pacing": 2.5})", "inter_inter_pacing: \"2.5\" is not an integer"},
        {R"({"inter_inter_pacing": true})", "inter_inter_pacing: \"true\" is not an integer"},
        {R"({"inter_inter_pacing": 30, "inter_ingame_screen_on": "maybe"})",
         "inter_ingame_screen_on: \"maybe\" is not a boolean"},
        {R"({"inter_ingame_screen_on": 2})", "inter_ingame_screen_on: \"2\" is not a boolean"},
        {R"({"ratio": "1,5"})", "ratio: \"1,5\" is not a number"},
    };
    for (const Case& c : cases) {
        const RemoteConfigAnswer answer = RemoteConfigAnswer::Parse(c.body, kDefaults);
        EXPECT_FALSE(answer.accepted()) << c.body;
        EXPECT_NE(answer.problem.find(c.problem), std::string::npos) << c.body << ": " << answer.problem;
        EXPECT_TRUE(answer.values.empty()) << "nothing of a refused answer is taken: " << c.body;
    }
}

}  // namespace
