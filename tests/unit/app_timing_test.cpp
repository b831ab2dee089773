#include <gtest/gtest.h>

#include "core/timing.h"

TEST(Timing, SleepChoiceTruncatesTheRemainingTime) {
    EXPECT_EQ(paceSleepMs(0.0L), 16);    // almost no work: a little over 60 frames per second
    EXPECT_EQ(paceSleepMs(0.005L), 11);  // 16.67 - 5 = 11.67
    EXPECT_EQ(paceSleepMs(0.0166L), 0);  // 0 still yields
    EXPECT_LT(paceSleepMs(0.020L), 0);   // over budget: no sleep
}

TEST(Timing, FirstFrameMeasuresFromATimerNeverStarted) {
    frameTimerStart = 0;
    EXPECT_LT(paceSleepMs(frameTimerSeconds()), 0);
    startFrameTimer();
    EXPECT_LT(frameTimerSeconds(), 1.0L);
}
