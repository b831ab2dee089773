// Start-up and the window.
#pragma once
#include "core/screen.h"

void setupWindow();
void onReshape(int width, int height);
// The whole start-up sequence; returns only on the audio failure path.
int runStartup(int argc, char** argv);
// Static-initialisation work: audio, default language, the first quest draw.
void initBeforeWindow();
