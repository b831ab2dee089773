/*
 * Measures each frame and sleeps away what is left of 1/60 s. A 10 ms frame leaves 6.67, cut to 6;
 * the timer restarts after the sleep, leaving it unmeasured.
 */
#include "core/timing.h"

#include "platform/system.h"

int64_t frameTimerStart;
bool pacingEnabled = true;

void startFrameTimer() {
    frameTimerStart = platformCounter();
    (void)platformFrequency();
}

long double frameTimerSeconds() {
    int64_t now = platformCounter();
    return static_cast<long double>(now - frameTimerStart) / platformFrequency();
}

int paceSleepMs(long double e) { return static_cast<int>((0.016666666666666666 - e) * 1000); }

void paceFrame() {
    int ms = paceSleepMs(frameTimerSeconds());
    if (ms >= 0 && pacingEnabled) platformSleepMs(ms);
    startFrameTimer();
}
