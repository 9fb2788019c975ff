/*
 * Checks that a capture still receives a line logged below the current level, and that level names
 * parse while an unknown one is refused.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace wk {
TEST(Log, CaptureSeesLinesBelowThresholdAndLevelsParse) {
    LogCapture capture;
    Log::SetLevel(LogLevel::Error);
    Log::Info("low pool {}", 3);
    Log::SetLevel(LogLevel::Info);
    EXPECT_TRUE(capture.Contains("low pool 3"));
    LogLevel level{};
    EXPECT_TRUE(Log::ParseLevel("warning", level));
    EXPECT_EQ(level, LogLevel::Warning);
    EXPECT_FALSE(Log::ParseLevel("loud", level));
}
}  // namespace wk
