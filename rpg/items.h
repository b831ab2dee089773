// The item catalog: every item that can exist, built once at start-up in the
// start-up language and never changed afterwards. Everything else works on
// copies of its entries (bags, the shop, loot).
#pragma once
#include <string>

#include "render/draw.h"

const int ITEM_CAPACITY = 200;

// Rarity is at once the tooltip label, the loot acceptance chance in
// thousandths and the shop's price multiplier.
const int RARITY_COMMON = 1000;
const int RARITY_RARE = 250;
const int RARITY_MYTHICAL = 100;
const int RARITY_LEGENDARY = 25;

// Item kinds; a kind is also the number of the bag that receives the item.
const int KIND_CONSUMABLE = 0;
const int KIND_ARMOR = 2;
const int KIND_RING = 4;
const int KIND_WEAPON = 5;
const int KIND_ELVEN_WEAPON = 6;  // the "elven sword" only

extern int itemCount;  // 21 after start-up
extern std::string itemName[ITEM_CAPACITY];  // CP1251, start-up language
extern std::string itemTag[ITEM_CAPACITY];   // "reg_st", "hp", "st" or empty
extern TextureHandle itemTexture[ITEM_CAPACITY];
extern int itemKind[ITEM_CAPACITY];
extern int itemLevel[ITEM_CAPACITY];
extern int itemRarity[ITEM_CAPACITY];
extern int itemAt[ITEM_CAPACITY];
extern int itemArmor[ITEM_CAPACITY];
extern int itemHp[ITEM_CAPACITY];
extern int itemSt[ITEM_CAPACITY];
extern int itemMp[ITEM_CAPACITY];
extern int itemHpReg[ITEM_CAPACITY];
extern int itemStReg[ITEM_CAPACITY];
extern int itemMpReg[ITEM_CAPACITY];
extern int itemSpare[ITEM_CAPACITY];

// buildItemCatalog() is declared in rpg/rpg.h.

// The first entry whose name equals the text byte for byte; -1 when none.
int findItemByName(const std::string& name);
// The same, also knowing the names that saves of earlier versions hold for
// the entries whose spelling has been corrected since.
int findSavedItemByName(const std::string& name);

// "common", "rare", ... in the interface language; empty for other values.
const char* rarityLabel(int rarity);
