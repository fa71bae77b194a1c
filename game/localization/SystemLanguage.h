// The desktop's language, read from the locale variables, and the language code it starts the game in.
#pragma once

#include <string>
#include <string_view>

namespace game {

class SystemLanguage {
public:
    // The first set of LC_ALL, LC_MESSAGES and LANG (as the C library reads them for messages),
    // such as "ja_JP.UTF-8"; empty when none is.
    static std::string FromEnvironment();
    // The code of the supported language a locale asks for: "zh_TW" gives "zh-Hant", "zh_CN" and
    // plain "zh" give "zh-Hans", "pt_PT" gives "pt-BR"; any other language (and "C" or nothing) "en-UK".
    static std::string CodeForLocale(std::string_view locale);
};

}  // namespace game
