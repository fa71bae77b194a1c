// Log lines reach the innermost capture with their level.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

// Opens one capture inside another: the outer one misses the warning logged while the inner is
// alive and counts the error logged after it has ended.
TEST(Log, NestedCaptureTakesLinesUntilItEnds) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("[Tag] inner");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "[Tag] inner"));
        EXPECT_FALSE(inner.Contains(LogLevel::Error, "[Tag] inner"));
    }
    Log::Error("[Tag] outer");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_EQ(outer.Count(LogLevel::Error, "[Tag]"), 1);
}
