// A POST delivers its body and content type, and is never turned into a GET by a redirect.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <mutex>

using engine::HttpOptions;
using engine::HttpPost;
using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::WaitFor;

namespace {

// Wraps a body as a JSON POST for requests to routes that each test adds to the loopback server.
// The first test records what the handler received and compares it with what was sent. The others
// check that a redirect is reported instead of followed, and that a file URL is turned down.
HttpOptions Post(std::string body) {
    HttpOptions options;
    options.post = HttpPost{std::move(body), "application/json"};
    return options;
}

}  // namespace

TEST(HttpRequestPost, BodyAndContentTypeArrive) {
    // The handler captures these by reference, so they are declared before the server and outlive
    // it.
    std::mutex mutex;
    std::string received;
    std::string contentType;
    LoopbackHttpServer server([&](httplib::Server& http) {
        http.Post("/collect", [&](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on a server thread while the test reads the same strings, so both sides
            // take the lock.
            std::lock_guard lock(mutex);
            received = request.body;
            contentType = request.get_header_value("Content-Type");
            response.set_content("ok", "text/plain");
        });
    });
    // Large enough that curl would otherwise ask for a "100 Continue".
    const std::string body = "[" + std::string(4000, ' ') + "]";
    HttpRequest request(server.Url("/collect"), {}, Post(body));
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_EQ(request.text(), "ok");
    std::lock_guard lock(mutex);
    EXPECT_EQ(received, body);
    EXPECT_EQ(contentType, "application/json");
}

TEST(HttpRequestPost, RedirectIsAnErrorNotAGet) {
    LoopbackHttpServer server([](httplib::Server& http) {
        // The target answers a GET with 200, so following the redirect would show up as a success
        // instead of the 302 expected below.
        http.Post("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/file"); });
    });
    HttpRequest request(server.Url("/moved"), {}, Post("[]"));
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ProtocolError);
    EXPECT_EQ(request.responseCode(), 302);
}

TEST(HttpRequestPost, FileUrlIsRefused) {
    HttpRequest request("file:///tmp/anything", {}, Post("[]"));
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    // The exact text shows that the method was refused, not that the file was missing.
    EXPECT_EQ(request.error(), "Only http and https URLs take a POST");
}
