// Start-up, the window and its display state.
#pragma once

extern float screenWidth, screenHeight;
const int resolutionCount = 8;
extern int resolutionWidths[resolutionCount];
extern int resolutionHeights[resolutionCount];

void setupWindow();
void onReshape(int width, int height);
// The whole start-up sequence; returns only on the audio failure path.
int runStartup(int argc, char** argv);
// Static-initialisation work: audio, default language, the first quest draw.
void initBeforeWindow();
