// Frame pacing: sleep at the end of each frame so a frame lasts about 1/60 s.
#pragma once
#include <cstdint>

extern int64_t frameTimerStart;
extern bool pacingEnabled;  // off for timedemo runs

void startFrameTimer();
long double frameTimerSeconds();
// The sleep paceFrame chooses for a frame that took e seconds (negative: none).
int paceSleepMs(long double e);
void paceFrame();
