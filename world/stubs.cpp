// Steps of level play that are not built yet; each is replaced by its real
// routine as the world comes to life.
#include "app/subsystems.h"
#include "world/camera.h"

int viewLeft, viewTop;
double mouseWorldX, mouseWorldY;
int locationIndex;

void checkTextureFolderOnQ() {}
void allocateMapObjectTables() {}
void runLevelStart() {}
void updateCamera() {}
void drawBackdrop() {}
void drawMapObjects() {}
void runInstantiationBlock() {}
void drawTorchesAndCoffin() {}
bool letterboxWantedByWorld() { return false; }
void drawEndFlagRemark() {}
void startLocationFromScene() {}
void dumpWorldState(JsonWriter&) {}
