// Operating-system services the game needs: time, sleep, folders, files,
// the console, and the game's working directory.
#pragma once
#include <cstdint>
#include <string>

int64_t platformCounter();     // monotonic ticks
int64_t platformFrequency();   // ticks per second
void platformSleepMs(int ms);  // 0 only yields

// Every entry of a folder (files and folders alike) without "." and "..",
// in name order so that a listing is the same on every run. The pattern is
// a folder path followed by "*", as in "Res/Textures/*". Returns the count
// written into names (at most capacity); *total receives the full count.
int platformListFolder(const char* pattern, std::string* names, int capacity, int* total);
int platformCountFolder(const char* pattern);

bool platformFileExists(const char* path);

// Prints a message and waits for one key press when standard input is a
// terminal; never blocks otherwise.
void platformConsoleMessageAndKey(const char* bytes, int length);

// The data tree was authored on a case-insensitive file system: "Res/" and
// "res/", "textures" and "Textures" name the same folders. Returns the path
// as it exists on disk, matching each component without regard to ASCII
// case; a component that matches nothing is kept as given.
std::string resolvePath(const char* path);

// Russian literals are written in UTF-8 in the source; the game draws and
// stores CP1251. Characters without a CP1251 byte become '?'.
std::string utf8ToCp1251(const char* utf8);

// The CP1251 form of a UTF-8 literal, converted on first use and kept for
// the whole run, so texts can be written readably and drawn every frame.
const char* cp1251(const char* utf8Literal);
