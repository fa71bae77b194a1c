// The packaged language files: one per supported language, each with every key the English one has
// and, in each text, the numbered places ("{0}") the English text has.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/localization/LocalizedManager.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Compares every packaged language file with the English one, first by its keys and then by the
// numbered places in its texts. Both tests walk LocalizedManager::languages(), so a language added
// there is checked without a change here. A file that cannot be opened records a failure and reads
// as an empty object, whose lack of "items" then ends the test with an exception.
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

// The numbered places of a text, each as often as it is written.
std::multiset<std::string> Places(const std::string& text) {
    // A multiset keeps repeats but not order, so "{1} of {0}" matches "{0} of {1}", while "{0}
    // {0}" does not match a single "{0}".
    static const std::regex kPlace(R"(\{\d+\})");
    std::multiset<std::string> places;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), kPlace); at != std::sregex_iterator(); ++at)
        places.insert(at->str());
    return places;
}

TEST(ShippedLanguages, EveryLanguageHasEveryKeyOnceWithAText) {
    const std::set<std::string> english = Keys(Read("en-UK"));
    ASSERT_FALSE(english.empty());
    for (const auto& language : game::LocalizedManager::languages()) {
        const json file = Read(language.code);
        EXPECT_EQ(Keys(file), english) << language.code;
        // Keys returns a set, in which a repeated key vanishes. Comparing the item count with the
        // set's size shows it: items a, a, b count three against two keys.
        EXPECT_EQ(file.at("items").size(), english.size()) << language.code << ": a key twice";
        for (const json& item : file.at("items")) {
            const std::string value = item.at("value").get<std::string>();
            // This has to stop the test, because front() and back() on an empty string are
            // undefined.
            ASSERT_FALSE(value.empty()) << language.code << " " << item.at("key");
            EXPECT_TRUE(value.front() != ' ' && value.back() != ' ') << language.code << " " << item.at("key");
        }
    }
}

TEST(ShippedLanguages, EveryTextKeepsTheNumberedPlacesOfItsEnglishText) {
    std::map<std::string, std::string> english;
    // Kept in a variable because at() returns a reference into the object; looping over a
    // temporary's items would leave that reference dangling.
    const json englishFile = Read("en-UK");
    for (const json& item : englishFile.at("items")) english[item.at("key").get<std::string>()] = item.at("value").get<std::string>();
    for (const auto& language : game::LocalizedManager::languages()) {
        const json file = Read(language.code);
        for (const json& item : file.at("items")) {
            const std::string key = item.at("key").get<std::string>();
            EXPECT_EQ(Places(item.at("value").get<std::string>()), Places(english[key])) << language.code << " " << key;
        }
    }
}

}  // namespace
