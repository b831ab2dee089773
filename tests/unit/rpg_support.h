// Shared set-up of the role-playing tests: an English catalog, empty bags,
// a level-1 heroine and the reward state of a fresh run.
#pragma once
#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "player/player.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/potions.h"
#include "rpg/rewards.h"
#include "rpg/rpg.h"
#include "standins/gl_record.h"
#include "world/camera.h"

inline void resetRpgState() {
    language = "english";
    buildItemCatalog();
    resetInventory();
    resetRewards();
    potionSelection = 0;
    player = PlayerRecord{};
    player.level = 1;
    player.hp = 64;
    player.hpPotionTicks = player.stPotionTicks = -1;
    mouseX = mouseY = 0;
    mouseWorldX = mouseWorldY = 0;
    mouseClick = 0;
    viewLeft = viewTop = 0;
    screenWidth = 1280;
    screenHeight = 720;
    heldQ = heldE = heldR = false;
    joyE = joyR = false;
    pressedQ = pressedE = pressedR = false;
    resetGlRecord();
}

// Adds catalog entries by index; returns false if one did not fit.
inline bool give(std::initializer_list<int> items) {
    for (int i : items)
        if (!addItemToBag(i)) return false;
    return true;
}
