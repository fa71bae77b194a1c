// A whole file read into memory in one go, for the decoders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// std::runtime_error "Cannot read <what> <file>" when it cannot be opened or read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::string_view what);

}  // namespace engine
