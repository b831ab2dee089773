// Where the game's files are: the data tree it only reads (pictures, sounds,
// maps) and the folder of the player's own files (settings, saves, and any
// other file the player's choices are kept in).
#pragma once
#include <string>

// Finds the data tree and makes it the working directory, which every path
// of the game is relative to. An installed game (no data beside its
// executable, the data at the installed place relative to it) always reads
// the installed tree, whatever the working directory holds. A game run from
// its build folder reads the working directory's tree when there is one,
// else the one beside the executable. False when no tree is found.
bool platformEnterGameFolder(const char* argv0);

// True once platformEnterGameFolder chose an installed tree.
bool platformInstalled();

// Where the installed tree would be for this executable, for messages.
std::string platformInstalledDataFolder(const char* argv0);

// The folder of the player's files, without a trailing slash: "res" of the
// data tree for a game run from its build folder (as it always was), and
// $XDG_DATA_HOME/velmora (by default ~/.local/share/velmora) for an
// installed game, which may not write under its prefix. Every file of the
// player's belongs here; take its path from playerFilePath.
const std::string& platformPlayerFolder();
std::string playerFilePath(const char* name);

// Creates an installed game's player folder and its missing parents
// (private to the player) so that a first save can be written; true when
// the folder exists.
bool platformMakePlayerFolder();

// The rule of the installed game's folder, from the two variables: an empty
// or relative XDG_DATA_HOME is ignored, as the XDG rules say; without a
// usable home the folder is one that can never be created, so that nothing
// is ever written relative to the data tree.
std::string playerFolderFor(const char* xdgDataHome, const char* home);

// One line on standard error about a file of the game that cannot be used
// as it should ("velmora: PATH: PROBLEM"), once per path and run.
void platformReportFile(const char* path, const char* problem);
