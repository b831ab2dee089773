// The game's one save, in three text files under "res". They are always
// written together (items, locations, player settings) and read once at
// start-up in the opposite order.
#pragma once
#include <string>

extern const char* playerSettingsSavePath;  // "res/save_setting_for_player.vmrs"
extern const char* locationsSavePath;       // "res/save_loc.vmrs"
extern const char* itemsSavePath;           // "res/save_item.vmrs"

// Each replaces its one file as a whole (temporary file, synced, renamed
// over the old one), so a failed write leaves the previous file intact.
// False when the file could not be written.
bool savePlayerSettings();
bool saveLocations();
bool saveItems();
// All three as one set: after a crash at any point the next start sees the
// three old files or the three new ones, never a mix. False (and the player
// is told on screen) when the new set could not be put in place.
bool saveGame();
// Finishes a set that was saved up to its commit marker, or drops the
// temporaries of one that was not; called at start-up before the files are
// read, and by saveGame before it writes. False when that could not be done.
bool settleSaveSet();

// loadPlayerSettings, loadLocations and loadItems are declared in
// ui/ui.h. A missing file leaves the state it holds untouched.
// Players edit their saves, so every number read back is checked against
// what the game can use; one outside these bounds reads as the value the
// game starts with (level 1, experience 0, gold 100, no quest, an item
// stat of 0). Beyond them the level's L² × 100, the enemies' 5L + 25 or the
// health sums of the equipment would leave the int range.
const int SAVED_LEVEL_LIMIT = 1000;
const int SAVED_EXPERIENCE_LIMIT = 1000000000;
const int SAVED_GOLD_LIMIT = 1000000000;
const int SAVED_QUEST_PROGRESS_LIMIT = 1000000000;
const int SAVED_ITEM_STAT_LIMIT = 1000000;

// The experience as its line of the player-settings file: the stream's
// default six significant digits, and whole numbers where that would need
// an exponent, so that the reader's atoi always takes it back.
std::string experienceText(float experience);
