// Moving unreadable files aside under a time stamp and keeping only the newest copies.
#include "engine/platform/UnreadableFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& Pending() {
    static std::vector<fs::path> kept;
    return kept;
}

std::string Stamp(DateTime time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second());
    return text;
}

// The first free name of the copy: the stamp alone, then with "-2", "-3", ...
fs::path FreeName(const fs::path& file, const std::string& stamp) {
    const std::string base = file.string() + std::string(UnreadableFile::kMarker) + stamp;
    fs::path candidate = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// "<stamp>" is the first copy of its second, "<stamp>-N" the N-th: the key sorts them by age.
std::pair<std::string, long> Age(const std::string& suffix) {
    const std::size_t dash = suffix.find('-');
    if (dash == std::string::npos) return {suffix, 1};
    return {suffix.substr(0, dash), std::strtol(suffix.c_str() + dash + 1, nullptr, 10)};
}

}  // namespace

std::optional<fs::path> UnreadableFile::KeepAside(const fs::path& file, DateTime utcNow) {
    std::error_code error;
    // A folder in the file's place is not moved: it holds no save, and may hold anything.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const fs::path kept = FreeName(file, Stamp(utcNow));
    fs::rename(file, kept, error);
    if (error) {
        Log::Error("[UnreadableFile] Could not keep " + file.string() + " as " + kept.filename().string() + ": " +
                   error.message());
        return std::nullopt;
    }
    RemoveOldCopies(file);
    Pending().push_back(kept);
    return kept;
}

std::vector<fs::path> UnreadableFile::TakeKept() {
    std::vector<fs::path> kept;
    kept.swap(Pending());
    return kept;
}

void UnreadableFile::RemoveOldCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kMarker);
    std::vector<std::string> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) copies.push_back(std::move(name));
    }
    if (copies.size() <= kKept) return;
    std::sort(copies.begin(), copies.end(), [&prefix](const std::string& a, const std::string& b) {
        return Age(a.substr(prefix.size())) < Age(b.substr(prefix.size()));
    });
    for (std::size_t i = 0; i + kKept < copies.size(); ++i) {
        fs::remove(file.parent_path() / copies[i], error);
        if (error) Log::Error("[UnreadableFile] Could not remove the old copy " + copies[i] + ": " + error.message());
    }
}

}  // namespace engine
