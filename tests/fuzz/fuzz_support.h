// What every fuzz target shares: one game started headless in a scratch
// folder of its own, the files it reads written from the fuzzer's input, the
// state those files feed put back to a fresh start before each input, and
// a scripted heroine to play a few frames with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Runs the game's start-up once (stand-ins for the window, GL and audio),
// in a fresh working directory with empty res/, res/map/, Res/Textures/ and
// Res/interface/. The fuzzer's own arguments that name files or folders
// are made absolute first, and crashing inputs are kept in the directory
// the fuzzer was started from.
void fuzzStartGame(int* argc, char*** argv);
// Writes data to path under the working directory (replacing it).
void fuzzWriteFile(const char* path, const void* data, size_t size);
void fuzzRemoveFile(const char* path);
// The input cut at every line that holds exactly "@@@@".
std::vector<std::string> fuzzSplitParts(const uint8_t* data, size_t size);

// Everything the save files hold back at its start-up value.
void fuzzResetSavedState();
// Enters location n as the end of its story scene does and plays frames
// with the heroine running right, striking and jumping.
void fuzzPlayLocation(int n, int frames);
// The screens that show what the save files hold: the character screen,
// the title menu, the hero page and the location map, then the town and
// location 1.
void fuzzShowSaveScreens();
// Runs one whole frame of the game.
void fuzzRunFrame();
