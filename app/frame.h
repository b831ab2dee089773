// The frame driver: runFrame advances and draws the whole game once.
#pragma once
#include "core/screen.h"

void runFrame();

// Told of every step of runFrame and every block of runPlayFrame just before
// it runs (null: nobody is told). The order of the frame is the game's
// behaviour: later blocks draw over earlier ones and read what they left.
using FrameStep = void (*)();
extern void (*frameStepWatcher)(FrameStep step);

// Pieces of the frame, exposed for tests.
void runSplashScreen();
void runPlayFrame();
void drawFadeIn();
void updateLetterbox();
void advanceTicks();
void advanceFrameCounter();
void showFrameBeforeSleeping();
void drawLetterboxBars();
