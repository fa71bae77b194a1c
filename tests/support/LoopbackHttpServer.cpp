// Routes of the loopback server; handlers that wait give up as soon as the server stops.
#include "tests/support/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackHttpServer::LoopbackHttpServer(Routes extra)
    : LoopbackHttpServer(std::make_unique<httplib::Server>(), "http", std::move(extra)) {}

LoopbackHttpServer::LoopbackHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme, Routes extra)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    // One request per connection, so no worker lingers on an idle keep-alive at shutdown.
    server_->set_keep_alive_max_count(1);
    AddRoutes();
    if (extra) extra(*server_);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is lost on a server that has not begun listening yet.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::AllowChunks(int count) {
    {
        std::lock_guard lock(mutex_);
        allowedChunks_ += count;
    }
    changed_.notify_all();
}

std::string LoopbackHttpServer::Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 251 + 7) & 0xff);
    return bytes;
}

bool LoopbackHttpServer::WaitForChunk() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || allowedChunks_ > 0; });
    if (stopping_) return false;
    --allowedChunks_;
    return true;
}

bool LoopbackHttpServer::WaitForStop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_; });
    return false;
}

void LoopbackHttpServer::AddRoutes() {
    server_->Get("/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Pattern(kFileSize), "application/octet-stream");
    });
    server_->Get("/empty", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("", "application/octet-stream");
    });
    server_->Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file"); });

    // Both send the first half; then the stall waits and the cut hangs up.
    const auto halfThen = [this](bool stall) {
        return [this, stall](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kStallSize, "application/octet-stream",
                                     [this, stall](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) {
                                             const std::string half = Pattern(kStallSize / 2);
                                             return sink.write(half.data(), half.size());
                                         }
                                         return stall ? WaitForStop() : false;
                                     });
        };
    };
    server_->Get("/stall", halfThen(true));
    server_->Get("/cut", halfThen(false));

    server_->Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [this](std::size_t offset, httplib::DataSink& sink) {
                                             if (!WaitForChunk()) return false;
                                             const std::string chunk = Pattern(offset + kTrickleChunkSize).substr(offset);
                                             if (!sink.write(chunk.data(), chunk.size())) return false;
                                             if (offset + chunk.size() >= kTrickleChunks * kTrickleChunkSize) sink.done();
                                             return true;
                                         });
    });
}

}  // namespace testing_support
