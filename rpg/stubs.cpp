// The role-playing steps that are not built yet.
#include "app/subsystems.h"

int questOffered;

void buildItemCatalog() {}
void runChests() {}
void drawBossBarBlock() {}
void runQuestWindow() {}
void runShopWindow() {}
void drawHud() {}
void runPotionSlot() {}
void runRewardScreen() {}
void drawNotices() {}
bool letterboxWantedByRpg() { return false; }
void runCharacterScreen() {}
void dumpRpgState(JsonWriter&) {}
