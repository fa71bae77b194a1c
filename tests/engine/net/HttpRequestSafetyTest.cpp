// Only http, https and file URLs are fetched, redirects cannot reach local files, and TLS peers are verified.
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using testing_support::TempDir;
using testing_support::WaitFor;

// Feeds the request URLs and servers it must turn down, and checks both the failure kind and a
// telling part of the message. Scheme checks need no server and must be settled by the time the
// constructor returns, so that test never waits. The redirect and certificate tests run real
// loopback servers, the latter with a certificate made on the spot.
TEST(HttpRequestSafety, OtherSchemesFailAtOnce) {
    const struct {
        const char* url;
        const char* error;
    } cases[] = {
        {"ftp://127.0.0.1/song.ogg", "Unsupported URL scheme \"ftp\""},
        {"gopher://127.0.0.1/", "Unsupported URL scheme \"gopher\""},
        {"javascript:alert(1)", "Unsupported URL scheme \"javascript\""},
        {"http:/missing-slash", "Unsupported URL scheme \"http\""},
        {"127.0.0.1/song.ogg", "URL has no scheme"},
        {"", "URL has no scheme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request(c.url);
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), HttpResult::ConnectionError);
        EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
    }
}

TEST(HttpRequestSafety, SchemeCaseDoesNotMatter) {
    LoopbackHttpServer server;
    HttpRequest request("HTTP" + server.Url("/empty").substr(4));
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::Success) << request.error();
}

TEST(HttpRequestSafety, RedirectToALocalFileIsRefused) {
    TempDir dir;
    testing_support::WriteFile(dir / "private.txt", "private");
    // The target exists and is readable, so a failure cannot be put down to a missing file.
    const std::string target = "file://" + (dir / "private.txt").string();
    LoopbackHttpServer server([&](httplib::Server& s) {
        // The target is captured by value, so the handler keeps its own copy.
        s.Get("/to-local", [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
    });
    HttpRequest request(server.Url("/to-local"));
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_NE(request.error().find("file"), std::string::npos) << request.error();
    // The file's content must not reach the body either, whatever the result says.
    EXPECT_EQ(request.text().find("private"), std::string::npos);
}

namespace {

// OpenSSL objects need their own free functions; these deleters let unique_ptr call them on every
// way out.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A TLS server whose certificate nobody vouches for.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    X509* c = certificate.get();
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Valid from now for 3600 seconds, so the dates give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(c), 0);
    X509_gmtime_adj(X509_getm_notAfter(c), 3600);
    X509_set_pubkey(c, key.get());
    // This points into the certificate, which owns it, so it is edited in place and not freed.
    X509_NAME* name = X509_get_subject_name(c);
    // The name matches the loopback address, leaving the missing trust as the reason to refuse.
    // The first -1 has OpenSSL measure the string, the second appends the entry.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject makes the certificate self-signed.
    X509_set_issuer_name(c, name);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(c, key.get(), EVP_sha256());
    // The local owners release the key and certificate on return, so the server relies on its own
    // references to them.
    return std::make_unique<httplib::SSLServer>(c, key.get());
}

}  // namespace

TEST(HttpRequestSafety, UntrustedCertificateIsRefused) {
    LoopbackHttpServer server(SelfSignedServer(), "https");
    TempDir dir;
    HttpRequest request(server.Url("/file"), dir / "file");
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_NE(request.error().find("certificate"), std::string::npos) << request.error();
    EXPECT_FALSE(std::filesystem::exists(dir / "file"));
}
