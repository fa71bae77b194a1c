// What FileExtend needs of a codec that turns an object graph into save-file bytes and back.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Encode gives the whole file. Decode gives nothing for a stored null root and throws (with a
// message saying why) for bytes that are malformed or whose root is not a T.
template <class Codec, class T>
concept SaveCodec = requires(const T& data, std::string_view bytes) {
    { Codec::Encode(data) } -> std::convertible_to<std::string>;
    { Codec::Decode(bytes) } -> std::same_as<std::optional<T>>;
};

}  // namespace game
