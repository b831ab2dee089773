// A stand-in for the SDL pad layer in unit tests: padPoll reports whatever
// the test put in fakePad, and the virtual pad's calls land there too.
#pragma once

#include "platform/gamepad.h"

extern PadState fakePad;
extern const char* fakePadName;
extern bool fakePadStarted;
void fakePadReset();
