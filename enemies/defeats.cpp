// A finished death counts toward the quest "defeat 30 enemies".
#include "enemies/enemy_internal.h"

#if __has_include("rpg/quests.h")
#include "rpg/quests.h"
void countEnemyDefeat() {
    if (activeQuest == 0) questProgress += 1;
}
#else
void countEnemyDefeat() {}
#endif
