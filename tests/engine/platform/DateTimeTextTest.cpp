// The fixed en-US text form of date-times: writing, strict reading and round trips.
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::DateTime;

namespace {

// One pair serves both directions: the date must print as the text, and the text must read back as
// the date.
struct TextCase {
    DateTime when;
    std::string text;
};

// The times are whole seconds because the text holds no fraction and the round trip compares exact
// ticks. Hours 0 and 12 are both written as 12 and differ just in AM or PM. Month, day and hour
// are not padded, while minutes and seconds take two digits and the year four.
const std::vector<TextCase>& TextCases() {
    static const std::vector<TextCase> cases{
        {DateTime(2026, 12, 30, 1, 2, 3), "12/30/2026 1:02:03 AM"},
        {DateTime(1999, 1, 1), "1/1/1999 12:00:00 AM"},
        {DateTime(2026, 6, 15, 12, 0, 0), "6/15/2026 12:00:00 PM"},
        {DateTime(2026, 6, 15, 12, 59, 59), "6/15/2026 12:59:59 PM"},
        {DateTime(2026, 6, 15, 0, 59, 59), "6/15/2026 12:59:59 AM"},
        {DateTime(2026, 6, 15, 11, 59, 59), "6/15/2026 11:59:59 AM"},
        {DateTime(2026, 6, 15, 13, 5, 9), "6/15/2026 1:05:09 PM"},
        {DateTime(2026, 6, 15, 23, 59, 59), "6/15/2026 11:59:59 PM"},
        {DateTime(2024, 2, 29, 10, 10, 10), "2/29/2024 10:10:10 AM"},
        {DateTime(2000, 11, 5, 9, 0, 0), "11/5/2000 9:00:00 AM"},
        {DateTime(1, 1, 1), "1/1/0001 12:00:00 AM"},
        {DateTime(999, 3, 4, 5, 6, 7), "3/4/0999 5:06:07 AM"},
        {DateTime(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
    };
    return cases;
}

}  // namespace

TEST(DateTimeText, WritesAndReadsTheFixedForm) {
    for (const auto& c : TextCases()) {
        EXPECT_EQ(c.when.ToString(), c.text);
        const auto parsed = DateTime::Parse(c.text);
        // A fatal check, because the next line reads the parsed value and must not do so when
        // there is none.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.when.Ticks()) << c.text;
    }
}

// The added 0.4 ms rounds to nothing, so the time stays at 15.999 seconds. The text then cuts the
// fraction instead of rounding it, or this would print 16.
TEST(DateTimeText, FractionsOfASecondAreDroppedOnTheWayThrough) {
    const DateTime when = DateTime(2026, 3, 1, 8, 30, 15, 999).AddMilliseconds(0.4);
    EXPECT_EQ(when.ToString(), "3/1/2026 8:30:15 AM");
    EXPECT_EQ(DateTime::Parse(when.ToString()), DateTime(2026, 3, 1, 8, 30, 15));
}

// Reading accepts a little more than writing produces: padded month, day and hour are valid input
// although they are not written that way.
TEST(DateTimeText, LeadingZerosInMonthDayAndHourAreRead) {
    EXPECT_EQ(DateTime::Parse("01/02/2026 03:04:05 PM"), DateTime(2026, 1, 2, 15, 4, 5));
}

// A refused text gives an empty result and no exception, even for impossible dates such as 2/30,
// where the constructor would throw. Near misses matter most here: a lowercase marker, a doubled
// or trailing space, hour 0 or 13, or a single-digit minute.
TEST(DateTimeText, RejectsEveryOtherText) {
    // The row with bytes c2 a0 has a UTF-8 no-break space before AM. Its literal is split because
    // A is a hexadecimal digit and would otherwise be read as part of the escape.
    for (const char* text : {
             "",
             "12/30/2026",
             "12/30/2026 1:02:03",
             "12/30/2026 1:02 AM",
             "12/30/2026 01:02:03 am",
             "12/30/2026 1:02:03 A.M.",
             "12/30/2026 1:02:03 AMX",
             "12/30/2026  1:02:03 AM",
             " 12/30/2026 1:02:03 AM",
             "12/30/2026 1:02:03 AM ",
             "12/30/2026 1:2:03 AM",
             "12/30/2026 1:02:3 AM",
             "12/30/2026 13:02:03",
             "12/30/2026 13:02:03 PM",
             "12/30/2026 0:02:03 AM",
             "12/30/2026 1:60:03 AM",
             "12/30/2026 1:02:60 AM",
             "12/30/26 1:02:03 AM",
             "12/30/02026 1:02:03 AM",
             "1/1/0000 12:00:00 AM",
             "0/1/2026 12:00:00 AM",
             "13/1/2026 12:00:00 AM",
             "1/0/2026 12:00:00 AM",
             "1/32/2026 12:00:00 AM",
             "2/30/2024 12:00:00 AM",
             "2/29/2025 12:00:00 AM",
             "4/31/2026 12:00:00 AM",
             "123/1/2026 12:00:00 AM",
             "+1/1/2026 12:00:00 AM",
             "-1/1/2026 12:00:00 AM",
             "30.12.2026 01:02:03",
             "2026-12-30 01:02:03",
             "2026-12-30T01:02:03Z",
             "30/12/2026 1:02:03 AM",
             "12-30-2026 1:02:03 AM",
             "12/30/2026 1:02:03\xc2\xa0" "AM",
             "garbage",
         }) {
        // The quotes around the text make leading and trailing spaces visible in a failure
        // message.
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
}
