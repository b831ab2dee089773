// The settings file, "res/settings.vhs", that keeps the six user settings,
// and the paths of the player's other files of settings.
#pragma once
#include "core/settings.h"

extern const char* settingsPath;
extern const char* bindingsPath;     // the keys of the controls page
extern const char* padMappingsPath;  // extra SDL pad mappings, one per line

// How a setting is kept; its line in the file, its value in the snapshot and
// its button on the settings page follow from the kind.
enum SettingKind {
    SETTING_TEXT,     // the whole line
    SETTING_FLAG,     // 0 or 1, any non-zero number reads as on; a click flips it
    SETTING_CHOICE,   // a row number below `choices`; one outside them reads as 0
    SETTING_PERCENT,  // 0..1, kept in the file as a percentage brought into 0..100
};

// One setting. A new setting is one more row of SETTINGS.
struct SettingRow {
    const char* name;  // its key in the state snapshot
    SettingKind kind;
    void* value;  // a std::string, bool, int or float, by kind
    int choices;  // SETTING_CHOICE: how many rows there are to choose from
    // its line counts only while this flag is off (null: always); the line is
    // there all the same, so that the lines after it keep their places
    const bool* ignoredWhile;
    int button;  // its button on the settings page, 0 at the top
    const char* english[2];  // SETTING_FLAG: the label when off and when on
    const char* russian[2];  // (UTF-8 here, shown as CP1251)
    std::string (*label)();  // the other kinds: the label
    void (*next)();          // and what a click on it does
};

const int SETTING_COUNT = 6;
// In the order of the file's lines (and of the snapshot's keys).
extern const SettingRow SETTINGS[SETTING_COUNT];

// The row shown on button k of the settings page; null when there is none.
const SettingRow* settingOnButton(int k);
std::string settingLabel(const SettingRow& s);
void changeSetting(const SettingRow& s);

void loadSettings();
// False (and the player is told on screen) when the file could not be written.
bool saveSettings();
