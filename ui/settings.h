// The six user settings and their file, "res/settings.vhs".
#pragma once
#include <string>

extern std::string language;  // "english" selects English texts; anything else Russian
extern bool bloodEnabled;
extern bool particlesEnabled;
extern bool fullscreenEnabled;
extern int resolutionIndex;  // row of the resolution table, 0..7
extern float volume;         // 0..1

extern const char* settingsPath;
extern const char* bindingsPath;     // the keys of the controls page
extern const char* padMappingsPath;  // extra SDL pad mappings, one per line

bool isEnglish();
// Picks the text of the interface language.
const char* pickText(const char* english, const char* russian);

void loadSettings();
// False (and the player is told on screen) when the file could not be written.
bool saveSettings();
