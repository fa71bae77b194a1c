// File service routines: the stall watch, the cache rules, decoding off the main thread.
#include "game/core/FileExtend.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <future>
#include <iomanip>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/media/OggDecoder.h"
#include "engine/media/PngCodec.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"

namespace game {

namespace fs = std::filesystem;
using engine::HttpRequest;
using engine::HttpResult;
using engine::Log;
using engine::Routine;
using engine::Wait;

namespace {

using ClipPointer = std::shared_ptr<engine::PcmClip>;
using TexturePointer = std::shared_ptr<engine::Texture>;

// The tail of a message: callers put the file name in front of it.
constexpr const char* kRefusedName = "refused: the name must stay inside the data folder";
constexpr const char* kEmptyBody = "The body is empty";

// What a load hands to Deliver. It starts as Fail, so a load that simply returns early has failed,
// and success has to be set explicitly together with the value.
template <class T>
struct Outcome {
    T value{};
    FileStatus status = FileStatus::Fail;
};

// Runs a load that fills its outcome and calls back exactly once, also when the load throws.
// The callback stays outside the try, so a callback that throws is not called a second time.
template <class T, class Body>
Routine Deliver(std::function<void(T, FileStatus)> callback, std::string failure, Body body) {
    // The outcome lives in this coroutine's frame and the body fills it by reference, so it
    // outlasts every wait inside the load.
    Outcome<T> out;
    try {
        co_await body(out);
    } catch (const std::exception& e) {
        Log::Error(failure + e.what());
        // Drops a value that was half filled before the throw, so the callback gets an empty value
        // with the Exception status.
        out = Outcome<T>{};
        out.status = FileStatus::Exception;
    }
    if (callback) callback(std::move(out.value), out.status);
}

// Ends when the request is done, or sets `stalled` once its progress has stood still for
// `limit` seconds of game time: a slow transfer that keeps moving never stalls, and a time
// scale of 0 stops the watch.
Routine WatchProgress(const HttpRequest& transfer, double limit, bool& stalled) {
    // Starting from 0 means that a server which never sends a byte counts as standing still from
    // the first frame on.
    double last = 0.0;
    double still = 0.0;
    while (!transfer.isDone()) {
        const double progress = transfer.downloadProgress();
        // An exact comparison is enough: the smallest movement resets the count. With a limit of
        // 10, progress that changes every 9 seconds goes on, while 10 seconds at one value end the
        // watch.
        if (progress != last) {
            last = progress;
            still = 0.0;
        } else {
            still += engine::Time::deltaTime();
        }
        // Tested before the wait, so a limit of 0 or less stalls an unfinished request on the
        // first pass.
        if (still >= limit) {
            stalled = true;
            co_return;
        }
        // Raised only while the request is still running. Once it is done the loop ends without
        // another call, so listeners cannot rely on seeing a final 1.
        FileExtend::OnProcessChanged.Invoke(static_cast<float>(last));
        co_await Wait::NextFrame();
    }
}

// Decoding a whole song takes long enough to drop frames, so it runs on a worker thread.
// Work with owning captures is named before the co_await (see Wait::Until for why).
template <class R, class Work>
Routine InBackground(R& result, Work work) {
    // The launch policy is needed: without it std::async may defer the work, wait_for would then
    // report deferred and the wait below would never end. If this routine is destroyed early, the
    // future's destructor blocks until the worker has finished, so the result is never written to
    // a dead frame.
    std::future<R> job = std::async(std::launch::async, std::move(work));
    co_await Wait::Until([&job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // get() rethrows on the waiting side whatever the work threw, which is how decode errors reach
    // the catch blocks of the loads.
    result = job.get();
}

// The stall watch or the transfer's own deadline ended it.
bool TimedOut(const HttpRequest& transfer, bool stalled) { return stalled || transfer.result() == HttpResult::TimedOut; }

// Reads the download limit from the environment. Unset or empty text gives the default silently,
// while unusable text gives the default with an error in the log. "64" becomes 64 * 1048576 =
// 67108864 bytes.
std::uint64_t DownloadLimitBytes() {
    constexpr std::uint64_t kMegabyte = 1 << 20;
    const char* text = std::getenv(FileExtend::kDownloadLimitVariable);
    if (!text || *text == '\0') return FileExtend::kDefaultDownloadLimitMb * kMegabyte;
    const std::string_view value(text);
    std::uint64_t megabytes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
    // from_chars accepts no leading blank and no sign for an unsigned target, and `end` must reach
    // the end of the text, so " 64", "-1" and "64MB" are refused. The last test keeps the
    // multiplication below from wrapping round.
    if (error != std::errc() || end != value.data() + value.size() || megabytes == 0 ||
        megabytes > std::numeric_limits<std::uint64_t>::max() / kMegabyte) {
        Log::Error(std::string("[FileHelper] ") + FileExtend::kDownloadLimitVariable + " \"" + text +
                   "\" refused: it must be a whole number of megabytes above 0; the limit stays " +
                   std::to_string(FileExtend::kDefaultDownloadLimitMb) + " MB");
        return FileExtend::kDefaultDownloadLimitMb * kMegabyte;
    }
    return megabytes * kMegabyte;
}

// Why a complete download must not take the cache file's place: an empty body is nothing
// found, and an OGG without its end is a cut transfer that a missing length let through.
engine::HttpOptions DownloadRules(FileExtend::CacheCheck check) {
    // A copy of the shared limits, so the body check added here applies to this download alone.
    engine::HttpOptions rules = FileExtend::TransferLimits();
    rules.checkBody = [ogg = check == FileExtend::CacheCheck::WholeOgg](const fs::path& part) -> std::string {
        std::error_code error;
        // A size that cannot be read is not taken for an empty body; the error flag tells the two
        // apart.
        if (fs::file_size(part, error) == 0 && !error) return kEmptyBody;
        if (ogg && !engine::OggDecoder::FileEndsComplete(part))
            return "The OGG data is cut short: it does not reach the end of its stream";
        // An empty text means no objection.
        return {};
    };
    return rules;
}

// Checks a slash-separated name piece by piece: "songs/a.ogg" passes only if "songs" and "a.ogg"
// are both plain file names. On the last piece find gives npos, and substr cuts the oversized
// count down to the end of the text.
bool StaysInside(std::string_view relative) {
    if (relative.empty()) return false;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find('/', start);
        if (!engine::IsPlainFileName(relative.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Plain allows a single file name, Relative also subfolders. Downloads and EnsureCached use Plain;
// the audio and byte loads use Relative.
enum class NameRule { Plain, Relative };

// Turns a name into a path in the data folder, or logs the refusal under the operation's name and
// returns nothing. Callers only have to stop, as the failure is already reported.
std::optional<fs::path> CacheFile(const std::string& fileName, NameRule rule, const std::string& operation) {
    const bool allowed = rule == NameRule::Plain ? engine::IsPlainFileName(fileName) : StaysInside(fileName);
    if (allowed) return FileExtend::FileNameToPath(fileName);
    Log::Error(operation + ": file name \"" + fileName + "\" " + kRefusedName);
    return std::nullopt;
}

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool IsRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsHttpUrl(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    const std::string scheme = engine::ToLowerAscii(url.substr(0, colon));
    return scheme == "http" || scheme == "https";
}

// A URL keeps its scheme (the request refuses all but http, https and file); a path on the
// device is read as a local file.
std::string SourceOf(const std::string& url) {
    return url.find("://") == std::string::npos ? "file://" + url : url;
}

// The cached file of a load, or the load's own source.
std::string LoadSource(const fs::path& cache, const std::string& url) {
    // An existing cache file wins over the URL, so the network is used only when the file is
    // absent.
    return IsRegularFile(cache) ? "file://" + cache.string() : SourceOf(url);
}

// Removes the cache file when a load with the delete flag ends without success, whichever way
// it ends, so the next attempt downloads it again.
class CacheCleanup {
public:
    // Keeps a reference to the status, not its value, because the result is known only when the
    // load ends. The outcome it belongs to must outlive this object; in the loads it sits in
    // Deliver's frame.
    CacheCleanup(fs::path file, bool enabled, const FileStatus& status)
        : file_(std::move(file)), enabled_(enabled), status_(status) {}
    ~CacheCleanup() {
        // When an exception unwinds the load, the status is still Fail, since Deliver sets
        // Exception later, so the file goes in that case too. Deleting a file that was never
        // cached is no error and logs nothing.
        if (enabled_ && status_ != FileStatus::Success) FileExtend::DeleteFile(file_);
    }
    CacheCleanup(const CacheCleanup&) = delete;
    CacheCleanup& operator=(const CacheCleanup&) = delete;

private:
    fs::path file_;
    bool enabled_;
    const FileStatus& status_;
};

// Two downloads into one cache file would write the same partial file.
std::set<fs::path>& FilesBeingDownloaded() {
    // Shared by all downloads and not locked, so claims and lookups have to stay on one thread.
    static std::set<fs::path> files;
    return files;
}

// Marks a file as being downloaded for as long as the object lives, so every exit of Download
// releases it. The set does not count claims: a second claim on the same path would be lifted by
// the end of the first, which is why Download waits for the path to be free before claiming it.
class DownloadClaim {
public:
    explicit DownloadClaim(fs::path file) : file_(std::move(file)) { FilesBeingDownloaded().insert(file_); }
    ~DownloadClaim() { FilesBeingDownloaded().erase(file_); }
    DownloadClaim(const DownloadClaim&) = delete;
    DownloadClaim& operator=(const DownloadClaim&) = delete;

private:
    fs::path file_;
};

// As the clip length reads in the log of the original runtime: up to 7 significant digits.
std::string LengthText(double seconds) {
    std::ostringstream text;
    // The cast to float comes first, then trailing zeros are dropped: 12.5 reads "12.5" and 3.0
    // reads "3".
    text << std::setprecision(7) << static_cast<float>(seconds);
    return text.str();
}

// Fetches one URL into the data folder and yields the file's path. The strings are taken by value
// so that they live in the coroutine's frame across the waits.
Routine Download(Outcome<std::string>& out, std::string fileName, std::string url, float timeOut,
                 FileExtend::CacheCheck check) {
    const auto path = CacheFile(fileName, NameRule::Plain, "[FileHelper] DODownloadFile");
    if (!path) co_return;
    // A second request for the same file waits for the first instead of failing. If the first
    // succeeded, the file check that follows answers it without a transfer; if not, it makes its
    // own attempt.
    if (FilesBeingDownloaded().contains(*path)) {
        const auto otherDone = [file = *path] { return !FilesBeingDownloaded().contains(file); };
        co_await Wait::Until(otherDone);
    }
    // Comes before the URL checks, so a file already cached is delivered even with an empty or
    // unusable address.
    if (IsRegularFile(*path)) {
        out = {path->string(), FileStatus::Success};
        co_return;
    }
    if (url.empty()) {
        Log::Error("[FileHelper] DODownloadFile: url is Null or empty");
        co_return;
    }
    if (!IsHttpUrl(url)) {
        Log::Error("[FileHelper] DODownloadFile -> request error: only http and https addresses are downloaded " + url);
        co_return;
    }
    Log::Info("[FileHelper] DODownloadFile->url: " + url);
    // Taken after the last early return that needs no transfer. It is declared before the request
    // and therefore destroyed after it, so a waiting download starts only when the request and its
    // partial file are gone.
    const DownloadClaim claim(*path);
    // Leaving this routine by any way destroys the request, which aborts it and removes its
    // partial file.
    const auto transfer = std::make_shared<HttpRequest>(url, *path, DownloadRules(check));
    // AbortDownload finds the transfer through this. It is replaced by each new download, so an
    // abort reaches the one started last, and it does not keep the request alive.
    FileExtend::request = transfer;
    bool stalled = false;
    // timeOut limits the time without progress, not the whole duration; the total is bounded by
    // the deadline in the transfer limits.
    co_await WatchProgress(*transfer, timeOut, stalled);
    if (TimedOut(*transfer, stalled)) {
        Log::Error("[FileHelper] DODownloadFile -> TimeOut: " + path->string());
        out.status = FileStatus::TimeOut;
        co_return;
    }
    if (transfer->result() != HttpResult::Success) {
        Log::Error("[FileHelper] DODownloadFile -> request error: " + transfer->error() + " " + url);
        // A body refused with no bytes received was an empty one and is reported as NotFound. A
        // cut OGG is refused too but has bytes, so it stays Fail.
        if (transfer->result() == HttpResult::BadBody && transfer->downloadedBytes() == 0)
            out.status = FileStatus::NotFound;
        co_return;
    }
    Log::Info("Successfully downloaded and saved to " + path->string() + "\n url: " + url);
    out = {path->string(), FileStatus::Success};
}

// Reads the cached file or the URL into memory, decodes it on a worker and accepts only a clip
// that is long enough. The reason for a failure after the transfer goes into loadError as readable
// text, beside the status.
Routine LoadAudioClip(Outcome<ClipPointer>& out, std::string url, std::string fileName, bool deleteIfError) {
    if (url.empty()) {
        Log::Error("[FileHelper] DOLoadAudioClip: url is Null or empty");
        co_return;
    }
    Log::Info("[FileHelper] DOLoadAudioClip: " + url);
    FileExtend::loadError.clear();
    const auto path = CacheFile(fileName, NameRule::Relative, "[FileHelper] DOLoadAudioClip");
    if (!path) co_return;
    // Declared before the request, so the request is destroyed first and the cache file is removed
    // last.
    const CacheCleanup cleanup(*path, deleteIfError, out.status);
    const std::string source = LoadSource(*path, url);
    // The empty path keeps the body in memory instead of writing it to a file.
    auto transfer = std::make_unique<HttpRequest>(source, fs::path(), FileExtend::TransferLimits());
    bool stalled = false;
    co_await WatchProgress(*transfer, FileExtend::kLoadTimeOut, stalled);
    if (TimedOut(*transfer, stalled)) {
        Log::Error("[FileHelper] DOLoadAudioClip: " + source + " TimeOut");
        out.status = FileStatus::TimeOut;
        co_return;
    }
    if (transfer->result() != HttpResult::Success) {
        Log::Error("[FileHelper] DOLoadAudioClip: " + transfer->error() + "\n" + source);
        FileExtend::loadError = source + " cannot be read: " + transfer->error();
        co_return;
    }
    ClipPointer clip;
    // Noted before TakeBytes hands the data over, because the error text further down needs to
    // know whether there was any.
    const bool empty = transfer->bytes().empty();
    // The bytes and the name move into the closure, so the worker shares nothing with this routine
    // or the request.
    auto decode = [bytes = transfer->TakeBytes(), name = path->stem().string()] {
        return std::make_shared<engine::PcmClip>(engine::OggDecoder::DecodePcm(bytes, name));
    };
    try {
        // Only runtime errors are handled here, as unreadable data. Anything else, such as running
        // out of memory, passes on to Deliver and ends as Exception.
        co_await InBackground(clip, std::move(decode));
    } catch (const std::runtime_error& error) {
        clip = nullptr;
        FileExtend::loadError = source + (empty ? " is empty" : " is not a readable OGG Vorbis file: " + std::string(error.what()));
    }
    // The request has served its purpose; it is released before the wait that follows.
    transfer.reset();
    if (!clip) {
        Log::Error("[FileHelper] DOLoadAudioClip -> clip null:" + source);
        if (FileExtend::loadError.empty()) FileExtend::loadError = source + " is not a readable OGG Vorbis file";
        co_return;
    }
    // The clip is whole once decoded; a frame's wait keeps the callback out of the caller's frame.
    co_await Wait::NextFrame();
    // A clip that decodes but is too short stays a Fail, so with the delete flag its cache file is
    // removed as well.
    if (clip->samples() == 0 || clip->length() < FileExtend::kMinimumClipSeconds) {
        FileExtend::loadError = source + " is " + LengthText(clip->length()) + " s long; a song needs at least " +
                                LengthText(FileExtend::kMinimumClipSeconds) + " s";
        Log::Error("[[FileHelper] DOLoadAudioClip -> samples " + std::to_string(clip->samples()) + " length :" +
                   LengthText(clip->length()) + " " + source);
        co_return;
    }
    out = {std::move(clip), FileStatus::Success};
}

// Same path as the audio load, without decoding: the raw body is the result.
Routine LoadBytes(Outcome<FileExtend::Bytes>& out, std::string url, std::string fileName, bool deleteIfError) {
    if (url.empty()) {
        Log::Error("[FileHelper] DOLoadBytes: url is Null or empty");
        co_return;
    }
    Log::Info("[FileHelper] DOLoadBytes: " + url);
    const auto path = CacheFile(fileName, NameRule::Relative, "[FileHelper] DOLoadBytes");
    if (!path) co_return;
    const CacheCleanup cleanup(*path, deleteIfError, out.status);
    const std::string source = LoadSource(*path, url);
    const auto transfer = std::make_unique<HttpRequest>(source, fs::path(), FileExtend::TransferLimits());
    bool stalled = false;
    co_await WatchProgress(*transfer, FileExtend::kLoadTimeOut, stalled);
    if (TimedOut(*transfer, stalled)) {
        Log::Error("[FileHelper] DOLoadBytes: " + source + " TimeOut");
        out.status = FileStatus::TimeOut;
        co_return;
    }
    FileExtend::Bytes body = transfer->TakeBytes();
    // An empty body is a failure even when the request succeeded, and the two differ only in
    // status: NotFound for the empty body, Fail for a failed request.
    if (transfer->result() != HttpResult::Success || body.empty()) {
        Log::Error("[FileHelper] DOLoadBytes FAIL: " + transfer->error() + "\n" + source);
        if (transfer->result() == HttpResult::Success) out.status = FileStatus::NotFound;
        co_return;
    }
    Log::Info("[FileHelper] DOLoadBytes DONE " + source);
    out = {std::move(body), FileStatus::Success};
}

// Takes no cache name: the picture is read from its source on each call, and nothing is stored or
// deleted.
Routine LoadTexture(Outcome<TexturePointer>& out, std::string url) {
    const auto transfer = std::make_unique<HttpRequest>(SourceOf(url), fs::path(), FileExtend::TransferLimits());
    bool stalled = false;
    co_await WatchProgress(*transfer, FileExtend::kLoadTimeOut, stalled);
    if (TimedOut(*transfer, stalled)) {
        Log::Error("[FileHelper] DOLoadTexture: " + url + " TimeOut");
        out.status = FileStatus::TimeOut;
        co_return;
    }
    if (transfer->result() != HttpResult::Success) {
        Log::Error("[FileHelper] DOLoadTexture: " + transfer->error() + "\n" + url);
        co_return;
    }
    TexturePointer texture;
    auto decode = [bytes = transfer->TakeBytes()] {
        return std::make_shared<engine::Texture>(engine::PngCodec::Load(bytes));
    };
    try {
        // The PNG is decoded on a worker like the audio; broken data is logged and leaves the
        // status at Fail.
        co_await InBackground(texture, std::move(decode));
    } catch (const std::runtime_error& e) {
        Log::Error(std::string("[FileHelper] DOLoadTexture: ") + e.what() + "\n" + url);
        co_return;
    }
    Log::Info("[FileHelper] DOLoadTexture:  " + url);
    out = {std::move(texture), FileStatus::Success};
}

// Packaged text assets lose their extension in the resource name.
template <class T>
std::vector<std::string> ResourceSuffixes() {
    // The suffixes are tried in order and the first existing file wins. For text, "levels" means
    // levels.json, then levels.txt, then levels itself. Clips and textures have a single suffix,
    // so their names must come without it: "a.ogg" would look for a.ogg.ogg.
    if constexpr (std::is_same_v<T, engine::PcmClip>)
        return {".ogg"};
    else if constexpr (std::is_same_v<T, engine::Texture>)
        return {".png"};
    else
        return {".json", ".txt", ""};
}

// Runs on the worker thread and reports failure by throwing, which InBackground carries back to
// LoadResource. Being `if constexpr`, only the branch for T is compiled with its return type:
// shared pointers for clips and textures, a plain value for text and bytes.
template <class T>
FileExtend::Loaded<T> ReadResource(const fs::path& file) {
    if constexpr (std::is_same_v<T, engine::PcmClip>) {
        return std::make_shared<engine::PcmClip>(engine::OggDecoder::DecodePcmFile(file));
    } else if constexpr (std::is_same_v<T, engine::Texture>) {
        return std::make_shared<engine::Texture>(engine::PngCodec::LoadFile(file));
    } else {
        engine::FileReadResult read = engine::AtomicFile::Read(file);
        // Thrown as a runtime_error because that is the type LoadResource catches and turns into
        // Fail.
        if (!read) throw std::runtime_error(read.message);
        return T(read.bytes.begin(), read.bytes.end());
    }
}

template <class T>
Routine LoadResource(Outcome<FileExtend::Loaded<T>>& out, std::string name) {
    if (!StaysInside(name)) {
        Log::Error("[FileHelper] DOGetRes: resource name \"" + name + "\" refused: it must stay inside the assets folder");
        co_return;
    }
    const fs::path base = engine::AppPaths::AssetsFolder() / name;
    std::optional<fs::path> found;
    for (const std::string& suffix : ResourceSuffixes<T>()) {
        fs::path candidate = base;
        // += appends to the last name without a separator and leaves dots in it alone: "stage.1"
        // becomes "stage.1.json", where replace_extension would give "stage.json".
        candidate += suffix;
        if (IsRegularFile(candidate)) {
            found = std::move(candidate);
            break;
        }
    }
    if (!found) {
        // Lets callers tell an absent resource from one that exists but cannot be read, which
        // stays Fail.
        out.status = FileStatus::NotFound;
        co_return;
    }
    FileExtend::Loaded<T> value;
    auto read = [file = *found] { return ReadResource<T>(file); };
    try {
        co_await InBackground(value, std::move(read));
    } catch (const std::runtime_error& e) {
        Log::Error("[FileHelper] DOGetRes: " + name + " " + e.what());
        co_return;
    }
    out = {std::move(value), FileStatus::Success};
}

}  // namespace

// Joins without checking. An absolute name would replace the data folder altogether, so names have
// to pass IsPlainFileName or StaysInside first, as the callers here see to.
fs::path FileExtend::FileNameToPath(std::string_view fileName) { return engine::AppPaths::DataFolder() / fileName; }

engine::HttpOptions& FileExtend::TransferLimits() {
    // Built on the first call, so the environment variable is read once. The caller gets a
    // reference to the one shared object: a change made through it affects later transfers.
    static engine::HttpOptions limits{DownloadLimitBytes(), kTransferDeadline, {}, {}};
    return limits;
}

bool FileExtend::WriteSaveFile(const std::string& fileName, std::string_view bytes) {
    // The bare name is checked before ".gd" is added; callers pass names without that ending.
    if (!engine::IsPlainFileName(fileName)) {
        LogSaveException(fileName, kRefusedName);
        return false;
    }
    const fs::path path = FileNameToPath(fileName + ".gd");
    if (const engine::FileWriteResult written = engine::AtomicFile::Write(path, bytes); !written) {
        LogSaveException(fileName, written.message);
        return false;
    }
    Log::Info("[SaveData] Done: " + fileName + " (" + std::to_string(bytes.size()) + " bytes to " + path.string() + ")");
    return true;
}

std::optional<std::string> FileExtend::ReadSaveFile(const std::string& fileName) {
    if (!engine::IsPlainFileName(fileName)) {
        LogLoadException(fileName, kRefusedName);
        return std::nullopt;
    }
    engine::FileReadResult read = engine::AtomicFile::Read(FileNameToPath(fileName + ".gd"));
    // Tested before the general failure, because a save that does not exist yet merits only a
    // warning. Both cases return nothing.
    if (read.error == std::errc::no_such_file_or_directory) {
        Log::Warning("[LoadData] Error " + fileName + " NOT found");
        return std::nullopt;
    }
    if (!read) {
        LogLoadException(fileName, read.message);
        return std::nullopt;
    }
    // The move is explicit because a member of a local variable is not moved automatically on
    // return.
    return std::move(read.bytes);
}

void FileExtend::LogSaveException(const std::string& fileName, std::string_view message) {
    Log::Error("[SaveData] Exception: " + fileName + " " + std::string(message));
}

void FileExtend::LogLoadDone(const std::string& fileName) { Log::Info("[LoadData] Done: " + fileName); }

void FileExtend::LogLoadException(const std::string& fileName, std::string_view message) {
    Log::Error("[LoadData]: Exception: " + fileName + " " + std::string(message));
}

void FileExtend::DeleteFile(const fs::path& path) {
    std::error_code error;
    // Removing a file that is not there sets no error, so only real failures are logged.
    fs::remove(path, error);
    if (error) Log::Error("[WWWWHeper] + Delete: " + error.message() + " " + path.string());
}

void FileExtend::DeleteData(const std::string& fileName) {
    if (!engine::IsPlainFileName(fileName)) {
        Log::Error("[WWWWHeper] + Delete: file name \"" + fileName + "\" " + kRefusedName);
        return;
    }
    DeleteFile(FileNameToPath(fileName + ".gd"));
}

std::string FileExtend::NetworkType() { return NetworkType(engine::Reachability::Current()); }

std::string FileExtend::NetworkType(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: network = "Mobile"; break;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: network = "Wifi"; break;
        // Every other value, including no connection at all, ends here. The text is also kept in
        // `network`, not just returned.
        default: network = "Unknow"; break;
    }
    return network;
}

std::string FileExtend::HideUrl(std::string_view url) {
    // `start` walks back over the slashes before the last three segments.
    std::size_t start = url.size();
    for (int seen = 0; seen < 3; ++seen) {
        // At 0 there is nothing left to search, and start - 1 would wrap round and make rfind
        // begin at the end again.
        const std::size_t slash = start == 0 ? std::string_view::npos : url.rfind('/', start - 1);
        // With exactly two slashes the text is already three segments and comes back whole, as
        // "a/b/c" does; with fewer the result is empty.
        if (slash == std::string_view::npos) return seen == 2 ? std::string(url) : std::string();
        start = slash;
    }
    return std::string(url.substr(start + 1));
}

Routine FileExtend::DODownload(PathCallback callback, std::string fileName, std::string url, float timeOut,
                               CacheCheck check) {
    // Built before the URL is moved into the closure below; the other wrappers keep the same
    // order. Deliver then holds the closure in its own frame for the whole load.
    std::string failure = "[FileHelper] DODownloadFile -> exception " + url + ": ";
    return Deliver<std::string>(std::move(callback), std::move(failure),
                                [fileName = std::move(fileName), url = std::move(url), timeOut, check](auto& out) {
                                    return Download(out, fileName, url, timeOut, check);
                                });
}

Routine FileExtend::DOLoadAudioClip(Callback<engine::PcmClip> callback, std::string url, std::string fileName,
                                    bool deleteIfError) {
    std::string failure = "[FileHelper] DOLoadAudioClip -> exception " + url + ": ";
    return Deliver<ClipPointer>(std::move(callback), std::move(failure),
                                [url = std::move(url), fileName = std::move(fileName), deleteIfError](auto& out) {
                                    return LoadAudioClip(out, url, fileName, deleteIfError);
                                });
}

Routine FileExtend::DOLoadBytes(Callback<Bytes> callback, std::string url, std::string fileName, bool deleteIfError) {
    std::string failure = "[FileHelper] DOLoadBytes -> exception " + url + ": ";
    return Deliver<Bytes>(std::move(callback), std::move(failure),
                          [url = std::move(url), fileName = std::move(fileName), deleteIfError](auto& out) {
                              return LoadBytes(out, url, fileName, deleteIfError);
                          });
}

Routine FileExtend::DOLoadTexture(Callback<engine::Texture> callback, std::string url) {
    std::string failure = "[FileHelper] DOLoadTexture -> exception " + url + ": ";
    return Deliver<TexturePointer>(std::move(callback), std::move(failure),
                                   [url = std::move(url)](auto& out) { return LoadTexture(out, url); });
}

Routine FileExtend::DOLoadSprite(SpriteCallback callback, std::string url) {
    TexturePointer texture;
    // The callback runs before this wait ends, so the reference to the local texture stays valid.
    // The status is not passed on: a failed load shows only as an empty sprite.
    co_await DOLoadTexture([&texture](TexturePointer loaded, FileStatus) { texture = std::move(loaded); },
                           std::move(url));
    std::optional<engine::Sprite> sprite;
    if (texture) sprite = engine::Sprite::Create(std::move(texture), engine::Vector2::zero());
    if (callback) callback(std::move(sprite));
}

template <class T>
Routine FileExtend::GetResource(Callback<T> callback, std::string fileName) {
    std::string failure = "[FileHelper] DOGetRes -> exception " + fileName + ": ";
    return Deliver<Loaded<T>>(std::move(callback), std::move(failure),
                              [fileName = std::move(fileName)](auto& out) { return LoadResource<T>(out, fileName); });
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line, and its suffix and reading rules above.
template Routine FileExtend::GetResource<std::string>(Callback<std::string>, std::string);
template Routine FileExtend::GetResource<FileExtend::Bytes>(Callback<Bytes>, std::string);
template Routine FileExtend::GetResource<engine::PcmClip>(Callback<engine::PcmClip>, std::string);
template Routine FileExtend::GetResource<engine::Texture>(Callback<engine::Texture>, std::string);

// Makes sure the file is in the data folder and returns its path. `path` and `status` belong to
// the caller and must live until the routine ends.
Routine FileExtend::EnsureCached(std::string fileName, std::string url, CacheCheck check, std::string& path,
                                 FileStatus& status) {
    const auto file = CacheFile(fileName, NameRule::Plain, "[FileHelper] DOGet");
    if (!file) {
        status = FileStatus::Fail;
        co_return;
    }
    if (IsRegularFile(*file)) {
        Log::Info("[FileHelper] DOGet: " + fileName + " is exit -> load");
        path = file->string();
        // Leaves `status` as the caller set it; only a refused name or a download writes to it.
        co_return;
    }
    Log::Info("[FileHelper] DOGet: fileName is not exit -> download");
    co_await DODownload(
        [&path, &status](std::string downloaded, FileStatus result) {
            path = std::move(downloaded);
            status = result;
        },
        std::move(fileName), std::move(url), kGetTimeOut, check);
}

void FileExtend::AbortDownload() {
    // The lock keeps the request alive during the abort, even if its routine lets go of it. A
    // finished or destroyed request makes the call do nothing.
    const std::shared_ptr<HttpRequest> running = request.lock();
    if (!running || running->isDone()) return;
    try {
        running->Abort();
        Log::Info("[FileHelper] AbortDownload");
    } catch (const std::exception& e) {
        Log::Error(std::string("[FileHelper] AbortDownload: ") + e.what());
    }
}

// The object that woke last becomes the instance.
void FileExtend::Awake() { instance = this; }

void FileExtend::OnDestroy() {
    // An older object destroyed later must not clear the pointer to its successor.
    if (instance == this) instance = nullptr;
}

}  // namespace game
