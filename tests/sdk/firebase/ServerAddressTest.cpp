// Server addresses shown in logs keep no keys.
#include "sdk/firebase/ServerAddress.h"

#include <gtest/gtest.h>

TEST(ServerAddress, ShowsNoUserInformationQueryOrFragment) {
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"https://config.example.com/v1/game", "https://config.example.com/v1/game"},
        {"https://user:pa55@config.example.com:8443/v1?key=abc#top", "https://config.example.com:8443/v1"},
        {"http://127.0.0.1:8080?token=abc", "http://127.0.0.1:8080"},
        {"http://[::1]:80/p@th", "http://[::1]:80/p@th"},
    };
    for (const Case& c : cases) EXPECT_EQ(sdk::ShownAddress(c.url), c.shown) << c.url;
    EXPECT_EQ(sdk::AddressDigest("http://a/"), sdk::AddressDigest("http://a/"));
    EXPECT_NE(sdk::AddressDigest("http://a/"), sdk::AddressDigest("http://a/?k=1"));
}
