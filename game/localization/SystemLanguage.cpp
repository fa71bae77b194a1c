// The desktop's language and the code it maps to.
#include "game/localization/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/AsciiCase.h"

namespace game {

namespace {

constexpr std::string_view kEnglish = "en-UK";

// Language part of a POSIX locale ("pt_BR.UTF-8@euro" -> "pt").
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_-.@"));
}

// Region or script part ("zh_TW.UTF-8" -> "TW", "zh-Hant" -> "Hant").
std::string_view RegionPart(std::string_view locale) {
    const std::size_t start = locale.find_first_of("_-");
    if (start == std::string_view::npos) return {};
    const std::string_view rest = locale.substr(start + 1);
    return rest.substr(0, rest.find_first_of("_-.@"));
}

std::string ChineseCode(std::string_view locale) {
    const std::string region = engine::ToLowerAscii(RegionPart(locale));
    // Taiwan, Hong Kong and Macau write Traditional characters; the mainland and Singapore Simplified.
    for (const std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (region == traditional) return "zh-Hant";
    return "zh-Hans";
}

}  // namespace

std::string SystemLanguage::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

std::string SystemLanguage::CodeForLocale(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kCodes{{
        {"fr", "fr-FR"},
        {"de", "de-DE"},
        {"id", "id-ID"},
        {"ja", "ja-JP"},
        {"ko", "ko-KR"},
        {"pt", "pt-BR"},
        {"ru", "ru-RU"},
        {"es", "es-ES"},
        {"vi", "vi-VN"},
    }};
    const std::string language = engine::ToLowerAscii(LanguagePart(locale));
    if (language == "zh") return ChineseCode(locale);
    // "in" is the code Indonesian had before "id".
    if (language == "in") return "id-ID";
    for (const auto& [name, code] : kCodes)
        if (language == name) return std::string(code);
    return std::string(kEnglish);
}

}  // namespace game
