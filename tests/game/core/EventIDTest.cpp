// The names of the event identifiers, which advert requests carry as their item.
#include "game/core/EventID.h"

#include <gtest/gtest.h>

namespace {

using game::EventID;

TEST(EventIDNames, AreTheMembersNamesAndTheNumberOutsideTheTable) {
    struct Case {
        EventID id;
        const char* name;
    };
    const Case cases[] = {{EventID::None, "None"},
                          {EventID::OnUISpeedBuff, "OnUISpeedBuff"},
                          {EventID::OnUIShieldBuff, "OnUIShieldBuff"},
                          {EventID::OnUIKillThrowBuff, "OnUIKillThrowBuff"},
                          // Shared values take the name declared first.
                          {EventID::OnUIGuileBuff, "OnUIChangeBuff"},
                          {EventID::OnSpamMoney, "OnSniperTarget"},
                          {EventID::OnSongPlayEndingNotice, "OnSongPlayEndingNotice"},
                          {static_cast<EventID>(999), "999"},
                          {static_cast<EventID>(-1), "-1"}};
    for (const Case& c : cases) EXPECT_EQ(game::ToString(c.id), c.name) << static_cast<int>(c.id);
}

}  // namespace
