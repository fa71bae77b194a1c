// The language of the menus: chosen from the device on a first start, kept afterwards, stepped
// through in the settings; the table it loads, its fallbacks and the labels it writes into.
#include "game/localization/LocalizedManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "game/localization/UILocalizedText.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using game::LocalizedManager;
using game::UILocalizedText;

// Runs the language manager against a temporary assets folder holding four small language files,
// so results depend neither on the shipped texts nor on the machine's locale. A test prepares
// files, preferences or labels first, then calls StartOn, which sets the device locale, creates
// the manager and steps one frame. After that it reads the manager's static state, the stored
// "localize" preference and the labels. That state belongs to no single manager, so a test that
// starts several times has to forget it between passes.
class LocalizedManagerTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetLocalizationState> forgotten_;

protected:
    // The body runs after all members are built, so assets_ can be used here although it is
    // declared at the end of the class. The stored choice is deleted because it would win over the
    // locale a test passes to StartOn.
    LocalizedManagerTest() {
        engine::AppPaths::SetAssetsFolder(assets_.path());
        std::filesystem::create_directories(assets_ / "localization");
        Preferences::DeleteKey("localize");
        // The spaces around HOME are there for the trimming check. The two Chinese files hold only
        // "play", so a test that reads "home" has to run in English or Japanese.
        Write("en-UK", R"({"items": [{"key": "play", "value": "PLAY"}, {"key": "home", "value": "  HOME "}]})");
        Write("ja-JP", R"({"items": [{"key": "play", "value": "プレイ"}, {"key": "home", "value": "ホーム"}]})");
        Write("zh-Hant", R"({"items": [{"key": "play", "value": "開始"}]})");
        Write("zh-Hans", R"({"items": [{"key": "play", "value": "开始"}]})");
    }
    // The body runs before the members are destroyed, so the assets folder setting stops naming
    // the temporary folder before assets_ goes away.
    ~LocalizedManagerTest() override {
        Preferences::DeleteKey("localize");
        engine::AppPaths::SetAssetsFolder({});
    }

    // Replaces a file of the same name, which is how tests swap in their own table. The stream is
    // a temporary that closes at the end of the statement, so the text is on disk before StartOn
    // reads it.
    void Write(const std::string& code, const std::string& text) const {
        std::ofstream(assets_ / "localization" / (code + ".json")) << text;
    }

    // The manager of the menu scene, started as on the first frame, on a device in `locale`.
    LocalizedManager& StartOn(std::string locale) {
        // The locale is captured by value because the function stays in a static member after
        // StartOn has returned. It is set before the component exists, so the manager cannot start
        // with an earlier locale.
        LocalizedManager::systemLanguage = [locale] { return locale; };
        auto& manager = engine::GameObject::Create("LocalizedManager").AddComponent<LocalizedManager>();
        app().Step();
        return manager;
    }

    // The built text is set before the localized part is added, so it is what the label shows
    // until a table supplies something else. The default "BUILT" matches no text in the tables, so
    // an untouched label cannot pass for a translated one.
    engine::Text& LabelWith(const std::string& key, const std::string& built = "BUILT") {
        auto& label = engine::GameObject::Create("Label " + key).AddComponent<engine::Text>();
        label.SetText(built);
        UILocalizedText::AddTo(label, key);
        return label;
    }

    const testing_support::TempDir assets_;
    // Collects messages for the whole test, across all passes of a loop. A check inside a loop
    // therefore needs text that is particular to its pass, such as the file name.
    LogCapture log_;
};

TEST_F(LocalizedManagerTest, AFirstStartFollowsTheDeviceAndStoresTheChoice) {
    struct Case {
        const char* locale;
        const char* code;
        const char* play;
    };
    for (const Case& c : {Case{"nl_NL.UTF-8", "en-UK", "PLAY"}, Case{"zh_TW.UTF-8", "zh-Hant", "開始"},
                          Case{"zh", "zh-Hans", "开始"}, Case{"ja_JP.UTF-8", "ja-JP", "プレイ"}}) {
        // Each pass has to be a first start again. Without this the "en-UK" stored by the Dutch
        // pass would win over the locale of the next one.
        testing_support::ForgetLocalizationState();
        Preferences::DeleteKey("localize");
        LocalizedManager& manager = StartOn(c.locale);
        EXPECT_EQ(LocalizedManager::stringCode, c.code) << c.locale;
        EXPECT_EQ(Preferences::GetString("localize"), c.code) << c.locale;
        EXPECT_EQ(LocalizedManager::Key("play"), c.play) << c.locale;
        engine::Object::DestroyImmediate(manager.gameObject());
    }
}

TEST_F(LocalizedManagerTest, AStoredChoiceWinsOverTheDevice) {
    Preferences::SetString("localize", "ja-JP");
    // German has no file in this fixture and would end in English, so a Japanese result can only
    // come from the stored choice.
    StartOn("de_DE.UTF-8");
    EXPECT_EQ(LocalizedManager::stringCode, "ja-JP");
    EXPECT_EQ(LocalizedManager::Key("home"), "ホーム");
}

TEST_F(LocalizedManagerTest, NextLanguageWrapsAtBothEnds) {
    StartOn("zh_HK");
    ASSERT_EQ(LocalizedManager::Current()->code, "zh-Hant");
    // In the cyclic order en-UK comes right after zh-Hant. Both have files here, so neither step
    // goes through the English fallback, which would hide a wrong step.
    LocalizedManager::NextLanguage(1);
    EXPECT_EQ(LocalizedManager::Current()->code, "en-UK");
    EXPECT_EQ(Preferences::GetString("localize"), "en-UK");
    LocalizedManager::NextLanguage(-1);
    EXPECT_EQ(LocalizedManager::Current()->code, "zh-Hant");
    EXPECT_EQ(LocalizedManager::Current()->name, "中國");
    EXPECT_EQ(LocalizedManager::Key("play"), "開始");
}

TEST_F(LocalizedManagerTest, KeysBeforeALoadAndKeysTheTableLacks) {
    // No manager has started yet, so there is no table and a lookup gives the placeholder "...".
    EXPECT_EQ(LocalizedManager::Key("play"), "...");
    const auto& holder = engine::GameObject::Create("Coins");
    StartOn("en_GB.UTF-8");
    EXPECT_EQ(LocalizedManager::Key("home"), "HOME") << "the text is trimmed";
    // For a key the table lacks, the "base_" prefix is dropped and the rest is returned, so
    // "base_shop_title" gives "shop_title". The error names the shortened key, the current
    // language and, when a holder is passed, its object.
    EXPECT_EQ(LocalizedManager::Key("base_shop_title", &holder), "shop_title");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LocalizationHelper] shop_title not found en-UK Coins"));
    EXPECT_EQ(LocalizedManager::Key("base_x"), "x");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LocalizationHelper] x not found"));
}

TEST_F(LocalizedManagerTest, ADuplicatedKeyKeepsTheFirstTextAndABrokenItemIsSkipped) {
    // The item without a value stands before "retry" on purpose: finding RETRY afterwards proves
    // that loading went on past the broken item.
    Write("en-UK", R"({"items": [{"key": "play", "value": "PLAY"}, {"key": "play", "value": "GO"},
                                 {"key": "home"}, {"key": "retry", "value": "RETRY"}]})");
    StartOn("C");
    EXPECT_EQ(LocalizedManager::Key("play"), "PLAY");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "play is EXIT"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LocalizationHelper] SetLocalized: "));
    EXPECT_EQ(LocalizedManager::Key("retry"), "RETRY");
}

// A language without a file, a stored code that names no file (or would leave the folder) and
// a file that is not a language file all end in English, which is stored.
TEST_F(LocalizedManagerTest, AMissingLanguageFileFallsBackToEnglish) {
    // This file exists but does not parse. It has to end in the same warning and the same fallback
    // as a file that is not there.
    Write("ko-KR", "not json");
    for (const char* stored : {"ru-RU", "../../secrets", "ko-KR"}) {
        testing_support::ForgetLocalizationState();
        Preferences::SetString("localize", stored);
        std::vector<bool> events;
        LocalizedManager::onSetLocalized.Add({this, [&events](bool status) { events.push_back(status); }});
        engine::Text& label = LabelWith("play");
        // The device asks for Japanese and that file exists, yet English is expected: a stored
        // code that fails to load does not lead back to the device's language.
        LocalizedManager& manager = StartOn("ja_JP");
        EXPECT_EQ(LocalizedManager::stringCode, "en-UK") << stored;
        EXPECT_EQ(Preferences::GetString("localize"), "en-UK") << stored;
        // The pair belongs to the English load alone. A load that fails raises nothing, as the
        // next test shows.
        EXPECT_EQ(events, (std::vector<bool>{true, false})) << stored;
        EXPECT_EQ(label.text(), "PLAY") << stored;
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, std::string("Cannot find file! ") + stored + ".json")) << stored;
        engine::Object::DestroyImmediate(manager.gameObject());
        engine::Object::DestroyImmediate(label.gameObject());
    }
}

TEST_F(LocalizedManagerTest, WithoutAnEnglishFileLabelsKeepTheirBuiltText) {
    // Dutch maps to en-UK, so with this file gone there is neither a first choice nor a fallback
    // to load.
    std::filesystem::remove(assets_ / "localization" / "en-UK.json");
    bool raised = false;
    LocalizedManager::onSetLocalized.Add({this, [&raised](bool) { raised = true; }});
    engine::Text& label = LabelWith("play", "PLAY");
    StartOn("nl_NL");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "!!! Cannot find file! en-UK.json in Resources folder"));
    EXPECT_FALSE(raised);
    EXPECT_EQ(label.text(), "PLAY");
}

TEST_F(LocalizedManagerTest, LabelsFollowTheLanguageInTheirStyle) {
    engine::Text& before = LabelWith("play");
    auto& name = engine::GameObject::Create("Language").AddComponent<engine::Text>();
    // Set before the start so that the first load already writes the language's name into it.
    LocalizedManager::currentName.Reset(&name);
    StartOn("ja_JP.UTF-8");
    EXPECT_EQ(before.text(), "プレイ");
    EXPECT_EQ(name.text(), "日本");

    engine::Text& lower = LabelWith("home");
    lower.GetComponent<UILocalizedText>()->textStyle = UILocalizedText::TextStyle::ToLower;
    // One call may step by more than one: five back from ja-JP is en-UK. The load applies the
    // style set just above, so "  HOME " is trimmed and then lowered to "home".
    LocalizedManager::NextLanguage(-5);
    EXPECT_EQ(name.text(), "English");
    EXPECT_EQ(before.text(), "PLAY");
    EXPECT_EQ(lower.text(), "home");
    lower.GetComponent<UILocalizedText>()->textStyle = UILocalizedText::TextStyle::ToUpper;
    lower.GetComponent<UILocalizedText>()->SetKey("play");
    EXPECT_EQ(lower.text(), "PLAY");

    engine::Object::DestroyImmediate(before.gameObject());
    // Only the "home" label remains. The text showing the language's name was never given a
    // localized part, so it does not count.
    EXPECT_EQ(LocalizedManager::uiTextList.size(), 1u) << "a destroyed label leaves the list";
}

// Texts the game writes in code: English with their numbers before any table is loaded, then
// the current language's, kept in step when it changes; a key the table lacks stays in English.
TEST_F(LocalizedManagerTest, TextsWrittenInCodeFollowTheLanguageWithTheirNumbers) {
    Write("en-UK", R"({"items": [{"key": "play", "value": "PLAY"}, {"key": "buy", "value": "BUY {0}"}]})");
    Write("ja-JP", R"({"items": [{"key": "play", "value": "プレイ"}, {"key": "buy", "value": " {0}で購入 "}]})");
    auto& price = engine::GameObject::Create("Price").AddComponent<engine::Text>();
    // With no table loaded, the English pattern in the call is filled instead: "BUY {0}" with
    // "500" gives "BUY 500".
    UILocalizedText::Show(price, "buy", "BUY {0}", {"500"});
    EXPECT_EQ(price.text(), "BUY 500");
    EXPECT_EQ(LocalizedManager::Text("buy", "BUY {0}", {"7"}), "BUY 7");

    StartOn("ja_JP");
    // The label was written before the manager existed, so it must have kept its key and numbers
    // for the load to rewrite it. The spaces around the Japanese pattern are trimmed.
    EXPECT_EQ(price.text(), "500で購入");
    EXPECT_EQ(LocalizedManager::Text("buy", "BUY {0}", {"7"}), "7で購入");
    UILocalizedText::Show(price, "buy", "BUY {0}", {"900"});
    EXPECT_EQ(price.gameObject().GetComponents<UILocalizedText>().size(), 1u) << "the label's part is reused";
    EXPECT_EQ(price.text(), "900で購入");
    // The change has to use the numbers of the latest Show, 900 and not 500.
    LocalizedManager::NextLanguage(-5);
    EXPECT_EQ(price.text(), "BUY 900");

    // Unlike Key, which returns the key itself when the table lacks it, Show falls back to the
    // English pattern with its numbers filled in, and still logs the error.
    UILocalizedText::Show(price, "sell", "SELL {0}", {"3"});
    EXPECT_EQ(price.text(), "SELL 3");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[LocalizationHelper] sell not found en-UK"));
}

}  // namespace
