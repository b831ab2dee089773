// Loot during a level: chests, the end-of-level scrolls with the experience
// count-up and level-ups, and the map points the continue buttons open.
#pragma once
#include <string>

#include "render/draw.h"

// Set when a level begins, cleared when its end-of-level rewards are rolled;
// chests give loot only while it is set.
extern bool rewardsPending;

// Chests, placed by the map objects of a level (the count is reset by every
// level start).
const int CHEST_CAPACITY = 256;
extern int chestCount;
extern int chestX[CHEST_CAPACITY], chestY[CHEST_CAPACITY];  // world pixels
extern int chestOpened[CHEST_CAPACITY];
extern int chestFrameCounter[CHEST_CAPACITY];
const int CHEST_WIDTH = 128, CHEST_HEIGHT = 256;  // as drawn from its position
const float CHEST_REACH = 128;                    // pixels from the heroine's body centre
// Appends a closed chest; a full table drops it and returns false.
bool addChest(int x, int y);
// The heroine is close enough to open chest k.
bool chestInReach(int k);

// Reward slots: chests use slot 0, the scrolls 0 to 2.
const int REWARD_SLOTS = 3;
extern std::string rewardText[REWARD_SLOTS];
extern TextureHandle rewardIcon[REWARD_SLOTS];
// The chest notice at the bottom of the screen.
extern std::string lastRewardText;
extern int rewardNoticeFrames;
// One line of a notice in the bottom bar, from a quarter left of the middle
// but never past the window's right edge (window pixels; the view is added).
void drawNoticeLine(const char* text, int top);

// The three scrolls of the reward screen.
extern bool scrollOpened[REWARD_SLOTS];
extern int scrollHover[REWARD_SLOTS];
extern float scrollFade[REWARD_SLOTS];   // 0..20 once opened
extern float scrollPulse[REWARD_SLOTS];  // 0..8
extern bool scrollPulseFalling[REWARD_SLOTS];
// The continue buttons wait for all three scrolls to have faded and for
// the experience to be counted in.
bool continueButtonsShown();
// Closes the scrolls again for the next level's reward screen.
void resetScrolls();

// Experience. The amount needed for the next level is level² × 100.
extern float playerExperience;
extern float pendingExperience;  // still to be counted into the bar
extern float expCountTimer;      // 60 at start-up, never reset

// Location map points, indexed by the point's number 1..8 (7 the boss,
// 8 the city; [0] is unused). Point 1 is open from the start.
const int MAP_POINT_COUNT = 8;
const int MAP_POINT_BOSS = 7;
const int MAP_POINT_CITY = 8;
extern bool mapPointAvailable[MAP_POINT_COUNT + 1];
// Opens the points that completing a location unlocks (1 → 2, 2 → 3,
// 3 → 4 and the city, 4 → 5, 5 → 6, 6 → the boss).
void unlockAfterLocation(int location);

// One reward roll into a slot. gate is the level allowance above the
// player's level (2 for chests, 1 for scrolls); level is the player's level.
// Gold is added to the purse, items to their bag, experience to
// pendingExperience. Returns false when the 1000 attempts gave nothing.
bool rollReward(int slot, int gate, int level);

// The acceptance test of one item try: roll is rand() mod 1000 before the
// penalty of 250 per level the item lies above the player's.
bool lootAccepted(int item, int roll, int level, int gate);

// One frame of counting pendingExperience into playerExperience, with the
// level-ups it reaches.
void countUpExperience();

// The per-level part of this state, for the level start: no chests and the
// potion slot on its first potion.
void resetRpgLevelState();

// A location's opening scene has started its level: its end-of-level
// reward is owed.
void markLocationRewardsPending();

// The state of a fresh run: rewards pending, no chests, no notice, the
// experience clock at 60, only map point 1 open.
void resetRewards();

// runChests, runRewardScreen, drawRewardNotice and letterboxWantedByRpg are
// declared in rpg/rpg.h.
