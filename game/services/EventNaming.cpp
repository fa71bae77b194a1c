// The event, parameter and text rules of the analytics naming style.
#include "game/services/EventNaming.h"

#include <cstddef>

#include "engine/core/AsciiCase.h"

namespace game {

namespace {

constexpr std::size_t kMaxNameCharacters = 32;
// This character lies outside ASCII, so the ASCII lower-casing does not cover it and it needs a
// replacement of its own.
constexpr std::string_view kDotlessI = "\xC4\xB1";

// In UTF-8 a byte of the form 10xxxxxx continues a character, so counting the other bytes counts
// characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of non-ASCII characters count as letters, as they are in the regular expression's \w.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not replaced again. `from`
    // must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // This is the first byte of the character after the last one kept, so the cut never splits
        // a multi-byte character.
        if (characters == count) return text.substr(0, i);
        ++characters;
    }
    return text;
}

}  // namespace

std::string NormalizeEventName(std::string_view name) {
    // Cutting first is enough, because both replacements below swap one character for one and
    // cannot lengthen the name.
    std::string normal = engine::ToLowerAscii(FirstCharacters(name, kMaxNameCharacters));
    normal = ReplaceAll(std::move(normal), kDotlessI, "i");
    return ReplaceAll(std::move(normal), ".", "_");
}

std::string NormalizeParameterName(std::string_view name) { return engine::ToLowerAscii(name); }

std::string NormalizeParameterText(std::string_view text) {
    std::string normal;
    if (text.find('_') != std::string_view::npos) {
        normal = text;
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // "levelUp" becomes "level_up" and "level1Up" becomes "level1_up", while "Level Up"
            // gets no underscore because a space is not a word byte.
            if (c >= 'A' && c <= 'Z' && i > 0 && IsWordByte(text[i - 1])) normal += '_';
            normal += c;
        }
        normal = engine::ToLowerAscii(normal);
    }
    return ReplaceAll(std::move(normal), kDotlessI, "i");
}

}  // namespace game
