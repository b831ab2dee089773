/*
 * Holds the user settings with their defaults and picks between English and Russian text by the
 * language string.
 */
#include "core/settings.h"

std::string language = "english";
bool bloodEnabled = true;
bool particlesEnabled = true;
bool fullscreenEnabled = true;
int resolutionIndex = 0;
float volume = 0.5f;

bool isEnglish() { return language == "english"; }

const char* pickText(const char* english, const char* russian) { return isEnglish() ? english : russian; }
