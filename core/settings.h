// The six user settings as every subsystem reads them; the settings page
// changes them and the settings file keeps them.
#pragma once
#include <string>

extern std::string language;  // "english" selects English texts; anything else Russian
extern bool bloodEnabled;
extern bool particlesEnabled;
extern bool fullscreenEnabled;
extern int resolutionIndex;  // row of the resolution table, 0..7
extern float volume;         // 0..1

bool isEnglish();
// Picks the text of the interface language.
const char* pickText(const char* english, const char* russian);
