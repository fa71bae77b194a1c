// A transfer that stalls or breaks ends quickly and leaves no partial file behind.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::TempDir;
using testing_support::WaitFor;

namespace {

// Interrupts transfers at known points and checks the result and what remains on disk. The
// stalling and cut routes both deliver exactly this many bytes, so a test can wait for that count
// and know the transfer is midway. Each request is declared after its server and directory, and so
// is destroyed before them.
constexpr std::uint64_t kHalf = LoopbackHttpServer::kStallSize / 2;

std::filesystem::path Part(const std::filesystem::path& file) { return HttpRequest::PartFile(file); }

}  // namespace

TEST(HttpRequestAbort, StalledDownloadAbortsAndRemovesThePartialFile) {
    LoopbackHttpServer server;
    TempDir dir;
    const auto file = dir / "song.ogg";
    HttpRequest request(server.Url("/stall"), file);
    // Waiting for the exact count makes sure the abort hits a transfer that has already written
    // data, not one still connecting.
    ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == kHalf; }));
    EXPECT_FALSE(request.isDone());
    // Until complete the body is kept apart, so nothing takes it for a cached file.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(Part(file)));

    request.Abort();
    // There is no wait here: when Abort returns, the request must already be done and its partial
    // file gone.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), HttpResult::Aborted);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Part(file)));
    // A second abort must leave the finished state unchanged.
    request.Abort();
    EXPECT_EQ(request.result(), HttpResult::Aborted);
}

TEST(HttpRequestAbort, DestroyingARunningRequestAbortsIt) {
    LoopbackHttpServer server;
    TempDir dir;
    const auto file = dir / "song.ogg";
    {
        // The inner scope ends while the server is still stalling, so the destructor has to stop
        // the transfer and remove its file before the checks below.
        HttpRequest request(server.Url("/stall"), file);
        ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == kHalf; }));
    }
    EXPECT_FALSE(std::filesystem::exists(Part(file)));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(HttpRequestAbort, AbortBeforeAnyResponse) {
    LoopbackHttpServer server;
    HttpRequest request(server.Url("/trickle"));
    // No chunk has been released on this route, so no body can have arrived.
    request.Abort();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), HttpResult::Aborted);
    EXPECT_TRUE(request.bytes().empty());
}

TEST(HttpRequestAbort, AbortAfterSuccessKeepsTheResult) {
    LoopbackHttpServer server;
    TempDir dir;
    HttpRequest request(server.Url("/file"), dir / "file");
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    // The request has already finished, so the abort must neither change its result nor delete the
    // completed file.
    request.Abort();
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_TRUE(std::filesystem::exists(dir / "file"));
}

TEST(HttpRequestAbort, ConnectionCutMidBodyFailsAndRemovesThePartialFile) {
    LoopbackHttpServer server;
    TempDir dir;
    const auto file = dir / "song.ogg";
    HttpRequest request(server.Url("/cut"), file);
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_NE(request.error().find("1000 bytes remaining"), std::string::npos) << request.error();
    // The byte count survives the failure even though the file holding those bytes is removed.
    EXPECT_EQ(request.downloadedBytes(), kHalf);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Part(file)));
}
