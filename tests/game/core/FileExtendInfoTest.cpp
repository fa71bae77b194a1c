// Connection type names and URLs shortened for logs.
#include "game/core/FileExtend.h"

#include <gtest/gtest.h>

using engine::NetworkReachability;
using game::FileExtend;

// Table-driven checks of two static helpers. NetworkType turns a reachability value into a short
// name and also leaves that name in the static FileExtend::network, which is read right after the
// call. HideUrl cuts a URL down to its tail.
TEST(FileExtendInfo, NetworkTypeNamesTheConnectionAndKeepsIt) {
    const struct {
        NetworkReachability reachability;
        const char* name;
    } cases[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, "Mobile"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "Wifi"},
        {NetworkReachability::NotReachable, "Unknow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExtend::NetworkType(c.reachability), c.name);
        EXPECT_EQ(FileExtend::network, c.name);
    }
    // With no argument the helper is expected to ask for the current reachability itself, so both
    // sides agree whatever connection the test machine has.
    EXPECT_EQ(FileExtend::NetworkType(), FileExtend::NetworkType(engine::Reachability::Current()));
}

// The cut falls after the third slash from the end. "a/b/" therefore counts as three segments with
// an empty last one and stays whole, while "a/b" has two and gives an empty string.
TEST(FileExtendInfo, HideUrlKeepsTheLastThreeSegments) {
    const struct {
        const char* url;
        const char* hidden;
    } cases[] = {
        {"https://cdn.example.com/bundles/week1/song_Inst.ogg", "bundles/week1/song_Inst.ogg"},
        {"a/b/c", "a/b/c"},
        {"a/b/", "a/b/"},
        {"//", "//"},
        {"a/b", ""},
        {"song.ogg", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(FileExtend::HideUrl(c.url), c.hidden);
    }
}
