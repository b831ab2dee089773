// The frame driver: runFrame advances and draws the whole game once.
#pragma once

const int SCREEN_MENU = 0;
const int SCREEN_PLAY = 3;
const int SCREEN_CHARACTER = 4;
const int SCREEN_SPLASH = 5;

extern int gameScreen;
extern bool settingsOpen, storyFadeOut, heroPageOpen, locationMapOpen, storySceneOpen;

extern int frameCounter;  // 0..100,000, the animation clock
extern float splashFrames;
extern bool secondTick;  // one frame in 61
extern int secondTickCounter;
extern bool shortTick;  // one frame in 11
extern int shortTickCounter;
extern bool fadeInActive;
extern int fadeFrames;
extern float letterbox;  // 0..15
extern bool levelStartPending;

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
void drawLetterboxBars();
