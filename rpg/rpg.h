// The role-playing systems' face: items, bags, potions, the shop, quests,
// rewards, the head-up display and the location map as the other subsystems
// read them, and the hooks the shell calls.
#pragma once
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/location_map.h"
#include "rpg/quests.h"
#include "rpg/rewards.h"
#include "rpg/shop.h"

struct JsonWriter;

extern int questOffered;  // the quest the quest giver offers, 0..3

void buildItemCatalog();           // start-up step 7
void runChests();                  // play block 5
void drawBossBarBlock();           // play block 9
void runQuestWindow();             // play block 11
void runShopWindow();              // play block 12
void drawHud();                    // play block 13
void runPotionSlot();              // play block 15
void runRewardScreen();            // play block 16
void drawRewardNotice();           // play block 17
void drawPurchaseNotice();         // play block 17
bool letterboxWantedByRpg();       // the chest reward notice is being shown
bool letterboxWantedByTown();      // the purchase notice is being shown
void runCharacterScreen();         // SCREEN_CHARACTER
void dumpRpgState(JsonWriter& j);
void dumpTownState(JsonWriter& j);
