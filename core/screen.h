// The state every screen reads: which screen is up, the window's size, the
// frame clocks and the cinematic bars. The frame driver advances it; the
// subsystems only read it, or flip the screen they hand over to.
#pragma once

const int SCREEN_MENU = 0;
const int SCREEN_PLAY = 3;
const int SCREEN_CHARACTER = 4;
const int SCREEN_SPLASH = 5;

extern int gameScreen;
extern bool settingsOpen, storyFadeOut, heroPageOpen, locationMapOpen, storySceneOpen;

extern float screenWidth, screenHeight;
const int resolutionCount = 8;
extern int resolutionWidths[resolutionCount];
extern int resolutionHeights[resolutionCount];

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
