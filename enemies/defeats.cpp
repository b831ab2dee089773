// A finished death counts toward the quest "defeat 30 enemies".
#include "enemies/enemy_internal.h"
#include "rpg/rpg.h"

void countEnemyDefeat() { addQuestProgress(QUEST_KILLS, 1); }
