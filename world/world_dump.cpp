// The world's part of the state snapshot.
#include "core/json.h"
#include "world/camera.h"
#include "world/level.h"
#include "world/map_objects.h"
#include "world/world.h"

// Copies the world's globals into the writer one by one, each under a key spelled like its
// variable, and assigns none of them here.
void dumpWorldState(JsonWriter& j) {
    jsonText(j, "mapName", mapName.c_str());
    jsonInt(j, "viewLeft", viewLeft);
    jsonInt(j, "viewTop", viewTop);
    jsonInt(j, "cameraX", cameraX);
    jsonInt(j, "cameraY", cameraY);
    jsonInt(j, "cameraTargetX", cameraTargetX);
    jsonInt(j, "cameraTargetY", cameraTargetY);
    jsonInt(j, "backgroundBaseY", backgroundBaseY);
    // Starts at 999999 so that the first record read can lower it through std::min.
    jsonInt(j, "mapLeft", mapLeft);
    jsonInt(j, "mapRight", mapRight);
    jsonInt(j, "mapBottom", mapBottom);
    jsonInt(j, "mapTop", mapTop);
    // Markers leave the table when instantiated: ten records with three collision.png among them
    // count 7 afterwards.
    jsonInt(j, "mapObjectCount", mapObjectCount);
    jsonInt(j, "textureCatalogCount", textureCatalogCount);
    jsonBool(j, "textureCatalogBuilt", textureCatalogBuilt);
    jsonBool(j, "rainActive", rainActive);
    jsonBool(j, "levelObjectsPending", levelObjectsPending);
    jsonBool(j, "nearEndFlag", nearEndFlag);
    jsonBool(j, "wellUsed", wellUsed);
    jsonBool(j, "deadmanSearchRequest", deadmanSearchRequest);
    // Entry k stands for the picture numbered k + 1, so npc1.png sets entry 0; resetMapObjectState
    // zeroes the positions of absent ones.
    jsonBoolArray(j, "npcPresent", npcPresent, 4);
    jsonIntArray(j, "npcX", npcX, 4);
    jsonIntArray(j, "npcY", npcY, 4);
    jsonInt(j, "coffinX", coffinX);
    jsonInt(j, "coffinY", coffinY);
    jsonBool(j, "coffinOpening", coffinOpening);
    jsonInt(j, "torchCount", torchCount);
}
