// Bounds of a transfer: the size cap, the overall deadline, the announced length and the body check,
// each ending as a failure with nothing at the destination and no partial file.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <regex>
#include <unistd.h>

using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::TempDir;
using testing_support::WaitFor;
using testing_support::WriteFile;

namespace {

using namespace std::chrono_literals;

// Half the body, then the connection closes: without a length that looks like the end.
void AddUnsizedCut(httplib::Server& server) {
    // This route is added to the standard ones through the server's constructor.
    server.Get("/unsized-cut", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            const std::string half = LoopbackHttpServer::Pattern(LoopbackHttpServer::kStallSize / 2);
            sink.write(half.data(), half.size());
            // Marks the body as finished; returning true tells httplib that the provider did not
            // fail, so the response ends normally at half size.
            sink.done();
            return true;
        });
    });
}

HttpOptions Capped(std::uint64_t bytes) {
    HttpOptions options;
    options.maxBytes = bytes;
    return options;
}

HttpOptions Deadline(std::chrono::milliseconds deadline) {
    HttpOptions options;
    options.deadline = deadline;
    return options;
}

// The check returns a reason for refusing, which becomes the request's error text; an empty string
// accepts the body. The reason is captured by value because the callback outlives this function's
// parameter.
HttpOptions Refusing(std::string why) {
    HttpOptions options;
    options.checkBody = [why](const std::filesystem::path&) { return why; };
    return options;
}

// One download and how it should end. The error is matched as a substring, so the full message may
// say more.
struct Case {
    const char* name;
    const char* path;
    HttpOptions options;
    HttpResult result;
    const char* error;
};

}  // namespace

TEST(HttpRequestLimits, EachBoundEndsTheDownloadWithoutAFile) {
    LoopbackHttpServer server(AddUnsizedCut);
    // Releases every trickle chunk in advance, so the unannounced body can run past its 250-byte
    // cap without the test stepping it.
    server.AllowChunks(LoopbackHttpServer::kTrickleChunks);
    const Case cases[] = {
        {"announced length over the cap", "/file", Capped(1000), HttpResult::TooLarge, "larger than the limit of 1000 bytes"},
        {"unannounced body over the cap", "/trickle", Capped(250), HttpResult::TooLarge, "larger than the limit of 250 bytes"},
        {"stall past the deadline", "/stall", Deadline(200ms), HttpResult::TimedOut, "deadline of 200 ms"},
        {"announced length longer than sent", "/cut", {}, HttpResult::ConnectionError, "1000 bytes remaining"},
        {"body check refuses", "/file", Refusing("not a song"), HttpResult::BadBody, "not a song"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case keeps leftovers of one from affecting the next.
        TempDir dir;
        const auto file = dir / "song.ogg";
        HttpRequest request(server.Url(c.path), file, c.options);
        ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
        EXPECT_EQ(request.result(), c.result);
        EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        // An empty directory rules out both the destination and a partial file, whatever the
        // latter is called.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

TEST(HttpRequestLimits, ATrickleThatNeverEndsMeetsTheDeadline) {
    LoopbackHttpServer server;
    TempDir dir;
    HttpRequest request(server.Url("/trickle"), dir / "song.ogg", Deadline(300ms));
    // One chunk arrives and then nothing more is released. The deadline covers the whole transfer,
    // so having received data does not save the request.
    server.AllowChunks(1);
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::TimedOut);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(HttpRequestLimits, BodiesInMemoryAndLocalFilesAreCappedToo) {
    LoopbackHttpServer server;
    TempDir dir;
    // 5000 bytes against a cap of 4999 is one byte too many, while the last part of the test sets
    // the cap to exactly 5000.
    WriteFile(dir / "big.bin", LoopbackHttpServer::Pattern(5000));
    for (const std::string& url : {server.Url("/file"), "file://" + (dir / "big.bin").string()}) {
        SCOPED_TRACE(url);
        // An empty destination path keeps the body in memory.
        HttpRequest request(url, {}, Capped(4999));
        ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
        EXPECT_EQ(request.result(), HttpResult::TooLarge);
        // What arrived before the cap was hit must not be left readable as if it were a body.
        EXPECT_TRUE(request.bytes().empty());
    }
    // The cap is inclusive: a body of exactly the limit succeeds.
    HttpRequest exact("file://" + (dir / "big.bin").string(), {}, Capped(5000));
    ASSERT_TRUE(WaitFor([&] { return exact.isDone(); }));
    EXPECT_EQ(exact.result(), HttpResult::Success);
    // Taking the bytes hands them to the caller and leaves the request's own buffer empty, as the
    // next line checks.
    EXPECT_EQ(exact.TakeBytes().size(), 5000u);
    EXPECT_TRUE(exact.bytes().empty());
}

// Without a length a cut is indistinguishable from the end here; the body check is what catches it.
TEST(HttpRequestLimits, TheBodyCheckSeesTheCompletePartialFileBeforeItIsMoved) {
    LoopbackHttpServer server(AddUnsizedCut);
    TempDir dir;
    const auto file = dir / "song.ogg";
    // Both variables start at values the expectations below reject, so a check that never ran
    // would fail the test.
    std::uintmax_t checkedSize = 0;
    bool destinationExisted = true;
    HttpOptions options;
    // The callback writes to these locals by reference; they are declared before the request and
    // read only once it is done.
    options.checkBody = [&](const std::filesystem::path& part) {
        checkedSize = std::filesystem::file_size(part);
        destinationExisted = std::filesystem::exists(file);
        // An empty reason accepts the body, which lets the partial file move to its destination.
        return std::string();
    };
    HttpRequest request(server.Url("/unsized-cut"), file, options);
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_EQ(checkedSize, LoopbackHttpServer::kStallSize / 2);
    // The destination must not exist while the check runs, otherwise an unchecked body could be
    // picked up there.
    EXPECT_FALSE(destinationExisted);
    EXPECT_EQ(std::filesystem::file_size(file), LoopbackHttpServer::kStallSize / 2);
}

TEST(HttpRequestLimits, ThePartialFileNamesItsWriter) {
    const auto part = HttpRequest::PartFile("/data/song.ogg");
    // The process id in the suffix keeps two processes that download the same file from writing to
    // one partial file.
    EXPECT_EQ(part.filename().string(), "song.ogg.part-" + std::to_string(::getpid()));
    const std::regex pattern{std::string(HttpRequest::kPartFilePattern)};
    std::smatch match;
    // The match results hold iterators into the searched string, so it needs a name and must
    // outlive them; the same goes for the next string matched.
    const std::string name = part.filename().string();
    ASSERT_TRUE(std::regex_match(name, match, pattern));
    EXPECT_EQ(match[1].str(), std::to_string(::getpid()));
    const std::string legacy = "song.ogg.part";
    ASSERT_TRUE(std::regex_match(legacy, match, pattern));
    // A suffix without a process id still matches, but its capture group stays unset, so callers
    // must test the group before reading a number from it.
    EXPECT_FALSE(match[1].matched);
    EXPECT_FALSE(std::regex_match(std::string("song.ogg"), pattern));
    // Only digits count as a process id, so other text after the dash is not taken for a partial
    // file.
    EXPECT_FALSE(std::regex_match(std::string("song.ogg.part-x1"), pattern));
}
