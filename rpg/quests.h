// The quest giver's four quests, the quest window and the quest log.
#pragma once
#include <string>

const int QUEST_COUNT = 4;
const int QUEST_NONE = -1;

// questOffered (0..3, the quest the giver offers) is declared in the
// face, rpg/rpg.h; it is drawn at start-up and changed only by a hand-in.
extern int activeQuest;     // the accepted quest, or QUEST_NONE
extern int questProgress;   // progress of the active quest, 0 after a hand-in
extern bool questWindowOpen;

// Each quest's target and the gold its hand-in pays.
extern const int questTarget[QUEST_COUNT];
extern const int questReward[QUEST_COUNT];

// Quest ids, also what the progress sources compare activeQuest with.
const int QUEST_KILLS = 0;       // any enemy dies: +1
const int QUEST_SCROLL_GOLD = 1; // gold from a chest or a level reward: +amount
const int QUEST_COMBO_LLJ = 2;   // the l, l, j combo: +1
const int QUEST_COMBO_JJL = 3;   // the j, j, l combo: +1

// The progress sources call this; it adds only while that quest is active.
void addQuestProgress(int quest, int amount);

// The hand-in: pays the active quest's gold, resets the progress and offers
// a quest different from the one handed in.
void handInQuest();

// The quest log's second line for a quest and its progress, in the
// interface language; empty for a value that names no quest.
std::string questLogLine(int quest, int progress);

// runQuestWindow() is declared in rpg/rpg.h; the quest log is drawn
// by it while the window is closed and a quest is active.
