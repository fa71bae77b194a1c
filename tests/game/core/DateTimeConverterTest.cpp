// Date texts of saves, and count-downs to a moment.
#include "game/core/DateTimeConverter.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::TimeSpan;
using game::DateTimeConverter;

// Checks the two conversions between moments and text without any shared state. Reading turns
// 12-hour save texts into a DateTime, so 1:02:03 PM becomes 13:02:03 and 12:00:00 AM midnight.
// Text in another form, or with a day that does not exist such as February 30, gives the fixed
// date 1999-01-01 instead of an error.
TEST(DateTimeConverter, ReadsTheSaveFormAndFallsBackTo1999) {
    EXPECT_EQ(DateTimeConverter::ToDateTime("12/30/2026 1:02:03 PM"), DateTime(2026, 12, 30, 13, 2, 3));
    EXPECT_EQ(DateTimeConverter::ToDateTime("1/5/2025 12:00:00 AM"), DateTime(2025, 1, 5));
    for (const char* text : {"", "yesterday", "2026-12-30 13:02:03", "2/30/2026 1:00:00 PM"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateTimeConverter::ToDateTime(text), DateTime(1999, 1, 1));
    }
}

// Fractions of a second are cut, so 90.75 s reads as 01:30, and 1 ms still gives 00:00 while zero
// or negative spans give no text. Whole days are dropped: 1 day 2 h 3 min shows as 02:03:00, and 2
// days 7 s as 00:07.
TEST(DateTimeConverter, CountDownShowsHoursOnlyWhenThereAreAny) {
    const DateTime now(2026, 6, 1, 12, 0, 0);
    const struct {
        TimeSpan ahead;
        const char* text;
    } cases[] = {
        {TimeSpan::FromSeconds(90), "01:30"},
        {TimeSpan::FromSeconds(90.75), "01:30"},
        {TimeSpan::FromMilliseconds(1), "00:00"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "59:59"},
        {TimeSpan::FromHours(1), "01:00:00"},
        {TimeSpan::FromHours(23) + TimeSpan::FromSeconds(5), "23:00:05"},
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3), "02:03:00"},
        {TimeSpan::FromDays(2) + TimeSpan::FromSeconds(7), "00:07"},
        {TimeSpan(), ""},
        {TimeSpan::FromSeconds(-90), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeConverter::ToCountDown(now + c.ahead, now), c.text);
    }
}
