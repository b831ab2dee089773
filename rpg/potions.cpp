/*
 * Runs the potion slot for one frame: it picks the frame picture from the held keys, moves the
 * selection, drinks if asked and then draws the selected potion's icon. An entry's tag decides
 * both its icon and its effect. Drinking removes the entry from the bag, so the selection is
 * adjusted there and checked again before the icon is drawn.
 */
#include "rpg/potions.h"

#include <string>

#include "core/input.h"
#include "core/screen.h"
#include "player/player.h"
#include "render/textures.h"
#include "rpg/hud.h"
#include "rpg/inventory.h"
#include "rpg/rpg.h"
#include "world/world.h"

int potionSelection;

static const char* slotIconOf(const std::string& tag) {
    if (tag == "hp") return "Res/interface/potion_1.png";
    if (tag == "st") return "Res/interface/potion_2.png";
    if (tag == "reg_hp") return "Res/interface/potion_3.png";
    if (tag == "reg_st") return "Res/interface/potion_4.png";
    return nullptr;
}

void drinkPotion(int k) {
    const int bag = BAG_CONSUMABLES;
    if (!isLiveEntry(bag, k)) return;
    const std::string& tag = bagTag[bag][k];
    // Plain potions add their amount at once. The reg ones set a counter to 30, so a second one
    // restarts it and does not add to it.
    if (tag == "hp")
        player.hp += bagHp[bag][k];
    else if (tag == "st")
        player.st += bagSt[bag][k];
    else if (tag == "reg_hp")
        player.hpPotionTicks = 30;
    else if (tag == "reg_st")
        player.stPotionTicks = 30;
    // Must follow the tag tests: tag refers to the bag's own string, which the removal overwrites
    // with the next entry's.
    removeBagEntry(bag, k);
    // Drinking the last of 3 potions leaves selection 2 with a count of 2, so it steps back to 1.
    // In an emptied bag it stays 0.
    if (potionSelection == bagCount[bag] && bagCount[bag] > 0) potionSelection = bagCount[bag] - 1;
}

void runPotionSlot() {
    const int bag = BAG_CONSUMABLES;
    if (bagCount[bag] < 1) return;
    bool nextHeld = heldQ;
    bool previousHeld = heldE || joyE;
    bool drinkHeld = heldR || joyR;
    const char* frame = "Res/interface/potion_slot_1.png";
    // With several keys held, Q's picture wins over E's, and E's over R's.
    if (nextHeld)
        frame = "Res/interface/potion_slot_3.png";
    else if (previousHeld)
        frame = "Res/interface/potion_slot_2.png";
    else if (drinkHeld)
        frame = "Res/interface/potion_slot_4.png";
    // a part of the head-up display: it fades with the cinematic bars
    float a = hudAlpha();
    int left = static_cast<int>(viewLeft + screenWidth - 142);
    if (a > 0) drawImage(left, viewTop, 142, 78, textureOf(frame), 1, 1, 1, a, 50);
    // a held joystick button repeats every frame; keys act on their press
    if (pressedQ && potionSelection < bagCount[bag] - 1) potionSelection += 1;
    if ((pressedE || joyE) && potionSelection >= 1) potionSelection -= 1;
    if (pressedR || joyR) {
        // one potion per key-down event, auto-repeat included
        heldR = false;
        drinkPotion(potionSelection);
    }
    // Checked after drinking, which may have emptied the bag.
    if (!isLiveEntry(bag, potionSelection)) return;
    const char* icon = slotIconOf(bagTag[bag][potionSelection]);
    if (icon && a > 0)
        drawImage(static_cast<int>(viewLeft + screenWidth - 112), viewTop, 76, 76, textureOf(icon), 1, 1, 1, a, 50);
}
