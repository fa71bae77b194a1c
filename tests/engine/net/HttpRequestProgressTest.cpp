// Progress moves with every arriving chunk, with or without a known length, so a stall watch sees a slow body move.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::WaitFor;

// Steps a response through the server one chunk at a time and reads the progress after each, so
// the test, not timing, decides how much has arrived. With no announced length the value must rise
// strictly yet stay below 1 until the end. A second test uses an announced length, where progress
// is an exact fraction.
TEST(HttpRequestProgress, TrickleWithoutLengthKeepsMoving) {
    LoopbackHttpServer server;
    HttpRequest request(server.Url("/trickle"));
    double last = request.downloadProgress();
    // No chunk has been released yet, so progress must still be zero.
    EXPECT_EQ(last, 0.0);
    for (int chunk = 1; chunk <= LoopbackHttpServer::kTrickleChunks; ++chunk) {
        SCOPED_TRACE(chunk);
        server.AllowChunks(1);
        const auto expected = chunk * LoopbackHttpServer::kTrickleChunkSize;
        ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == expected; }));
        // After the last chunk the transfer may complete at any moment and jump to 1.0, so the
        // range is checked only for earlier chunks.
        if (chunk < LoopbackHttpServer::kTrickleChunks) {
            const double now = request.downloadProgress();
            EXPECT_GT(now, last);
            EXPECT_LT(now, 1.0);
            last = now;
        }
    }
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_EQ(request.downloadProgress(), 1.0);
    EXPECT_EQ(request.text(),
              LoopbackHttpServer::Pattern(LoopbackHttpServer::kTrickleChunks * LoopbackHttpServer::kTrickleChunkSize));
}

TEST(HttpRequestProgress, KnownLengthGivesTheReceivedShare) {
    LoopbackHttpServer server;
    HttpRequest request(server.Url("/stall"));
    ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == LoopbackHttpServer::kStallSize / 2; }));
    // Half of the announced length has arrived; the request is still running and is aborted by its
    // destructor.
    EXPECT_DOUBLE_EQ(request.downloadProgress(), 0.5);
}
