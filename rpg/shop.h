// The merchant's shop: the purse, the five-slot stock rolled at every level
// start, the shop window and the purchase notice.
#pragma once
#include <string>

#include "render/draw.h"

const int SHOP_SLOTS = 5;

// The player's gold; chests, level rewards and quest rewards add to it, only
// the shop spends it. Saved with the game.
extern int gold;

// The stock. Name, icon and rarity are copies taken at restock time.
extern int shopItem[SHOP_SLOTS];     // catalog index
extern int shopPrice[SHOP_SLOTS];
extern std::string shopName[SHOP_SLOTS];
extern TextureHandle shopTexture[SHOP_SLOTS];
extern int shopRarity[SHOP_SLOTS];

// The shop window is shown; it and the quest window never stay open together.
extern bool shopOpen;

// The purchase notice.
extern std::string lastBoughtName;
extern int boughtNoticeFrames;

// Called once by every level start before the level's objects are placed:
// rolls the five slots afresh from the whole catalog.
void restockShop();

// What a catalog entry costs: the price roll plus 25 per item level, times
// the rarity factor (1, 4, 16 or 50).
int shopPriceOf(int catalogIndex, int roll);

// Buys slot s when the gold suffices: pays, starts the notice and puts a
// copy of the item in its bag. False, with nothing changed, otherwise.
bool buyShopSlot(int s);

// The chatter state of the last level and the two town windows are closed.
void resetTownLevelState();

// runShopWindow(), drawPurchaseNotice() and letterboxWantedByTown() are
// declared in rpg/rpg.h.
