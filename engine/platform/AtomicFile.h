// Whole-file reads, and writes that replace a file all at once or not at all.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

struct FileWriteResult {
    std::error_code error;
    std::string message;  // says what failed and where; empty on success

    explicit operator bool() const { return !error; }
};

struct FileReadResult {
    std::string bytes;
    std::error_code error;  // std::errc::no_such_file_or_directory when the file is missing
    std::string message;

    explicit operator bool() const { return !error; }
};

class AtomicFile {
public:
    // Told after every chunk that reached the temporary file.
    using Progress = std::function<void(std::size_t written, std::size_t total)>;

    static constexpr std::size_t kChunkSize = 64 * 1024;
    // The whole name of a temporary beside its target, ".NAME.tmp-PID-XXXXXX"; group 1 is the
    // writer's process id, absent in the ".NAME.tmp-XXXXXX" of older builds.
    static constexpr std::string_view kTemporaryPattern = R"(\..+\.tmp-(?:(\d+)-)?[A-Za-z0-9]{6})";

    // Writes into a temporary file beside the target, syncs it, renames it over the
    // target and syncs the folder, so a crash or power loss leaves either the old
    // file or the new one. On failure the target is untouched and no temporary is left.
    static FileWriteResult Write(const std::filesystem::path& target, std::string_view bytes,
                                 const Progress& progress = {});

    static FileReadResult Read(const std::filesystem::path& file);
};

}  // namespace engine
