// A text file that lines are appended to, moved aside to numbered files once it would pass its size limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace sdk {

// "name.ext" rotates to "name.1.ext", "name.1.ext" to "name.2.ext" and so on up to `keep`
// files; the oldest is dropped. Each line is flushed as it is written, so a crash keeps it.
class RotatingFile {
public:
    RotatingFile(std::filesystem::path file, std::uintmax_t limitBytes, int keep);

    // The line without its end; a line longer than the limit still goes into a file of its own.
    void Append(std::string_view line);

    const std::filesystem::path& file() const { return file_; }
    // The rotated file 1..keep of `file`.
    static std::filesystem::path RotatedPath(const std::filesystem::path& file, int index);

private:
    void Open();
    void Rotate();

    std::filesystem::path file_;
    std::uintmax_t limit_;
    int keep_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
    // One error line per failing stretch, not one per event.
    bool failing_ = false;
};

}  // namespace sdk
