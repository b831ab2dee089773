// The world's face: the level's map, camera and collision grid as the other
// subsystems read them, and the hooks the shell calls.
#pragma once
#include "world/camera.h"
#include "world/collision.h"
#include "world/level.h"
#include "world/map_objects.h"

struct JsonWriter;

extern int locationIndex;  // the current location, 1..8 (0 before the first)

void checkTextureFolderOnQ();      // the first Q press may mark the tile catalog stale
void allocateMapObjectTables();    // start-up step 12
void updateCamera();               // play block 1
void drawBackdrop();               // play block 2
void drawMapObjects();             // play block 3
void runInstantiationBlock();      // play block 4: pending objects and enemy spawners, the skeleton sort
void drawTorchesAndCoffin();       // play block 6
bool letterboxWantedByWorld();     // reward pending near the end flag
void drawEndFlagRemark();          // play block 17
void dumpWorldState(JsonWriter& j);
