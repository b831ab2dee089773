#include "ui/settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/paths.h"
#include "platform/system.h"
#include "ui/line_file.h"

std::string language = "english";
bool bloodEnabled = true;
bool particlesEnabled = true;
bool fullscreenEnabled = true;
int resolutionIndex = 0;
float volume = 0.5f;

const char* settingsPath = "res/settings.vhs";

bool isEnglish() { return language == "english"; }

const char* pickText(const char* english, const char* russian) { return isEnglish() ? english : russian; }

void loadSettings() {
    std::FILE* f = openGameFile(settingsPath);
    if (!f) {
        language = "english";
        return;
    }
    language = readGameLine(f);
    bloodEnabled = std::atoi(readGameLine(f).c_str()) != 0;
    particlesEnabled = std::atoi(readGameLine(f).c_str()) != 0;
    fullscreenEnabled = std::atoi(readGameLine(f).c_str()) != 0;
    std::string indexLine = readGameLine(f);
    if (!fullscreenEnabled) resolutionIndex = std::atoi(indexLine.c_str());
    int percent = std::atoi(readGameLine(f).c_str());
    std::fclose(f);
    // the file is hand-editable; the resolution table has exactly 8 rows
    if (resolutionIndex < 0 || resolutionIndex > 7) resolutionIndex = 0;
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    volume = static_cast<float>(percent / 100.0);
}

void saveSettings() {
    if (playerFilesKept()) return;
    platformMakePlayerFolder();
    std::ofstream out(resolvePath(settingsPath));
    if (!out) return;
    out << language << '\n'
        << (bloodEnabled ? 1 : 0) << '\n'
        << (particlesEnabled ? 1 : 0) << '\n'
        << (fullscreenEnabled ? 1 : 0) << '\n'
        << resolutionIndex << '\n'
        << volume * 100 << '\n';
}
