// The packaged language files: one per supported language, each with every key the English one has.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/localization/LocalizedManager.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

json Read(const std::string& code) {
    std::ifstream in(testing_support::SourceDir() / "assets" / game::LocalizedManager::kFolder / (code + ".json"));
    EXPECT_TRUE(in) << code;
    return in ? json::parse(in) : json::object();
}

std::set<std::string> Keys(const json& file) {
    std::set<std::string> keys;
    for (const json& item : file.at("items")) keys.insert(item.at("key").get<std::string>());
    return keys;
}

TEST(ShippedLanguages, EveryLanguageHasEveryKeyOnceWithAText) {
    const std::set<std::string> english = Keys(Read("en-UK"));
    ASSERT_FALSE(english.empty());
    for (const auto& language : game::LocalizedManager::languages()) {
        const json file = Read(language.code);
        EXPECT_EQ(Keys(file), english) << language.code;
        EXPECT_EQ(file.at("items").size(), english.size()) << language.code << ": a key twice";
        for (const json& item : file.at("items")) {
            const std::string value = item.at("value").get<std::string>();
            ASSERT_FALSE(value.empty()) << language.code << " " << item.at("key");
            EXPECT_TRUE(value.front() != ' ' && value.back() != ' ') << language.code << " " << item.at("key");
        }
    }
}

}  // namespace
