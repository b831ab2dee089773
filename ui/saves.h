// The game's one save, in three text files under "res". They are always
// written together (items, locations, player settings) and read once at
// start-up in the opposite order.
#pragma once
#include <string>

extern const char* playerSettingsSavePath;  // "res/save_setting_for_player.vmrs"
extern const char* locationsSavePath;       // "res/save_loc.vmrs"
extern const char* itemsSavePath;           // "res/save_item.vmrs"

// Each writes its whole file to a temporary file beside it and then renames
// it over the old one, so a failed write leaves the previous save intact.
// False when the file could not be written.
bool savePlayerSettings();
bool saveLocations();
bool saveItems();
// All three, in their order; false when any of them failed.
bool saveGame();

// loadPlayerSettings, loadLocations and loadItems are declared in
// app/subsystems.h. A missing file leaves the state it holds untouched.

// The experience as its line of the player-settings file: the stream's
// default six significant digits, and whole numbers where that would need
// an exponent, so that the reader's atoi always takes it back.
std::string experienceText(float experience);
