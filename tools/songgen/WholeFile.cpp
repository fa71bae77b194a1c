// Files written whole: a reader sees the old file or the new one, never half of one.
#include "tools/songgen/WholeFile.h"

#include <fstream>
#include <stdexcept>

namespace game::songgen {

void WriteWhole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error("cannot write " + part.string());
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) throw std::runtime_error("cannot replace " + file.string() + ": " + error.message());
}

void WriteWhole(const std::filesystem::path& file, std::string_view text) {
    WriteWhole(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace game::songgen
