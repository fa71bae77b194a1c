// Code points of UTF-8 text, for font coverage and text that must not split a character.
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Reads text one sequence at a time: the lead byte gives the length and the first bits, and each
// following byte adds six more. What fails a check becomes this code point, and reading resumes
// one byte later.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass consumes at least one byte and adds one code point, so the byte count is enough
    // room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        // Lowest code point that needs this length; C0 80 would decode to 0, below 0x80, and is
        // refused.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            smallest = 0x10000;
        }
        // A stray continuation byte matches no lead pattern and keeps length 0. The size test
        // keeps the loop below from reading past the end.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            // E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
            point = (point << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode are refused like broken bytes.
        valid = valid && point >= smallest && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(point);
        i += length;
    }
    return out;
}

}  // namespace engine
