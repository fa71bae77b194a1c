// The desktop's locale picks the language of a first start; the locale variables are read in the C library's order.
#include "game/localization/SystemLanguage.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedVariable.h"

namespace {

using game::SystemLanguage;
using testing_support::ScopedVariable;

// Checks the two halves of the first language choice separately: turning a locale string into a
// language code, and finding that string in the environment. Only the second test touches
// environment variables, through scoped objects. An empty result from the environment is valid
// input for the mapping, which turns it into English.
TEST(SystemLanguage, ALocaleStartsTheLanguageItAsksFor) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // Unsupported languages, "C" and the empty string give English. The region matters only for
    // Chinese, where TW, HK, MO or Hant choose the traditional script; elsewhere it is ignored, so
    // de_AT gives de-DE. Encoding, "@" modifier and letter case make no difference, and "in" is
    // the older code for Indonesian.
    const Case cases[] = {
        {"nl_NL.UTF-8", "en-UK"},   {"en_US.UTF-8", "en-UK"}, {"C", "en-UK"},        {"POSIX", "en-UK"},
        {"", "en-UK"},              {"C.UTF-8", "en-UK"},     {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"},
        {"zh_MO.UTF-8", "zh-Hant"}, {"zh-Hant", "zh-Hant"},   {"zh", "zh-Hans"},     {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_SG", "zh-Hans"},       {"ja_JP.UTF-8", "ja-JP"}, {"ko_KR.eucKR", "ko-KR"}, {"pt_PT.UTF-8", "pt-BR"},
        {"pt_BR", "pt-BR"},         {"de_AT.UTF-8", "de-DE"}, {"fr_CA.UTF-8@euro", "fr-FR"}, {"es_MX", "es-ES"},
        {"ru_RU.KOI8-R", "ru-RU"},  {"vi_VN", "vi-VN"},       {"id_ID.UTF-8", "id-ID"}, {"in_ID", "id-ID"},
        {"JA_jp", "ja-JP"},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemLanguage::CodeForLocale(c.locale), c.code) << c.locale;
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* locale;
    };
    // An empty variable is passed over like one that is not set, so the third row reaches LANG.
    const Case cases[] = {
        {"ru_RU.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"},
        {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // All three are set in every pass, since the machine running the tests may have its own
        // values.
        const ScopedVariable all("LC_ALL", c.all);
        const ScopedVariable messages("LC_MESSAGES", c.messages);
        const ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguage::FromEnvironment(), c.locale);
    }
}

}  // namespace
