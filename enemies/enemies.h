// The enemies' face: the enemy tables and the attack exchange as the other
// subsystems read them, and the hooks the shell calls.
#pragma once
#include "enemies/attacks.h"
#include "enemies/enemy.h"

struct JsonWriter;

void runEnemyPass();               // play block 8: the heroine and the enemies in depth order
void runAttackExchange();          // play block 10: sweeps, enemy attacks, thrown heads
void dumpEnemyState(JsonWriter& j);
void dumpAttackState(JsonWriter& j);
