// Atomic replace through a synced temporary file and rename; plain whole-file reads.
#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Replaces files through a temporary in the same folder and reads whole files into memory. Writing
// goes in a fixed order: fill the temporary, sync it, close it, rename it over the target, then
// sync the folder. A failure before the rename removes the temporary and leaves the target alone.
// Descriptors are owned by a small guard, so early returns close them, and errors come back as a
// code with a readable message.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two owners of one number would close it twice, and by then it could belong to another open
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a late write error, so the writer checks it.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// Call this right after the failed step, since later system calls may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Gives text such as "cannot write /data/a.txt: sync failed: Input/output error"; an empty step is
// left out.
std::string Describe(std::string_view action, const std::filesystem::path& file, std::string_view step,
                     const std::error_code& error) {
    std::string text = "cannot " + std::string(action) + " " + file.string();
    if (!step.empty()) text += ": " + std::string(step);
    return text + ": " + error.message();
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A write may take only part of the data. If 40,000 of 65,536 bytes are accepted, the next
        // round offers the remaining 25,536.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileWriteResult AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes,
                                  const Progress& progress) {
    auto fail = [&](std::string_view step, std::error_code error) {
        return FileWriteResult{error, Describe("write", target, step, error)};
    };
    if (!target.has_filename()) return fail("no file name", std::make_error_code(std::errc::invalid_argument));

    std::filesystem::path folder = target.parent_path();
    // A bare name such as "a.txt" has no parent, yet the temporary name and the folder sync below
    // need one.
    if (folder.empty()) folder = ".";
    // The process id in the name lets a later start tell a dead writer's leftover from a live one's.
    std::string tempName = folder.string();
    // For /data/save.json and process 4321 this gives /data/.save.json.tmp-4321-XXXXXX. The shape
    // must keep matching kTemporaryPattern, and the shared folder keeps the rename within one file
    // system.
    tempName.append("/.").append(target.filename().string()).append(".tmp-").append(std::to_string(::getpid())).append("-XXXXXX");
    // mkostemp replaces the X's in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> templ(tempName.begin(), tempName.end());
    templ.push_back('\0');

    FileDescriptor file(::mkostemp(templ.data(), O_CLOEXEC));
    if (!file.valid()) return fail("cannot create a temporary file", LastError());
    const std::filesystem::path temp(templ.data());

    auto failAndRemove = [&](std::string_view step) {
        // Saved first because the close and unlink below can change errno.
        std::error_code error = LastError();
        if (file.valid()) file.Close();
        ::unlink(temp.c_str());
        return fail(step, error);
    };

    // 150,000 bytes report progress at 65,536, 131,072 and 150,000. Empty content skips the loop
    // and still replaces the target with an empty file.
    for (std::size_t written = 0; written < bytes.size();) {
        std::size_t chunk = std::min(kChunkSize, bytes.size() - written);
        if (!WriteAll(file.get(), bytes.data() + written, chunk)) return failAndRemove("write failed");
        written += chunk;
        if (progress) progress(written, bytes.size());
    }
    // Syncing before the rename keeps the target's name from pointing at content that has not
    // reached the disk.
    if (::fsync(file.get()) != 0) return failAndRemove("sync failed");
    if (file.Close() != 0) return failAndRemove("close failed");
    if (::rename(temp.c_str(), target.c_str()) != 0) return failAndRemove("rename failed");

    // The new content is in place now; only its survival of a power cut depends on this.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is only logged and the write still counts as successful, because the target
    // has already been replaced.
    if (!dir.valid() || ::fsync(dir.get()) != 0) {
        std::error_code error = LastError();
        Log::Warning("[AtomicFile] " + Describe("sync the folder of", target, "", error));
    }
    return {};
}

FileReadResult AtomicFile::Read(const std::filesystem::path& file) {
    auto fail = [&](std::string_view step) {
        std::error_code error = LastError();
        return FileReadResult{{}, error, Describe("read", file, step, error)};
    };
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) return fail("");

    FileReadResult result;
    struct stat info {};
    // The size is only a hint: it is 0 when unknown, and the loop reads until the end whatever it
    // says.
    std::size_t expected = ::fstat(in.get(), &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    std::size_t size = 0;
    for (;;) {
        // One byte beyond the expected size lets the end show up without a second resize.
        if (result.bytes.size() == size) result.bytes.resize(std::max(size + kChunkSize, expected + 1));
        // For a 100,000-byte file the buffer starts at 100,001. The first read can fill 100,000,
        // and the next one, offered the spare byte, returns 0.
        ssize_t n = ::read(in.get(), result.bytes.data() + size, result.bytes.size() - size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("");
        }
        size += static_cast<std::size_t>(n);
    }
    result.bytes.resize(size);
    return result;
}

}  // namespace engine
