// The town's shop, quests and chatter, not built yet.
#include "app/subsystems.h"

void runNpcChatter() {}
void runQuestWindow() {}
void runShopWindow() {}
void drawPurchaseNotice() {}
bool letterboxWantedByTown() { return false; }
void dumpTownState(JsonWriter&) {}
