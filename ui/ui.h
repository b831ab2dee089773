// The menus' face: the title menu and its pages, the exit overlay, the
// settings and save files as the other subsystems read them, and the hooks
// the shell calls.
#pragma once
#include "ui/controls.h"
#include "ui/save_notice.h"
#include "ui/saves.h"
#include "ui/settings.h"

struct JsonWriter;

void runMenuScreen();              // SCREEN_MENU
void runExitOverlay();             // play block 14
void runDeathPrompt();             // play block 17
void loadPlayerSettings();         // start-up step 14, in this order
void loadLocations();
void loadItems();
void dumpUiState(JsonWriter& j);
