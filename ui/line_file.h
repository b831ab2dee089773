// The game's settings and save files are line-oriented text read back with
// a 1024-byte line buffer; these are the shared reading steps.
#pragma once
#include <cstdio>
#include <string>

// Opens a file of the data tree for reading, or null when it does not exist.
std::FILE* openGameFile(const char* path);
// One line of at most 1023 characters, without its line end (LF, CR LF or
// more CRs before the LF), up to a NUL byte if it holds one; a missing line
// reads as empty. The rest of an over-long line is dropped so that the next
// value starts on the next line.
std::string readGameLine(std::FILE* f);
