/*
 * Stores what the heroine owns as parallel arrays, where one bag number and one index select the
 * same entry in every array and bagCount says how many leading entries are live. Items come in as
 * copies of catalog entries, so an owned item no longer depends on the catalog arrays. The
 * equipped indices point into these bags; their stats are summed and written to the player record
 * as bonuses. Liveness is decided by a single range check, which both removal and summing use. The
 * title menu's character button is also drawn and stepped here.
 */
#include "rpg/inventory.h"

#include "core/input.h"
#include "core/screen.h"
#include "player/player.h"
#include "render/textures.h"
#include "rpg/items.h"

int bagCount[BAG_COUNT];
std::string bagName[BAG_COUNT][BAG_CAPACITY];
std::string bagTag[BAG_COUNT][BAG_CAPACITY];
TextureHandle bagTexture[BAG_COUNT][BAG_CAPACITY];
int bagKind[BAG_COUNT][BAG_CAPACITY];
int bagLevel[BAG_COUNT][BAG_CAPACITY];
int bagRarity[BAG_COUNT][BAG_CAPACITY];
int bagAt[BAG_COUNT][BAG_CAPACITY];
int bagArmor[BAG_COUNT][BAG_CAPACITY];
int bagHp[BAG_COUNT][BAG_CAPACITY];
int bagSt[BAG_COUNT][BAG_CAPACITY];
int bagMp[BAG_COUNT][BAG_CAPACITY];
int bagHpReg[BAG_COUNT][BAG_CAPACITY];
int bagStReg[BAG_COUNT][BAG_CAPACITY];
int bagMpReg[BAG_COUNT][BAG_CAPACITY];
int bagSpare[BAG_COUNT][BAG_CAPACITY];

int equippedWeapon = -1, equippedArmor = -1, equippedRing = -1, equippedRing2 = -1;

int inventoryTab = 1;
int inventoryScroll;
float menuLabelPulse;
bool menuLabelFalling;
float inventoryButtonPulse;
bool inventoryButtonFalling;

static int atLeastZero(int v) { return v > 0 ? v : 0; }

int bagOfKind(int kind) {
    if (kind == KIND_ELVEN_WEAPON) return BAG_WEAPONS;
    // For the remaining kinds the kind is the bag number. It is passed on unchecked, so a caller
    // must test the range before indexing with it.
    return kind;
}

bool isLiveEntry(int bag, int index) {
    return bag >= 0 && bag < BAG_COUNT && index >= 0 && index < bagCount[bag];
}

bool addItemToBag(int i) {
    if (i < 0 || i >= itemCount) return false;
    int bag = bagOfKind(itemKind[i]);
    // The bag number is tested before bagCount is indexed with it, and everything that can fail
    // comes before the count is raised, so a refused item leaves the bag as it was.
    if (bag < 0 || bag >= BAG_COUNT || bagCount[bag] >= BAG_CAPACITY) return false;
    // The old count is the new entry's index: with 3 entries the copy goes to index 3 and the
    // count becomes 4.
    int k = bagCount[bag]++;
    bagName[bag][k] = itemName[i];
    bagTag[bag][k] = itemTag[i];
    bagTexture[bag][k] = itemTexture[i];
    bagKind[bag][k] = itemKind[i];
    bagLevel[bag][k] = itemLevel[i];
    bagRarity[bag][k] = itemRarity[i];
    bagHp[bag][k] = itemHp[i] > 0 ? itemHp[i] : 0;
    bagSt[bag][k] = atLeastZero(itemSt[i]);
    bagMp[bag][k] = atLeastZero(itemMp[i]);
    bagAt[bag][k] = atLeastZero(itemAt[i]);
    bagArmor[bag][k] = atLeastZero(itemArmor[i]);
    bagHpReg[bag][k] = atLeastZero(itemHpReg[i]);
    bagStReg[bag][k] = atLeastZero(itemStReg[i]);
    bagMpReg[bag][k] = atLeastZero(itemMpReg[i]);
    bagSpare[bag][k] = itemSpare[i];
    return true;
}

void removeBagEntry(int bag, int k) {
    if (!isLiveEntry(bag, k)) return;
    int n = bagCount[bag];
    // Removing entry 1 of 4 copies 2 to 1 and 3 to 2, and the count drops to 3. Index 3 keeps its
    // old contents but is no longer live. A new bag array must be added both here and in
    // addItemToBag, or its values would slip to the wrong entries.
    for (int j = k; j + 1 < n; ++j) {
        bagName[bag][j] = bagName[bag][j + 1];
        bagTag[bag][j] = bagTag[bag][j + 1];
        bagTexture[bag][j] = bagTexture[bag][j + 1];
        bagKind[bag][j] = bagKind[bag][j + 1];
        bagLevel[bag][j] = bagLevel[bag][j + 1];
        bagRarity[bag][j] = bagRarity[bag][j + 1];
        bagAt[bag][j] = bagAt[bag][j + 1];
        bagArmor[bag][j] = bagArmor[bag][j + 1];
        bagHp[bag][j] = bagHp[bag][j + 1];
        bagSt[bag][j] = bagSt[bag][j + 1];
        bagMp[bag][j] = bagMp[bag][j + 1];
        bagHpReg[bag][j] = bagHpReg[bag][j + 1];
        bagStReg[bag][j] = bagStReg[bag][j + 1];
        bagMpReg[bag][j] = bagMpReg[bag][j + 1];
        bagSpare[bag][j] = bagSpare[bag][j + 1];
    }
    bagCount[bag] = n - 1;
}

static void addEntry(EquipmentBonus& sum, int bag, int index) {
    // An empty equipment slot holds -1, which fails this test and so adds nothing.
    if (!isLiveEntry(bag, index)) return;
    sum.hp += bagHp[bag][index];
    sum.st += bagSt[bag][index];
    sum.mp += bagMp[bag][index];
    sum.at += bagAt[bag][index];
    sum.armor += bagArmor[bag][index];
    sum.hpRegen += bagHpReg[bag][index];
    sum.mpRegen += bagMpReg[bag][index];
    sum.stRegen += bagStReg[bag][index];
}

EquipmentBonus sumEquipment() {
    EquipmentBonus sum{};
    addEntry(sum, BAG_WEAPONS, equippedWeapon);
    addEntry(sum, BAG_RINGS, equippedRing);
    addEntry(sum, BAG_RINGS, equippedRing2);
    addEntry(sum, BAG_ARMOR, equippedArmor);
    return sum;
}

void applyEquipmentBonuses(PlayerRecord& p) {
    EquipmentBonus sum = sumEquipment();
    // The bonus fields are overwritten, not added to, so repeating the step does not pile bonuses
    // up.
    p.bonusHp = sum.hp;
    p.bonusSt = sum.st;
    p.bonusMp = sum.mp;
    p.bonusAt = sum.at;
    p.bonusArmor = sum.armor;
    p.bonusHpRegen = sum.hpRegen;
    p.bonusMpRegen = sum.mpRegen;
    p.bonusStRegen = sum.stRegen;
    // Needs the bonusHp set above: level 5 with 20 bonus health gives 40 + 64 + 20 = 124.
    p.maxHp = static_cast<int>(8.0f * p.level + 64 + p.bonusHp);
}

void resetInventory() {
    // Clearing the counts is enough to empty the bags; old entry contents stay in the arrays but
    // are no longer live.
    for (int b = 0; b < BAG_COUNT; ++b) bagCount[b] = 0;
    equippedWeapon = equippedArmor = equippedRing = equippedRing2 = -1;
    inventoryTab = 1;
    inventoryScroll = 0;
    menuLabelPulse = 0;
    menuLabelFalling = false;
}

bool drawCharacterButton() {
    float p = inventoryButtonPulse;
    drawImage(static_cast<int>(screenWidth - 150), 372, 96, 96, textureOf("Res/interface/menu_2.png"), 1, 1, 1, 1, 50);
    // The icon moves left and up by 2p while growing by 4p, so its centre stays on the plate's
    // centre, 102 pixels from the right edge and 420 down.
    drawImage(static_cast<int>(screenWidth - 130 - 2 * p), static_cast<int>(388 - 2 * p), 56 + 4 * p, 64 + 4 * p,
              textureOf("Res/interface/inv.png"), 1, 1, 1, 1, 50);
    if (mouseX > screenWidth - 150 && mouseX < screenWidth - 54 && mouseY > 372 && mouseY < 468) {
        // Under the pointer the pulse swings between 0 and 4 in steps of 0.05, about 80 frames
        // each way. Off the button it rests at 2, half-way, so the icon has its middle size.
        if (!inventoryButtonFalling) {
            inventoryButtonPulse += 0.05f;
            if (inventoryButtonPulse >= 4) inventoryButtonFalling = true;
        } else {
            inventoryButtonPulse -= 0.05f;
            if (inventoryButtonPulse <= 0) inventoryButtonFalling = false;
        }
        if (mouseClick == CLICK_LEFT_DOWN) {
            gameScreen = SCREEN_CHARACTER;
            return true;
        }
    } else {
        inventoryButtonPulse = 2;
    }
    return false;
}
