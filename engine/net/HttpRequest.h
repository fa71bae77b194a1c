// One GET (or POST) of an http, https or file URL, run on its own worker thread and polled from the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    // No response: refused scheme, connection, TLS, cut or unreadable file.
    ConnectionError,
    // A response that is not 2xx; error() holds its status line.
    ProtocolError,
    // Writing the body to its file failed.
    DataProcessingError,
    Aborted,
    // The transfer outlasted its deadline.
    TimedOut,
    // The body, or the length announced for it, went past the size cap.
    TooLarge,
    // The body check refused the complete body; error() says why.
    BadBody,
};

// A body sent with the request, which makes it a POST; only http and https URLs take one.
struct HttpPost {
    std::string body;
    std::string contentType;
};

struct HttpOptions {
    // Body bytes; a longer announced length is refused before the body arrives.
    std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max();
    // Real time from the start to the end of the whole transfer; zero means none.
    std::chrono::milliseconds deadline{0};
    // Run on a complete body written to its partial file before it takes the destination's
    // place; returns why the body is refused, or nothing.
    std::function<std::string(const std::filesystem::path& partFile)> checkBody;
    // A POST is not redirected: curl would resend it as a GET, whose answer says nothing
    // about whether the body was taken, so a redirect is reported as a ProtocolError.
    std::optional<HttpPost> post;
};

// The transfer starts in the constructor on a thread of its own (transfers are few and long, so
// a thread each keeps them independent); the main thread polls the getters every frame.
// A body meant for a file is written as it arrives into PartFile(destination) and renamed onto
// the destination only when complete (the announced length all there, the body check passed),
// so a half-written file never looks cached; the partial file is removed on failure, on
// Abort() and when the request is destroyed.
// file:// URLs take the rest of the URL as a plain local path (no percent-decoding).
// Only http, https and file are accepted, redirects only to http and https; TLS peers are verified.
class HttpRequest {
public:
    explicit HttpRequest(std::string url, std::filesystem::path destination = {}, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Where this process writes the body for `destination` while it arrives: its name carries
    // the process id ("song.ogg.part-1234"), so a sweep can tell a dead writer's leftovers.
    static std::filesystem::path PartFile(const std::filesystem::path& destination);
    // The whole name of a partial file of any process; group 1 is the writer's process id,
    // absent in the plain "NAME.part" of older builds.
    static constexpr std::string_view kPartFilePattern = R"(.+\.part(?:-(\d+))?)";

    const std::string& url() const { return url_; }
    const std::filesystem::path& destination() const { return destination_; }

    bool isDone() const;
    HttpResult result() const;

    // 0..1. With a known length it is the received share. With an unknown length it is
    // bytes / (bytes + 256 KiB): it still grows with every byte (a stall watch that compares
    // it with its last value sees any movement; a double holds the step for any real size)
    // and reaches 1 only on success.
    double downloadProgress() const;
    // Body bytes received so far; the plain measure for stall watching.
    std::uint64_t downloadedBytes() const;

    // The final HTTP status; 0 before a response, and for file:// URLs.
    long responseCode() const;
    // Empty unless the request failed or was aborted: a network error text, or an HTTP status
    // line such as "HTTP/1.1 404 Not Found".
    std::string error() const;

    // The body of a successful request without destination; empty before that.
    std::span<const std::uint8_t> bytes() const;
    std::string text() const;
    // Moves the body of a successful request out, so a large one is not held twice.
    std::vector<std::uint8_t> TakeBytes();

    // Stops the transfer and waits for its thread; safe at any time and more than once.
    // A request already done is left as it is.
    void Abort();

private:
    struct Transfer;

    std::string url_;
    std::filesystem::path destination_;
    std::unique_ptr<Transfer> transfer_;
    std::thread worker_;
};

}  // namespace engine
