#include "ui/settings.h"

#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "core/line_file.h"
#include "core/screen.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "ui/menu.h"
#include "ui/save_notice.h"

const char* settingsPath = "res/settings.vhs";
const char* bindingsPath = "res/controls.vhs";
const char* padMappingsPath = "res/gamecontrollerdb.txt";

const SettingRow SETTINGS[SETTING_COUNT] = {
    // name, kind, value, choices, ignoredWhile, button, English and Russian labels, label, next
    {"language", SETTING_TEXT, &language, 0, nullptr, 2, {}, {}, languageLabel, nextLanguage},
    {"bloodEnabled", SETTING_FLAG, &bloodEnabled, 0, nullptr, 1,
     {"blood off", "blood on"}, {"кровь выкл", "кровь вкл"}, nullptr, nullptr},
    {"particlesEnabled", SETTING_FLAG, &particlesEnabled, 0, nullptr, 0,
     {"particles off", "particles on"}, {"частицы выкл", "частицы вкл"}, nullptr, nullptr},
    {"fullscreenEnabled", SETTING_FLAG, &fullscreenEnabled, 0, nullptr, 3,
     {"windowed", "fullscreen"}, {"оконный режим", "полный экран"}, nullptr, nullptr},
    // full screen always takes the desktop's row, whatever the file says
    {"resolutionIndex", SETTING_CHOICE, &resolutionIndex, resolutionCount, &fullscreenEnabled, 4, {}, {},
     resolutionLabel, nextResolution},
    {"volume", SETTING_PERCENT, &volume, 0, nullptr, 5, {}, {}, volumeLabel, nextVolume},
};

const SettingRow* settingOnButton(int k) {
    for (const SettingRow& s : SETTINGS)
        if (s.button == k) return &s;
    return nullptr;
}

std::string settingLabel(const SettingRow& s) {
    if (s.kind != SETTING_FLAG) return s.label();
    int on = *static_cast<bool*>(s.value) ? 1 : 0;
    return pickText(s.english[on], cp1251(s.russian[on]));
}

void changeSetting(const SettingRow& s) {
    if (s.kind != SETTING_FLAG) {
        s.next();
        return;
    }
    bool& flag = *static_cast<bool*>(s.value);
    flag = !flag;
}

namespace {

void readSetting(const SettingRow& s, const std::string& line) {
    bool ignored = s.ignoredWhile && *s.ignoredWhile;
    int number = std::atoi(line.c_str());
    switch (s.kind) {
        case SETTING_TEXT:
            if (!ignored) *static_cast<std::string*>(s.value) = line;
            break;
        case SETTING_FLAG:
            if (!ignored) *static_cast<bool*>(s.value) = number != 0;
            break;
        case SETTING_CHOICE: {
            int& choice = *static_cast<int*>(s.value);
            if (!ignored) choice = number;
            // the file is hand-editable; a row the table does not have is none
            if (choice < 0 || choice >= s.choices) choice = 0;
            break;
        }
        case SETTING_PERCENT:
            if (ignored) break;
            if (number < 0) number = 0;
            if (number > 100) number = 100;
            *static_cast<float*>(s.value) = static_cast<float>(number / 100.0);
            break;
    }
}

void writeSetting(std::ostream& out, const SettingRow& s) {
    switch (s.kind) {
        case SETTING_TEXT: out << *static_cast<std::string*>(s.value); break;
        case SETTING_FLAG: out << (*static_cast<bool*>(s.value) ? 1 : 0); break;
        case SETTING_CHOICE: out << *static_cast<int*>(s.value); break;
        // the stream's default six digits: the page's steps print as 0, 10, ..., 100
        case SETTING_PERCENT: out << *static_cast<float*>(s.value) * 100; break;
    }
    out << '\n';
}

}  // namespace

void loadSettings() {
    std::FILE* f = openGameFile(settingsPath);
    if (!f) {
        language = "english";
        return;
    }
    // in the order of the lines, so that full screen is known before the
    // resolution line it may overrule
    for (const SettingRow& s : SETTINGS) readSetting(s, readGameLine(f));
    std::fclose(f);
}

bool saveSettings() {
    if (!playerFilesWritable()) {
        noteSaveFailed();
        return false;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const SettingRow& s : SETTINGS) writeSetting(out, s);
    // never rewritten in place: a crash or a full disk keeps the old file
    if (replaceFileDurably(resolvePath(settingsPath).c_str(), out.str())) return true;
    noteSaveFailed();
    return false;
}
