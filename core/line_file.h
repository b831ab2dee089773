// The game's settings and save files are line-oriented text read back with
// a 1024-byte line buffer; these are the shared reading steps.
#pragma once
#include <cstdio>
#include <string>

// Opens a settings or save file for reading, or null when it does not exist.
// One that exists but cannot be read (its permissions, a failing disk) is
// reported, and from then on the run writes none of the player's files: a
// fresh game saved over a save that is only out of reach would lose it.
std::FILE* openGameFile(const char* path);
bool playerFilesKept();
// False while the player's files are kept as they are; otherwise makes sure
// their folder exists, for a save about to be written.
bool playerFilesWritable();
// One line of at most 1023 characters, without its line end (LF, CR LF or
// more CRs before the LF), up to a NUL byte if it holds one; a missing line
// reads as empty. The rest of an over-long line is dropped so that the next
// value starts on the next line.
std::string readGameLine(std::FILE* f);
