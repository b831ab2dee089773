// The state snapshot of the harness: one JSON object whose keys are the
// game's own variable names, gathered from every subsystem's dump.
#pragma once
#include <string>

#include "core/json.h"

// The shell's own part: the screen, the clocks, the music, the pictures.
void dumpShellState(JsonWriter& j);
std::string buildSnapshot();
bool writeSnapshot(const char* path);
