#include "ui/settings.h"

#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "core/line_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "ui/save_notice.h"

const char* settingsPath = "res/settings.vhs";
const char* bindingsPath = "res/controls.vhs";
const char* padMappingsPath = "res/gamecontrollerdb.txt";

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

bool saveSettings() {
    if (!playerFilesWritable()) {
        noteSaveFailed();
        return false;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << language << '\n'
        << (bloodEnabled ? 1 : 0) << '\n'
        << (particlesEnabled ? 1 : 0) << '\n'
        << (fullscreenEnabled ? 1 : 0) << '\n'
        << resolutionIndex << '\n'
        << volume * 100 << '\n';
    // never rewritten in place: a crash or a full disk keeps the old file
    if (replaceFileDurably(resolvePath(settingsPath).c_str(), out.str())) return true;
    noteSaveFailed();
    return false;
}
