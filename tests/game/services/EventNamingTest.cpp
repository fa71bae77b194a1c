// The naming style every analytics event is sent in.
#include "game/services/EventNaming.h"

#include <gtest/gtest.h>

namespace {

// Each table pairs an input with the exact text the normalizers must return, so a change to a rule
// shows up as a differing string. Event names and text values follow different rules, and
// parameter names are checked with a single example.
struct Case {
    const char* given;
    const char* sent;
};

TEST(EventNaming, EventNamesAreCutLowerCasedAndDotFree) {
    // The cut is at 32: forty characters end at "012345". A two-byte dotless i becomes one plain i
    // and takes one place, so that row also ends at "012345".
    const Case cases[] = {
        {"DoFetchRemoteData_TimeOut", "dofetchremotedata_timeout"},
        {"ad.test", "ad_test"},
        {"LEVEL_START", "level_start"},
        {"abcdefghijklmnopqrstuvwxyz0123456789ABCD", "abcdefghijklmnopqrstuvwxyz012345"},
        {"abcdefghijklmnopqrstuvwxyz012345", "abcdefghijklmnopqrstuvwxyz012345"},
        {"\xC4\xB1nter_ad", "inter_ad"},
        {"\xC4\xB1" "bcdefghijklmnopqrstuvwxyz0123456789", "ibcdefghijklmnopqrstuvwxyz012345"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::NormalizeEventName(c.given), c.sent) << c.given;
}

TEST(EventNaming, TextValuesWithoutUnderscoresAreSplitAtInnerCapitals) {
    // One underscore in the input leaves the whole text as it is, capitals included. A capital
    // after a space gets no underscore.
    const Case cases[] = {
        {"Wifi", "wifi"},
        {"IRON", "i_r_o_n"},
        {"inter_pause_screen_mainorrestart", "inter_pause_screen_mainorrestart"},
        {"inter_YouLose", "inter_YouLose"},
        {"ShowSuccess", "show_success"},
        {"New Song", "new song"},
        {"7Up", "7_up"},
        {"Ir\xC4\xB1" "n", "irin"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::NormalizeParameterText(c.given), c.sent) << c.given;
    EXPECT_EQ(game::NormalizeParameterName("appBundleID"), "appbundleid");
}

}  // namespace
