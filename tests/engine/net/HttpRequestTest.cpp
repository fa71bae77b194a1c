// What a finished GET holds: status, error text, body in memory or in its file.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WaitFor;

namespace {

// Runs one table of paths through two tests, once with the body kept in memory and once with it
// written to a file, so both ways must agree on status and error. A shared helper waits for the
// end of the transfer and compares the common fields, and each test then checks where the body
// went. The remaining tests cover a closed port, file URLs and a destination that cannot be
// created.
struct Outcome {
    const char* path;
    HttpResult result;
    long code;
    std::string error;
    std::string body;
};

// The redirect row expects the final 200 and the target's body, so redirects are followed and the
// intermediate status is not kept.
const Outcome kOutcomes[] = {
    {"/file", HttpResult::Success, 200, "", LoopbackHttpServer::Pattern(LoopbackHttpServer::kFileSize)},
    {"/redirect", HttpResult::Success, 200, "", LoopbackHttpServer::Pattern(LoopbackHttpServer::kFileSize)},
    {"/empty", HttpResult::Success, 200, "", ""},
    {"/missing", HttpResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", ""},
};

void ExpectOutcome(const HttpRequest& request, const Outcome& expected) {
    // A failed ASSERT returns only from this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), expected.result);
    EXPECT_EQ(request.responseCode(), expected.code);
    EXPECT_EQ(request.error(), expected.error);
}

}  // namespace

TEST(HttpRequest, BodyInMemory) {
    LoopbackHttpServer server;
    for (const auto& expected : kOutcomes) {
        SCOPED_TRACE(expected.path);
        HttpRequest request(server.Url(expected.path));
        ExpectOutcome(request, expected);
        EXPECT_EQ(request.text(), expected.body);
        // Progress reaches 1.0 exactly for the successful rows. That includes the empty body,
        // where a plain received/total division would be 0/0.
        EXPECT_EQ(request.downloadProgress() == 1.0, expected.result == HttpResult::Success);
    }
}

TEST(HttpRequest, BodyIntoFileOnlyWhenTheTransferSucceeds) {
    LoopbackHttpServer server;
    TempDir dir;
    for (const auto& expected : kOutcomes) {
        SCOPED_TRACE(expected.path);
        // Drops the leading slash, so "/file" becomes "downloadfile" and each row gets its own
        // destination.
        const auto file = dir / ("download" + std::string(expected.path).substr(1));
        HttpRequest request(server.Url(expected.path), file);
        ExpectOutcome(request, expected);
        // A body sent to a file is not also kept in memory.
        EXPECT_TRUE(request.bytes().empty());
        EXPECT_EQ(std::filesystem::exists(file), expected.result == HttpResult::Success);
        // For the 404 row the file does not exist, and the expected body is empty.
        EXPECT_EQ(ReadFile(file), expected.body);
        EXPECT_FALSE(std::filesystem::exists(HttpRequest::PartFile(file)));
    }
}

TEST(HttpRequest, RefusedConnectionIsAnError) {
    int closedPort = 0;
    {
        LoopbackHttpServer server;
        // The port outlives its server: once the block ends nothing listens there, so the
        // connection is refused.
        closedPort = server.port();
    }
    HttpRequest request("http://127.0.0.1:" + std::to_string(closedPort) + "/file");
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_FALSE(request.error().empty());
}

TEST(HttpRequest, FileUrlReadsTheLocalFile) {
    TempDir dir;
    const std::string content = LoopbackHttpServer::Pattern(150000);
    // The space and "#" matter: a URL parser would take "#1.ogg" for a fragment and look for a
    // shorter name. The URLs below are built from the raw path, without escaping.
    testing_support::WriteFile(dir / "song #1.ogg", content);

    HttpRequest inMemory("file://" + (dir / "song #1.ogg").string());
    ASSERT_TRUE(WaitFor([&] { return inMemory.isDone(); }));
    EXPECT_EQ(inMemory.result(), HttpResult::Success);
    EXPECT_EQ(inMemory.text(), content);
    // Local files are counted like network transfers, so the received bytes equal the file's size.
    EXPECT_EQ(inMemory.downloadedBytes(), content.size());

    HttpRequest copied("file://" + (dir / "song #1.ogg").string(), dir / "copy.ogg");
    ASSERT_TRUE(WaitFor([&] { return copied.isDone(); }));
    EXPECT_EQ(ReadFile(dir / "copy.ogg"), content);

    HttpRequest missing("file://" + (dir / "absent.ogg").string(), dir / "absent-copy.ogg");
    ASSERT_TRUE(WaitFor([&] { return missing.isDone(); }));
    EXPECT_EQ(missing.result(), HttpResult::ConnectionError);
    // The message names the source, so the reader learns which file was missing.
    EXPECT_NE(missing.error().find("absent.ogg"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "absent-copy.ogg"));
}

TEST(HttpRequest, FileThatCannotBeWrittenFails) {
    LoopbackHttpServer server;
    TempDir dir;
    // The route itself succeeds, so the failure can only come from opening the destination, whose
    // folder is not created on demand.
    HttpRequest request(server.Url("/file"), dir / "no-such-folder" / "file");
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::DataProcessingError);
    EXPECT_NE(request.error().find("no-such-folder"), std::string::npos);
}
