// Choosing a location: the request for its start, its music, rain and map
// name, and its trim.
#pragma once
#include <string>

// locationIndex (1..8) is declared in the world's face, world/world.h;
// levelStartPending with the screen state in core/screen.h.
extern bool levelObjectsPending;  // the map object pass has not instantiated the objects yet
extern bool rainActive;           // location 2 only
extern std::string mapName;       // "location_1" .. "location_8"; empty until the first level start

// Sets levelStartPending and levelObjectsPending together.
void requestLevelStart();
// The table row of a location: music, rain and map name; an index outside
// 1..8 changes nothing.
void selectLocation(int index);
// The right-edge trim of a location in world pixels (512 in the castle, 128 in the city).
int locationRightTrim(int index);
