// A whole file read into memory in one go, for the decoders.
#include "engine/media/FileBytes.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace engine {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::string_view what) {
    const auto failed = [&] { return std::runtime_error("Cannot read " + std::string(what) + " " + file.string()); };
    // A directory opens as a stream too, with a nonsense size.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw failed();
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) throw failed();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) throw failed();
    return bytes;
}

}  // namespace engine
