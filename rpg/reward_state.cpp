// The reward state of the run: chests, slots, scrolls, experience and the
// map points, with the small routines that keep it.
#include "rpg/potions.h"
#include "rpg/rewards.h"

// Set by a fresh run and by markLocationRewardsPending(); runRewardScreen() clears it just before
// rolling.
bool rewardsPending = true;

int chestCount;
int chestX[CHEST_CAPACITY], chestY[CHEST_CAPACITY];
int chestOpened[CHEST_CAPACITY];
int chestFrameCounter[CHEST_CAPACITY];

std::string rewardText[REWARD_SLOTS];
TextureHandle rewardIcon[REWARD_SLOTS];
std::string lastRewardText;
int rewardNoticeFrames;

bool scrollOpened[REWARD_SLOTS];
int scrollHover[REWARD_SLOTS];
float scrollFade[REWARD_SLOTS];
float scrollPulse[REWARD_SLOTS];
bool scrollPulseFalling[REWARD_SLOTS];

float playerExperience;
float pendingExperience;
// countUpExperience() only waits while this is 0 or more, so a start of 60 holds the bar still for
// 61 calls.
float expCountTimer = 60;

bool mapPointAvailable[MAP_POINT_COUNT + 1] = {false, true};

// Entries are filled in order and reused once chestCount is back at 0, so the opened flag and
// frame counter are cleared here; otherwise a new chest could start out already open.
bool addChest(int x, int y) {
    if (chestCount >= CHEST_CAPACITY) return false;
    int k = chestCount++;
    chestX[k] = x;
    chestY[k] = y;
    chestOpened[k] = 0;
    chestFrameCounter[k] = 0;
    return true;
}

void resetScrolls() {
    for (int k = 0; k < REWARD_SLOTS; ++k) {
        scrollOpened[k] = false;
        scrollHover[k] = 0;
        scrollFade[k] = 0;
        scrollPulse[k] = 0;
        scrollPulseFalling[k] = false;
    }
}

// Points are only opened here, never closed, so finishing a location twice changes nothing, and a
// number outside 1 to 6 opens no point.
void unlockAfterLocation(int location) {
    switch (location) {
        case 1: mapPointAvailable[2] = true; break;
        case 2: mapPointAvailable[3] = true; break;
        case 3:
            mapPointAvailable[4] = true;
            mapPointAvailable[MAP_POINT_CITY] = true;
            break;
        case 4: mapPointAvailable[5] = true; break;
        case 5: mapPointAvailable[6] = true; break;
        case 6: mapPointAvailable[MAP_POINT_BOSS] = true; break;
    }
}

// Zeroing the count is enough to empty the table: runChests() stops at chestCount and addChest()
// rewrites an entry in full.
void resetRpgLevelState() {
    chestCount = 0;
    potionSelection = 0;
}

void markLocationRewardsPending() { rewardsPending = true; }

void resetRewards() {
    rewardsPending = true;
    chestCount = 0;
    for (int k = 0; k < REWARD_SLOTS; ++k) {
        rewardText[k].clear();
        rewardIcon[k] = 0;
    }
    lastRewardText.clear();
    rewardNoticeFrames = 0;
    resetScrolls();
    playerExperience = 0;
    pendingExperience = 0;
    expCountTimer = 60;
    // Assigns every flag, so points opened in an earlier run close again.
    for (int p = 0; p <= MAP_POINT_COUNT; ++p) mapPointAvailable[p] = p == 1;
}

