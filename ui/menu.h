// The title menu: the animated background, the main page and the settings
// page, the story fade to the hero page, and the sub-screens drawn over it.
#pragma once
#include <string>

#include "ui/settings.h"

// Button ids, from 1 on: the main page's, the settings page's (a button per
// setting, then "back" and "controls"), the controls page's.
const int MENU_MAIN_BUTTONS = 4;
const int MENU_SETTINGS_BUTTONS = SETTING_COUNT + 2;
const int MENU_CONTROLS_BUTTONS = 2;
const int MENU_FIRST_SETTINGS_ID = 1 + MENU_MAIN_BUTTONS;
const int MENU_FIRST_CONTROLS_ID = MENU_FIRST_SETTINGS_ID + MENU_SETTINGS_BUTTONS;
const int MENU_BUTTON_IDS = MENU_FIRST_CONTROLS_ID + MENU_CONTROLS_BUTTONS;  // index 0 unused

// The id of the last button the pointer was over; leaving the buttons keeps it.
extern int hoveredButton;
// Each button's label pulse (0..0.8) and whether it is falling.
extern float buttonPulse[MENU_BUTTON_IDS];
extern bool buttonPulseFalling[MENU_BUTTON_IDS];

// How the "exit" button ends the process once the save is written.
extern void (*endProcess)(int status);

// true while the story fade, the hero page, the location map or a scene is up
bool subScreenOpen();
// Button k of a page (0 from the top) is under the pointer. The settings
// page's buttons reach past the window's right edge.
bool pointerOverButton(int k, bool settingsPage);

// Draws button k of a page (0 from the top) with its label and runs its
// hover and pulse; true when it is clicked.
bool runMenuButton(int k, int id, const char* label, bool settingsPage);

// Settings page actions.
void nextLanguage();
void nextResolution();
void nextVolume();
void leaveSettingsPage();  // "back": save, close, apply the display mode
void applyDisplayMode();

// The language button names the current language in that language.
std::string languageLabel();
std::string resolutionLabel();
std::string volumeLabel();

// Parts of one menu frame, in the order runMenuScreen runs them.
void drawMenuBackground();
void runMainPage();
void runSettingsPage();
void runStoryFade();
void runHeroPage();
