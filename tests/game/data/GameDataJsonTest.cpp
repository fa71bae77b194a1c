// The save tool's JSON form of the records: names, exact numbers, nulls and refusals of bad input.
#include "game/data/GameDataJson.h"

#include "tests/game/data/FilledGameData.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::GameData;
using game::GameDataJson;
using game::UserData;
using Json = nlohmann::ordered_json;

// Checks the JSON form of the records in both directions: records are turned into JSON and read
// back, and hand-written texts are parsed to see which are accepted and what is filled in. Whole
// saves are compared by their dumps, while floats are compared by their bits. Json is the ordered
// variant of the library, since the order of the keys is part of what is checked.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The user's coin multiplier after printing and reading back.
float ScaleCoinThroughJson(float value, std::string& printed) {
    GameData data;
    data.user->VisitFields([&](std::string_view name, auto& field) {
        // The visitor is instantiated for every field type, and the assignment would not compile
        // for all of them, so other types are discarded at compile time. The name then picks one
        // field among the floats.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) {
            if (name == "_scaleCoin") field = value;
        }
    });
    const Json json = GameDataJson::ToJson(data);
    // Takes the printed text and not the number, so that "1.0" and "1" differ and quoted values
    // keep their quotes.
    printed = json["user"]["_scaleCoin"].dump();
    const auto back = GameDataJson::FromJson(json);
    EXPECT_TRUE(back.ok()) << back.error;
    float read = 0.0f;
    back.data->user->VisitFields([&](std::string_view name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) {
            if (name == "_scaleCoin") read = field;
        }
    });
    return read;
}

TEST(GameDataJson, DumpNamesEveryFieldInFileOrderWithoutTheBasePrefix) {
    GameData data;
    data.scenes->emplace_back();
    data.boy_characters.reset();
    const Json json = GameDataJson::ToJson(data);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"user", "boy_characters", "girl_characters", "scenes"}));
    const auto user = Keys(json["user"]);
    // The count and the positions below pin the order of the user's fields. Adding, removing or
    // moving a field in the record means changing them too.
    ASSERT_EQ(user.size(), 34U);
    EXPECT_EQ(user.front(), "level");
    EXPECT_EQ(user[18], "isNew");
    EXPECT_EQ(user[19], "id");
    EXPECT_EQ(user[22], "versionInstall");
    EXPECT_EQ(user.back(), "source");
    EXPECT_EQ(json["user"]["lastTimeUpdate"], "1/1/1999 12:00:00 AM");
    EXPECT_EQ(json["user"]["_scaleCoin"].dump(), "1.0");
    EXPECT_TRUE(json["user"]["abTesting"].is_null());
    EXPECT_TRUE(json["boy_characters"].is_null());
    EXPECT_EQ(json["girl_characters"], Json::array());
    // The enum is printed as its number. 5 is the value of UnlockType::Level, the type a new scene
    // starts with.
    EXPECT_EQ(json["scenes"][0]["unlockType"], 5);
    EXPECT_EQ(json["scenes"][0]["bestRatings"], Json::parse("[0, 0, 0]"));
    EXPECT_TRUE(json["scenes"][0]["name"].is_null());
}

TEST(GameDataJson, BuildingFromTheDumpGivesTheSameSave) {
    const GameData data = testing_support::FilledGameData();
    const auto back = GameDataJson::Parse(GameDataJson::Dump(data));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(GameDataJson::Dump(*back.data), GameDataJson::Dump(data));
}

TEST(GameDataJson, FloatsPrintShortAndReadBackBitForBit) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // A NaN with the sign bit set, which is the pattern that reading "NaN" has to produce.
    const float dotNetNaN = std::bit_cast<float>(0xFFC00000u);
    struct Case {
        float value;
        const char* printed;
    };
    // JSON has no numbers for infinity or NaN, so they are printed as texts. The finite ones use
    // the shortest digits that lead back to the same float: 1e-45 is enough for the smallest one,
    // about 1.4e-45.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {kMax, "3.4028235e+38"},
        {-kMax, "-3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
        {dotNetNaN, "\"NaN\""},
        // Any NaN reads back as .NET's.
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
    };
    for (const auto& c : cases) {
        std::string printed;
        const float back = ScaleCoinThroughJson(c.value, printed);
        EXPECT_EQ(printed, c.printed);
        const float expected = std::isnan(c.value) ? dotNetNaN : c.value;
        // Comparing the values would not do: a NaN is unequal to itself, and -0.0 equals 0.0, so a
        // lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(expected)) << c.printed;
    }
}

TEST(GameDataJson, FieldsTheObjectLacksKeepTheRecordsInitialValues) {
    const auto built = GameDataJson::Parse(R"({"user": {"coin": 500, "session": 3}, "scenes": [{"id": "song_2"}]})");
    ASSERT_TRUE(built.ok()) << built.error;
    const GameData& data = *built.data;
    EXPECT_EQ(data.user->totalCoin(), 500);
    EXPECT_EQ(data.user->Session(), 3);
    EXPECT_TRUE(data.user->isNew);
    ASSERT_TRUE(data.boy_characters);
    EXPECT_TRUE(data.boy_characters->empty());
    EXPECT_EQ(data.scenes->at(0).id, "song_2");
    EXPECT_EQ(data.scenes->at(0).unlockPrice, 1);
    EXPECT_EQ(data.scenes->at(0).bestRatings, (std::vector<std::int32_t>{0, 0, 0}));

    // A null is not the same as a missing field: missing lists start empty and a missing user gets
    // its initial values, but null leaves the optional empty.
    const auto nulls = GameDataJson::Parse(R"({"user": null, "scenes": null})");
    ASSERT_TRUE(nulls.ok()) << nulls.error;
    EXPECT_FALSE(nulls.data->user);
    EXPECT_FALSE(nulls.data->scenes);
}

TEST(GameDataJson, RefusesWrongTypesRangesAndUnknownFieldsWithTheirPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The numbers sit just past the limits: 2147483648 is one above the largest Int32,
    // 9223372036854775808 one above the largest Int64, and 1e39 fits a double but not a float. 2.0
    // is refused for an enum because it is written as a real number. A null scene is refused here,
    // although the save reader drops one.
    const Case cases[] = {
        {R"({"user": {"coin": 2147483648}})",
         "user.coin: expected a whole number from -2147483648 to 2147483647, found 2147483648"},
        {R"({"user": {"coin": -2147483649}})", "user.coin: expected a whole number"},
        {R"({"user": {"coin": 1.5}})", "user.coin: expected a whole number from -2147483648 to 2147483647, found 1.5"},
        {R"({"user": {"totalPlay": 9223372036854775808}})",
         "user.totalPlay: expected a whole number from -9223372036854775808 to 9223372036854775807"},
        {R"({"user": {"session": "3"}})", "user.session: expected a whole number"},
        {R"({"user": {"isNew": 1}})", "user.isNew: expected true or false, found 1"},
        {R"({"user": {"_scaleCoin": 1e39}})", "user._scaleCoin: out of the range of a float"},
        {R"({"user": {"_scaleCoin": "fast"}})", "user._scaleCoin: expected a number, \"NaN\""},
        {R"({"user": {"abTesting": 1}})", "user.abTesting: expected a text or null, found 1"},
        {R"({"user": {"coins": 5}})", "user: unknown field \"coins\""},
        {R"({"user": {"UserAnalysic+session": 3}})", "user: unknown field \"UserAnalysic+session\""},
        {R"({"users": {}})", "the save object: unknown field \"users\""},
        {R"({"scenes": {}})", "scenes: expected an array or null, found an object"},
        {R"({"scenes": [null]})", "scenes[0]: expected an object, found null"},
        {R"({"scenes": [{}, {"bestRatings": [1, "x"]}]})", "scenes[1].bestRatings[1]: expected a whole number"},
        {R"({"girl_characters": [{"unlockType": 2.0}]})", "girl_characters[0].unlockType: expected a whole number"},
        {R"([])", "the save object: expected an object, found an array"},
        {R"({"user": )", "parse error"},
    };
    for (const auto& c : cases) {
        const auto built = GameDataJson::Parse(c.json);
        // One bad field refuses the whole text, so no records may come back with its valid part
        // filled in.
        EXPECT_FALSE(built.data) << c.json;
        EXPECT_NE(built.error.find(c.message), std::string::npos) << c.json << ": " << built.error;
    }
}

TEST(GameDataJson, TextsThatAreNotUtf8StillPrint) {
    GameData data;
    // The bytes FF and FE never occur in UTF-8. Each is printed as the replacement character, EF
    // BF BD, so the dump still works but the original bytes cannot be recovered from it.
    data.user->id = std::string("bad \xff\xfe end");
    const std::string text = GameDataJson::Dump(data);
    EXPECT_NE(text.find("\"id\": \"bad \xef\xbf\xbd\xef\xbf\xbd end\""), std::string::npos) << text;
}

}  // namespace
