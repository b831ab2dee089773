// The settings file, "res/settings.vhs", that keeps the six user settings,
// and the paths of the player's other files of settings.
#pragma once
#include "core/settings.h"

extern const char* settingsPath;
extern const char* bindingsPath;     // the keys of the controls page
extern const char* padMappingsPath;  // extra SDL pad mappings, one per line

void loadSettings();
// False (and the player is told on screen) when the file could not be written.
bool saveSettings();
