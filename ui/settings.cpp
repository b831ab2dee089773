#include "ui/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/system.h"

std::string language = "english";
bool bloodEnabled = true;
bool particlesEnabled = true;
bool fullscreenEnabled = true;
int resolutionIndex = 0;
float volume = 0.5f;

const char* settingsPath = "res/settings.vhs";

bool isEnglish() { return language == "english"; }

const char* pickText(const char* english, const char* russian) { return isEnglish() ? english : russian; }

// One line of at most 1023 characters; a missing line reads as empty.
static std::string readLine(std::FILE* f) {
    char buffer[1024];
    if (!std::fgets(buffer, sizeof buffer, f)) return "";
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = 0;
    } else if (n == sizeof buffer - 1) {
        // an over-long line: drop the rest so the next value starts on the next line
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = 0;
    return buffer;
}

void loadSettings() {
    std::FILE* f = platformFileExists(settingsPath) ? std::fopen(resolvePath(settingsPath).c_str(), "r") : nullptr;
    if (!f) {
        language = "english";
        return;
    }
    language = readLine(f);
    bloodEnabled = std::atoi(readLine(f).c_str()) != 0;
    particlesEnabled = std::atoi(readLine(f).c_str()) != 0;
    fullscreenEnabled = std::atoi(readLine(f).c_str()) != 0;
    std::string indexLine = readLine(f);
    if (!fullscreenEnabled) resolutionIndex = std::atoi(indexLine.c_str());
    int percent = std::atoi(readLine(f).c_str());
    std::fclose(f);
    // the file is hand-editable; the resolution table has exactly 8 rows
    if (resolutionIndex < 0 || resolutionIndex > 7) resolutionIndex = 0;
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    volume = static_cast<float>(percent / 100.0);
}

void saveSettings() {
    std::ofstream out(resolvePath(settingsPath));
    if (!out) return;
    out << language << '\n'
        << (bloodEnabled ? 1 : 0) << '\n'
        << (particlesEnabled ? 1 : 0) << '\n'
        << (fullscreenEnabled ? 1 : 0) << '\n'
        << resolutionIndex << '\n'
        << volume * 100 << '\n';
}
