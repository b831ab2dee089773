// The role-playing steps that are not built yet.
#include "app/subsystems.h"

int questOffered;

void buildItemCatalog() {}
void runChests() {}
void runPotionSlot() {}
void runRewardScreen() {}
void drawRewardNotice() {}
bool letterboxWantedByRpg() { return false; }
void runCharacterScreen() {}
void dumpRpgState(JsonWriter&) {}
