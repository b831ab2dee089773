/*
 * Holds the shared screen state and its starting values: the splash screen in a 1280 by 720
 * window, with clocks and flags at zero.
 */
#include "core/screen.h"

int gameScreen = SCREEN_SPLASH;
bool settingsOpen, storyFadeOut, heroPageOpen, locationMapOpen, storySceneOpen;

float screenWidth = 1280.0f, screenHeight = 720.0f;
int resolutionWidths[resolutionCount];
int resolutionHeights[resolutionCount];

int frameCounter;
float splashFrames;
bool secondTick;
int secondTickCounter;
bool shortTick;
int shortTickCounter;
bool fadeInActive;
int fadeFrames;
float letterbox;
bool levelStartPending;
