// Shared set-up of the town tests: an English catalog, empty bags, no quest,
// no gold, both windows closed, nobody talking and no character in the level.
#pragma once
#include <cstdlib>

#include "render/textures.h"
#include "rpg/quests.h"
#include "rpg/shop.h"
#include "rpg_support.h"
#include "story/chatter.h"
#include "world/map_objects.h"

inline void resetTownState() {
    resetRpgState();
    loadAllTextures();
    gold = 0;
    activeQuest = QUEST_NONE;
    questOffered = 0;
    questProgress = 0;
    lastBoughtName.clear();
    boughtNoticeFrames = 0;
    letterbox = 0;
    heldF = false;
    for (int k = 0; k < 4; ++k) {
        npcPresent[k] = false;
        npcX[k] = npcY[k] = 0;
    }
    resetTownLevelState();
    srand(5);
}

// Puts the pointer on a window point (window pixels) and presses the left
// button this frame.
inline void clickAt(double x, double y) {
    mouseX = x;
    mouseY = y;
    mouseClick = 1;
}
