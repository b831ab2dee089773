#pragma once
// Saves the back buffer (what the next swap will show) as an RGB PNG.
bool saveScreenshot(const char* path, int width, int height);
