// Code points of UTF-8 text, for font coverage and text that must not split a character.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A malformed or truncated sequence gives U+FFFD for its first byte and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
