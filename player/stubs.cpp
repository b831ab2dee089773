// The heroine's steps that are not built yet.
#include "app/subsystems.h"

void initPlayerConstants() {}
void updatePlayerBodySizes() {}
bool letterboxWantedByPlayer() { return false; }
void dumpPlayerState(JsonWriter&) {}
