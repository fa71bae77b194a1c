// GET or POST over libcurl's multi interface (so Abort can wake the worker at once), or a local file read.
#include "engine/net/HttpRequest.h"

#include "engine/core/AsciiCase.h"

#include <curl/curl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Fetches a URL on a worker thread, into memory or a file, while the owner polls for progress. The
// HttpRequest constructor checks the scheme and starts RunHttp or RunFile on a heap-allocated
// Transfer, the state both threads share. Body bytes pass through Append, and each outcome goes
// through Finish, which settles the file, stores the result and sets done last. Until then the
// owner reads only atomics and the fields under the mutex; the body becomes readable once done is
// set. Abort raises a flag, wakes the worker and joins it, and the destructor relies on that.
template <auto Release>
struct Releaser {
    // unique_ptr calls this only for a handle that is not null.
    template <typename T>
    void operator()(T* handle) const { Release(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

// The number of bytes at which a download of unknown length shows as half done; see
// downloadProgress.
constexpr double kUnknownLengthScale = 256.0 * 1024.0;
// Also how much RunFile reads between two looks at the abort flag and the deadline.
constexpr std::size_t kFileChunk = 64 * 1024;
constexpr const char* kAborted = "Request aborted";

bool CurlReady() {
    // A function-local static is initialised once even when several threads arrive together, so
    // the global set-up runs a single time and its outcome is kept.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

enum class Scheme { Http, File };

// The scheme decides everything about safety, so it is checked here before curl sees the URL
// (curl would guess "http" for a URL without one).
std::optional<Scheme> SchemeOf(const std::string& url, std::string& error) {
    const auto colon = url.find(':');
    if (url.empty() || colon == std::string::npos || colon == 0) {
        error = "URL has no scheme: \"" + url + "\"";
        return std::nullopt;
    }
    const std::string scheme = ToLowerAscii(url.substr(0, colon));
    // Without this test "localhost:8080/a" would pass as a URL with the scheme "localhost"; here
    // it ends in the error below.
    const bool slashes = url.compare(colon, 3, "://") == 0;
    if (slashes && (scheme == "http" || scheme == "https")) return Scheme::Http;
    if (slashes && scheme == "file") return Scheme::File;
    error = "Unsupported URL scheme \"" + scheme + "\": only http, https and file URLs are fetched";
    return std::nullopt;
}

// A peer closing a TLS socket must give an error on this thread, not end the process.
void BlockBrokenPipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    // Affects the calling thread only, so it has to run on the worker itself.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool IsSuccessCode(long code) { return code >= 200 && code < 300; }

std::string TooLargeText(std::uint64_t limit) {
    return "The body is larger than the limit of " + std::to_string(limit) + " bytes";
}

std::string DeadlineText(std::chrono::milliseconds deadline) {
    return "The transfer did not end within its deadline of " + std::to_string(deadline.count()) + " ms";
}

}  // namespace

// Shared by the worker and the HttpRequest that owns it. The worker holds a plain pointer to it,
// so the thread must be joined before this is destroyed.
struct HttpRequest::Transfer {
    Transfer(std::filesystem::path target, HttpOptions rules) : destination(std::move(target)), options(std::move(rules)) {
        // With no destination the body stays in memory and partPath stays empty.
        if (!destination.empty()) partPath = PartFile(destination);
    }

    void RunHttp(const std::string& url);
    void RunFile(const std::filesystem::path& path);
    // Called once per transfer, as the last act of the worker or by the constructor when no worker
    // starts.
    void Finish(HttpResult outcome, std::string text);

    // Static because curl takes plain C function pointers; self carries the Transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t);

    // Body bytes into memory or the partial file; false when the file cannot take them.
    bool Append(const char* data, std::size_t size);
    // A file that cannot be opened leaves the stream failed, which the writes then report.
    void OpenFile();
    std::string WriteError() const { return "Cannot write the download to " + partPath.string(); }
    // Why the complete body in the partial file is refused; empty when it is taken.
    std::string CheckBody() const;

    // Touched by the worker only, until done is set.
    std::filesystem::path destination;
    std::filesystem::path partPath;
    // Const, so no thread can change it during a transfer. curl also reads the POST body straight
    // from here.
    const HttpOptions options;
    std::ofstream file;
    // This flag and tooLarge record why a callback stopped the transfer, since curl itself only
    // reports that one did.
    bool writeFailed = false;
    bool tooLarge = false;
    std::vector<std::uint8_t> body;
    std::string statusLine;

    // Made before the worker starts and kept until after it is joined, so Abort can wake it at any
    // moment.
    MultiHandle multi;
    std::atomic<bool> done{false};
    std::atomic<bool> abort{false};
    // Counts only bytes that Append has stored, so it does not pass options.maxBytes.
    std::atomic<std::uint64_t> received{0};
    // -1 while the length is unknown.
    std::atomic<std::int64_t> expected{-1};
    // 0 until a status line arrives, and throughout for file URLs.
    std::atomic<long> code{0};

    // Guards result and error.
    mutable std::mutex mutex;
    HttpResult result = HttpResult::InProgress;
    std::string error;
};

bool HttpRequest::Transfer::Append(const char* data, std::size_t size) {
    // Written as a subtraction, which cannot wrap because received never exceeds the limit, where
    // a sum could overflow. With a limit of 100 and 90 received, 10 more bytes are taken and 11
    // are refused.
    if (size > options.maxBytes - received.load()) {
        tooLarge = true;
        return false;
    }
    if (destination.empty()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        body.insert(body.end(), bytes, bytes + size);
    } else {
        // Opened at the first stored byte, so a request that fails earlier creates no file.
        if (!file.is_open()) OpenFile();
        file.write(data, static_cast<std::streamsize>(size));
        if (!file) {
            writeFailed = true;
            return false;
        }
    }
    // Added after the write, so progress counts only what was kept.
    received.fetch_add(size);
    return true;
}

std::string HttpRequest::Transfer::CheckBody() const {
    if (!options.checkBody) return {};
    // Runs on the worker, where an escaping exception would end the process; it becomes a refusal
    // instead.
    try {
        return options.checkBody(partPath);
    } catch (const std::exception& e) {
        return e.what();
    }
}

void HttpRequest::Transfer::OpenFile() { file.open(partPath, std::ios::binary | std::ios::trunc); }

// Success here is provisional: closing, checking or moving the partial file can still turn it into
// a failure. The destination gets its new content only by the rename, so a failed transfer leaves
// an earlier file there untouched.
void HttpRequest::Transfer::Finish(HttpResult outcome, std::string text) {
    if (!destination.empty()) {
        if (outcome == HttpResult::Success) {
            // An empty body still makes an (empty) file.
            if (!file.is_open()) OpenFile();
            // Closing writes out what is still buffered, so it has to come before both the failure
            // test and the check of the body.
            file.close();
            std::error_code ec;
            if (file.fail()) {
                outcome = HttpResult::DataProcessingError;
                text = WriteError();
            } else if (std::string refused = CheckBody(); !refused.empty()) {
                outcome = HttpResult::BadBody;
                text = std::move(refused);
            } else if (std::filesystem::rename(partPath, destination, ec); ec) {
                outcome = HttpResult::DataProcessingError;
                text = "Cannot move the download to " + destination.string() + ": " + ec.message();
            }
        }
        // Reached by failures from the transfer and from the steps above alike, so no partial file
        // is kept on purpose.
        if (outcome != HttpResult::Success) {
            file.close();
            std::error_code ignored;
            std::filesystem::remove(partPath, ignored);
        }
    }
    // Part of a body must not be mistaken for the whole.
    if (outcome != HttpResult::Success) body.clear();
    {
        std::lock_guard lock(mutex);
        result = outcome;
        error = std::move(text);
    }
    // Comes last: the release store pairs with the acquire load in isDone, so whoever sees done
    // also sees the finished body.
    done.store(true, std::memory_order_release);
}

std::size_t HttpRequest::Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    // Returning a count other than the one delivered makes curl end the transfer with a write
    // error.
    if (t.abort.load()) return 0;
    const std::size_t bytes = size * count;
    // Error pages are not the file asked for.
    if (!IsSuccessCode(t.code.load())) return bytes;
    return t.Append(data, bytes) ? bytes : 0;
}

// curl calls this once for each header line, status lines included, and for each response of a
// redirect chain.
std::size_t HttpRequest::Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        t.statusLine = line;
        // Every response of a redirect chain starts afresh.
        const auto space = line.find(' ');
        // For "HTTP/1.1 200 OK" the space is at index 8, and the three characters after it give
        // 200. The copy into a string supplies the terminator atol needs.
        t.code = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
        t.expected = -1;
    } else if (IsSuccessCode(t.code.load()) && ToLowerAscii(line.substr(0, 15)) == "content-length:") {
        // Known before the first body byte, so progress is a share from the start; curl's own
        // progress report comes later.
        const std::string value(line.substr(std::string_view("content-length:").size()));
        char* end = nullptr;
        // Skips the blank after the colon and stops at the line ending, so " 1200\r\n" gives 1200.
        const long long length = std::strtoll(value.c_str(), &end, 10);
        // A length of 0 stays unknown, which keeps it from becoming a divisor in downloadProgress.
        if (end != value.c_str() && length > 0) t.expected = length;
    }
    return bytes;
}

// A return value other than 0 makes curl stop the transfer.
int HttpRequest::Transfer::OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(self);
    // curl passes 0 as the total while it does not know it.
    if (total > 0 && IsSuccessCode(t.code.load())) {
        t.expected = total;
        // Refused before the body arrives, not after it filled the disk.
        if (static_cast<std::uint64_t>(total) > t.options.maxBytes) t.tooLarge = true;
    }
    return t.abort.load() || t.tooLarge ? 1 : 0;
}

// The worker's whole run for http and https: set up the handle, drive it until it ends or is
// aborted, then turn the flags, curl's code and the HTTP status into one result.
void HttpRequest::Transfer::RunHttp(const std::string& url) {
    BlockBrokenPipeSignal();
    // Outlives the handle that points at it.
    HeaderList headers;
    EasyHandle easy(curl_easy_init());
    if (!easy) return Finish(HttpResult::ConnectionError, "Cannot start an HTTP transfer");

    std::array<char, CURL_ERROR_SIZE> detail{};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps a redirect from leading to another kind of URL, such as file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // A proxy from the environment must not capture requests to this machine.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Timeouts must not use signals, which are process-wide. With this set curl also leaves
    // SIGPIPE alone, hence the block at the top.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Abort must not wait for a slow name lookup to end.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, detail.data());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    // Progress callbacks are off by default, and OnProgress would never run without this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    // A trickle that keeps moving would pass any stall watch.
    if (options.deadline.count() > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.deadline.count()));
    if (options.post) {
        // "Expect:" turns off the wait for a "100 Continue" before larger bodies.
        for (const std::string& line : {"Content-Type: " + options.post->contentType, std::string("Expect:")}) {
            if (curl_slist* longer = curl_slist_append(headers.get(), line.c_str())) {
                // The second append returns the same head as before, so a plain reset would free
                // the list just extended. If an append fails, the old list stays owned.
                static_cast<void>(headers.release());
                headers.reset(longer);
            }
        }
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl keeps the pointer and makes no copy; options lives as long as the Transfer.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, options.post->body.data());
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.post->body.size()));
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
        // A POST is not sent on to another address, so a 302 answer ends as a ProtocolError.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    }

    CURLM* m = multi.get();
    curl_multi_add_handle(m, e);
    CURLcode outcome = CURLE_OK;
    bool finished = false;
    while (!finished && !abort.load()) {
        int running = 0;
        if (curl_multi_perform(m, &running) != CURLM_OK) {
            // Stands in for the multi interface's error, so that the checks after the loop report
            // a ConnectionError.
            outcome = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                outcome = message->data.result;
                finished = true;
            }
        }
        // Sleeps until a socket is ready, a second has passed or Abort wakes it. A wake-up sent
        // just before the call is not lost: the poll then returns at once.
        if (!finished) curl_multi_poll(m, nullptr, 0, 1000, nullptr);
    }
    // The easy handle must leave the multi handle before it is cleaned up at the end of this
    // function.
    curl_multi_remove_handle(m, e);

    // Our own reasons are tested before curl's code, because a stop from a callback also reaches
    // curl as an error and would read as a connection failure.
    if (abort.load()) return Finish(HttpResult::Aborted, kAborted);
    if (tooLarge) return Finish(HttpResult::TooLarge, TooLargeText(options.maxBytes));
    if (writeFailed) return Finish(HttpResult::DataProcessingError, WriteError());
    if (outcome == CURLE_OPERATION_TIMEDOUT) return Finish(HttpResult::TimedOut, DeadlineText(options.deadline));
    if (outcome != CURLE_OK) {
        // The buffer holds the more precise message but can be empty, so the general text for the
        // code steps in.
        std::string text = detail[0] != '\0' ? detail.data() : curl_easy_strerror(outcome);
        return Finish(HttpResult::ConnectionError, std::move(text));
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    code = status;
    if (!IsSuccessCode(status))
        return Finish(HttpResult::ProtocolError, statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine);
    // A body cut short of the length its response announced is not the file.
    curl_off_t announced = -1;
    // Stays -1 when the response gave no length, and then there is nothing to compare.
    curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= 0 && received.load() != static_cast<std::uint64_t>(announced))
        return Finish(HttpResult::ConnectionError, "The body ended after " + std::to_string(received.load()) + " of the " +
                                                       std::to_string(announced) + " bytes announced");
    Finish(HttpResult::Success, {});
}

void HttpRequest::Transfer::RunFile(const std::filesystem::path& path) {
    // The error_code overloads report through ec; the throwing ones could let an exception escape
    // the worker.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Finish(HttpResult::ConnectionError, "Cannot read file " + path.string() + ": no such file");
    if (!std::filesystem::is_regular_file(path, ec))
        return Finish(HttpResult::ConnectionError, "Cannot read file " + path.string() + ": not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Finish(HttpResult::ConnectionError, "Cannot read file " + path.string());
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) expected = static_cast<std::int64_t>(size);
    // Refused before reading; Append still checks each chunk, in case the file grows meanwhile.
    if (!ec && size > options.maxBytes) return Finish(HttpResult::TooLarge, TooLargeText(options.maxBytes));

    const auto start = std::chrono::steady_clock::now();
    std::vector<char> chunk(kFileChunk);
    while (!abort.load()) {
        if (options.deadline.count() > 0 && std::chrono::steady_clock::now() - start > options.deadline)
            return Finish(HttpResult::TimedOut, DeadlineText(options.deadline));
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The bytes are stored before the stream state is looked at, because the final short read
        // delivers data and sets eof together. A file of 150000 bytes arrives as 65536, 65536 and
        // 18928.
        if (got > 0 && !Append(chunk.data(), got))
            return tooLarge ? Finish(HttpResult::TooLarge, TooLargeText(options.maxBytes))
                            : Finish(HttpResult::DataProcessingError, WriteError());
        if (in.bad()) return Finish(HttpResult::ConnectionError, "Cannot read file " + path.string());
        if (in.eof()) return Finish(HttpResult::Success, {});
    }
    Finish(HttpResult::Aborted, kAborted);
}

// Stays in the destination's directory, so the rename does not cross file systems. For "song.ogg"
// in process 812 it is "song.ogg.part-812".
std::filesystem::path HttpRequest::PartFile(const std::filesystem::path& destination) {
    std::filesystem::path part = destination;
    part += ".part-" + std::to_string(::getpid());
    return part;
}

// Problems found here do not throw: Finish runs on the calling thread, and the request is already
// done, with its error set, when the constructor returns.
HttpRequest::HttpRequest(std::string url, std::filesystem::path destination, HttpOptions options)
    : url_(std::move(url)), destination_(std::move(destination)),
      transfer_(std::make_unique<Transfer>(destination_, std::move(options))) {
    std::string problem;
    const auto scheme = SchemeOf(url_, problem);
    if (!scheme) {
        transfer_->Finish(HttpResult::ConnectionError, problem);
        return;
    }
    if (*scheme == Scheme::File && transfer_->options.post) {
        transfer_->Finish(HttpResult::ConnectionError, "Only http and https URLs take a POST");
        return;
    }
    if (*scheme == Scheme::File) {
        worker_ = std::thread(&Transfer::RunFile, transfer_.get(), std::filesystem::path(url_.substr(7)));
        return;
    }
    if (!CurlReady()) {
        transfer_->Finish(HttpResult::ConnectionError, "libcurl could not be initialised");
        return;
    }
    // Created on this thread, so that a later Abort finds the pointer without racing the worker.
    transfer_->multi.reset(curl_multi_init());
    if (!transfer_->multi) {
        transfer_->Finish(HttpResult::ConnectionError, "Cannot start an HTTP transfer");
        return;
    }
    // std::thread copies the URL, so the worker does not depend on url_.
    worker_ = std::thread(&Transfer::RunHttp, transfer_.get(), url_);
}

HttpRequest::~HttpRequest() { Abort(); }

// Blocks until the worker has ended. A transfer that already finished keeps its result.
void HttpRequest::Abort() {
    // False when no worker was started or it was joined before, so repeated calls do nothing.
    if (!worker_.joinable()) return;
    // Set before the wake-up, or the worker could wake, see no flag and go back to sleep.
    transfer_->abort = true;
    if (transfer_->multi) curl_multi_wakeup(transfer_->multi.get());
    worker_.join();
}

bool HttpRequest::isDone() const { return transfer_->done.load(std::memory_order_acquire); }

HttpResult HttpRequest::result() const {
    std::lock_guard lock(transfer_->mutex);
    return transfer_->result;
}

double HttpRequest::downloadProgress() const {
    // Covers an empty body and a body of unknown length, which the formulas below would leave
    // short of 1.
    if (result() == HttpResult::Success) return 1.0;
    const auto bytes = static_cast<double>(transfer_->received.load());
    const auto expected = transfer_->expected.load();
    // Capped in case more bytes arrive than were announced.
    if (expected > 0) return std::min(1.0, bytes / static_cast<double>(expected));
    // Rises without reaching 1: 262144 bytes give 0.5, and 786432 give 0.75.
    return bytes / (bytes + kUnknownLengthScale);
}

std::uint64_t HttpRequest::downloadedBytes() const { return transfer_->received.load(); }

long HttpRequest::responseCode() const { return transfer_->code.load(); }

std::string HttpRequest::error() const {
    std::lock_guard lock(transfer_->mutex);
    return transfer_->error;
}

std::span<const std::uint8_t> HttpRequest::bytes() const {
    // While the worker runs, an append may move the body's memory. Afterwards the span stays valid
    // until TakeBytes or the end of the request.
    if (!isDone()) return {};
    return transfer_->body;
}

std::vector<std::uint8_t> HttpRequest::TakeBytes() {
    if (!isDone()) return {};
    // Leaves an empty body behind, so a second call, like bytes() and text(), gives nothing.
    return std::exchange(transfer_->body, {});
}

std::string HttpRequest::text() const {
    const auto body = bytes();
    return {reinterpret_cast<const char*>(body.data()), body.size()};
}

}  // namespace engine
