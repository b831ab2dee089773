// The frame driver: runFrame advances and draws the whole game once.
#pragma once
#include "core/screen.h"

void runFrame();

// Pieces of the frame, exposed for tests.
void runSplashScreen();
void runPlayFrame();
void drawFadeIn();
void updateLetterbox();
void advanceTicks();
void advanceFrameCounter();
void drawLetterboxBars();
