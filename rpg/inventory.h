// The eight inventory bags, the equipment and the character screen.
// A bag entry is a field-by-field copy of a catalog entry.
#pragma once
#include <string>

#include "render/draw.h"

const int BAG_COUNT = 8;
const int BAG_CAPACITY = 2500;
const int BAG_CONSUMABLES = 0;
const int BAG_ARMOR = 2;
const int BAG_RINGS = 4;
const int BAG_WEAPONS = 5;

extern int bagCount[BAG_COUNT];
extern std::string bagName[BAG_COUNT][BAG_CAPACITY];
extern std::string bagTag[BAG_COUNT][BAG_CAPACITY];
extern TextureHandle bagTexture[BAG_COUNT][BAG_CAPACITY];
extern int bagKind[BAG_COUNT][BAG_CAPACITY];
extern int bagLevel[BAG_COUNT][BAG_CAPACITY];
extern int bagRarity[BAG_COUNT][BAG_CAPACITY];
extern int bagAt[BAG_COUNT][BAG_CAPACITY];
extern int bagArmor[BAG_COUNT][BAG_CAPACITY];
extern int bagHp[BAG_COUNT][BAG_CAPACITY];
extern int bagSt[BAG_COUNT][BAG_CAPACITY];
extern int bagMp[BAG_COUNT][BAG_CAPACITY];
extern int bagHpReg[BAG_COUNT][BAG_CAPACITY];
extern int bagStReg[BAG_COUNT][BAG_CAPACITY];
extern int bagMpReg[BAG_COUNT][BAG_CAPACITY];
extern int bagSpare[BAG_COUNT][BAG_CAPACITY];

// Indices into bag 5, 2, 4 and 4; -1 is nothing. An index that does not name
// a live entry of its bag (a hand-edited save) counts as nothing.
extern int equippedWeapon, equippedArmor, equippedRing, equippedRing2;

// Character screen state.
extern int inventoryTab;     // 1..4
extern int inventoryScroll;  // first visible row of the current tab
extern float menuLabelPulse;  // the "menu" button's label pulse
extern bool menuLabelFalling;
// The title menu's character button.
extern float inventoryButtonPulse;
extern bool inventoryButtonFalling;

// The bag an item kind goes to. The elven sword (kind 6) shares the weapons'
// bag so that it can be seen, worn and saved like every other sword.
int bagOfKind(int kind);

// Appends a copy of catalog entry i to its bag (negative stats other than
// spare are stored as 0). False, with nothing stored, for an index outside
// the catalog or a full bag.
bool addItemToBag(int catalogIndex);
// Removes entry k; later entries move down one place.
void removeBagEntry(int bag, int k);

// true when index names a live entry of the bag
bool isLiveEntry(int bag, int index);

// Equipment sums, in the order of the player record's bonus fields.
struct EquipmentBonus {
    float hp, st, mp, at, armor, hpRegen, mpRegen, stRegen;
};
// Adds the equipped weapon, ring, second ring and armour, in that order.
EquipmentBonus sumEquipment();
// The player update's equipment step: the eight bonus fields from the sums,
// then maxHp = trunc(8 × level + 64 + bonusHp).
struct PlayerRecord;
void applyEquipmentBonuses(PlayerRecord& p);

// Empty bags, nothing equipped, the character screen on its first tab.
void resetInventory();

// The title menu's character button (drawn on the menu's main page): draws
// it, steps its pulse, and on a left click over it switches to the
// character screen. Returns true on the frame it was clicked.
bool drawCharacterButton();

// runCharacterScreen() is declared in rpg/rpg.h.
