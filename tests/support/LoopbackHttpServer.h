// An HTTP server on 127.0.0.1 with the bodies downloads meet: whole, empty, missing, stalled, trickling, cut.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// Routes:
//   /file      kFileSize bytes of Pattern, with a length
//   /empty     200 with an empty body
//   /redirect  302 to /file
//   /stall     kStallSize announced, the first half sent, then nothing until the server stops
//   /cut       kStallSize announced, the first half sent, then the connection closed
//   /trickle   chunked, no length: kTrickleChunks chunks of kTrickleChunkSize, one per AllowChunks
//   anything else: 404
class LoopbackHttpServer {
public:
    static constexpr std::size_t kFileSize = 40000;
    static constexpr std::size_t kStallSize = 2000;
    static constexpr int kTrickleChunks = 5;
    static constexpr std::size_t kTrickleChunkSize = 100;

    using Routes = std::function<void(httplib::Server&)>;

    explicit LoopbackHttpServer(Routes extra = {});
    // For a TLS server: scheme "https".
    LoopbackHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme, Routes extra = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    // Lets the trickle send that many more chunks.
    void AllowChunks(int count);

    // Deterministic bytes that differ from their neighbours.
    static std::string Pattern(std::size_t size);

private:
    void AddRoutes();
    // Blocks a handler until the test allows it on, or the server stops; false when stopping.
    bool WaitForChunk();
    bool WaitForStop();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    int allowedChunks_ = 0;
    bool stopping_ = false;
};

}  // namespace testing_support
