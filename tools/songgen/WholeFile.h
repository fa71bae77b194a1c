// Files written whole: a reader sees the old file or the new one, never half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace game::songgen {

// Writes beside the file and renames over it; std::runtime_error on failure.
void WriteWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void WriteWhole(const std::filesystem::path& file, std::string_view text);

}  // namespace game::songgen
