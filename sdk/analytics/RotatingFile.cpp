// Appending with size-based rotation.
#include "sdk/analytics/RotatingFile.h"

#include "engine/core/Log.h"

#include <system_error>
#include <utility>

namespace sdk {

RotatingFile::RotatingFile(std::filesystem::path file, std::uintmax_t limitBytes, int keep)
    : file_(std::move(file)), limit_(limitBytes), keep_(keep) {
    Open();
}

std::filesystem::path RotatingFile::RotatedPath(const std::filesystem::path& file, int index) {
    return file.parent_path() / (file.stem().string() + "." + std::to_string(index) + file.extension().string());
}

void RotatingFile::Open() {
    std::error_code ec;
    const std::uintmax_t existing = std::filesystem::file_size(file_, ec);
    size_ = ec ? 0 : existing;
    out_.close();
    out_.clear();
    out_.open(file_, std::ios::binary | std::ios::app);
}

void RotatingFile::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::remove(RotatedPath(file_, keep_), ec);
    for (int index = keep_ - 1; index >= 1; --index) {
        const std::filesystem::path from = RotatedPath(file_, index);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, RotatedPath(file_, index + 1), ec);
    }
    std::filesystem::rename(file_, RotatedPath(file_, 1), ec);
    if (ec) engine::Log::Error("[EventLog] Cannot rotate " + file_.string() + ": " + ec.message());
    Open();
}

void RotatingFile::Append(std::string_view line) {
    const std::uintmax_t bytes = line.size() + 1;
    if (size_ > 0 && size_ + bytes > limit_) Rotate();
    if (!out_.is_open() || !out_) Open();
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
    out_.flush();
    if (!out_) {
        if (!failing_) engine::Log::Error("[EventLog] Cannot write " + file_.string());
        failing_ = true;
        return;
    }
    failing_ = false;
    size_ += bytes;
}

}  // namespace sdk
