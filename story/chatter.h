// The characters standing in a level — bard, old craftsman, merchant and
// quest giver — animated in place and saying a line while F is held near
// them. The merchant's line opens the shop, the quest giver's the quests.
#pragma once

const int NPC_SLOTS = 4;  // slot k (1..4) is npcPresent[k - 1] of the map objects
const int NPC_REACH = 480;

// Shared by all four: who is talking (0 nobody, else the slot), which line
// and for how many more frames.
extern int chatterSpeaker;
extern int chatterLine;
extern int chatterFrames;

// Per slot (index slot - 1).
extern const int npcFrameCount[NPC_SLOTS];
extern const int npcFirstFrame[NPC_SLOTS];
extern const int npcLastFrame[NPC_SLOTS];   // the last frame shown
extern const int npcFrameDelay[NPC_SLOTS];
extern const int npcLineCount[NPC_SLOTS];
extern const int npcTalkFrames[NPC_SLOTS];

// Line `line` of slot `slot` (1..4) in the interface language; "" outside.
const char* chatterText(int slot, int line);

// Nobody is talking.
void resetChatter();

// runNpcChatter() is declared in story/story.h.
